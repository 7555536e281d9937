#pragma once

#include <string>

// Recorded baselines: text an engine produced, kept in a committed file and
// compared with what it produces now, so a change of results shows up as a
// difference. With the environment variable RECORD_FIXTURES set (e.g.
// RECORD_FIXTURES=1 ctest --test-dir build -R Recorded) the file is written
// anew instead; commit it only when the change of results is meant.
//
// Fails the current test with the first differing line when the text and
// the file differ, or when the file is missing.
void ExpectMatchesRecord(const std::string& path, const std::string& actual);
