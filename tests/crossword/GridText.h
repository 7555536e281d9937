#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crossword/model/CrossWord.h"

// A grid from rows of text, e.g. {"#..", "CAT"}: '#' block, '.' empty, a
// capital a typed letter; each row as wide as the first.
std::unique_ptr<CrossWord> MakeGrid(Dictionary& dictionary, const std::vector<std::string>& rows);

// The grid as rows of text: '#', '.', typed letters in capitals and
// auto-placed letters in lower case.
std::vector<std::string> GridRows(const CrossWord& grid);

// Letters of a set in alphabetical order, e.g. "ACT"; bits above Z are
// ignored.
std::string Letters(LetterSet set);

// The set of the letters in text, e.g. Set("ACT").
LetterSet Set(const std::string& letters);
