#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Dictionary.h"
#include "tools/ThesaurusFile.h"

// A file in this process's own temporary directory, for the readers that
// take a path, e.g. FuzzPath("input.dic"). The directory goes at exit.
std::string FuzzPath(const std::string& name);
// Writes bytes over path; a failure stops the run.
void WriteFuzzFile(const std::string& path, std::string_view bytes);

// Stops the run with a message, so that libFuzzer keeps the input: for
// faults that the sanitizers do not see, such as two forms of a search
// that disagree.
[[noreturn]] void FuzzFailure(std::string_view what);

// The records of the small thesaurus that the game, grid and pattern
// targets search with (and that the seed corpora are made from).
const std::vector<ThesaurusRecord>& SmallThesaurus();

// The small word list packed into a dictionary, loaded once, its
// thesaurus path set to SmallThesaurus written out. Targets that search
// with it leave it as they found it.
Dictionary& SmallDictionary();
