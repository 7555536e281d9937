#pragma once

#include <string>
#include <vector>

#include "tools/ThesaurusFile.h"

// Writes a thes.dat of records exactly as given (no checks on lengths or
// ids), e.g. WriteThesaurus(dir.Path("thes.dat"), {{"CAT", {1, 2}}, {"DOG", {1}}}).
// A failure fails the current test.
void WriteThesaurus(const std::string& path, const std::vector<ThesaurusRecord>& records);
