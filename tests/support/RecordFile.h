#pragma once

#include <string>

class Dictionary;

// Recorded baselines: text an engine produced, kept in a committed file and
// compared with what it produces now, so a change of results shows up as a
// difference. With the environment variable RECORD_FIXTURES set (e.g.
// RECORD_FIXTURES=1 ctest --test-dir build -R Recorded) the file is written
// anew instead; commit it only when the change of results is meant.

// The first line of a record made on a dictionary, which names it: "dictionary
// vlmed.dic words 120453 digest 3aebcd3a3aa01463" (the file name, then the
// word count and a digest of its words in graph order).
std::string DictionaryLine(const std::string& name, const Dictionary& dictionary);

// Fails the current test when the file is missing or differs from
// dictionaryLine, a line end, then results: with both dictionary lines
// alone when the record was not made on this dictionary (another word list
// gives other results throughout), else with the first differing line.
void ExpectMatchesRecord(const std::string& path, const std::string& dictionaryLine,
                         const std::string& results);
