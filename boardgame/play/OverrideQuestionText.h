#pragma once

#include <string>

struct OverrideQuestion;

// What the "Override" question says about a typed word: "HEARTZ is not in
// the dictionary!", or "Bad Kestrix at H J!" with the row and column
// letters of the new tile's square.
std::string OverrideQuestionText(const OverrideQuestion& question);
