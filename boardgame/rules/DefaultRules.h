#pragma once

#include <string>
#include <vector>

#include "boardgame/rules/TileCounts.h"

// The built-in standard game, used where no settings say otherwise: the
// 15 x 15 layout (square codes a row), and the 100 tiles with their scores.
extern const std::vector<std::string> DefaultLayoutRows;
extern const LetterTable DefaultLetterScores;
extern const LetterTable DefaultLetterCounts;
