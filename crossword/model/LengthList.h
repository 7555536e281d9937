#pragma once

#include <string>
#include <string_view>

#include "gamecore/Direction.h"

class CrossWord;

// The word lengths into which the entry starting at (row, col) is split,
// such as "5,3" for eight open squares with a word start on the sixth:
// the entry runs to the next block or the grid's edge.
std::string BuildLengthList(const CrossWord& grid, int row, int col, Direction direction);

// What a length list does to the bypass bits of the squares it covers.
enum class BypassChange {
  Keep,   // each square keeps its own
  Set,    // every square bypasses
  Clear,  // no square does
};

// Splits the entry at (row, col) by a length list such as "5,3" (blanks
// around numbers and commas allowed; anything else ends the list): every
// square covered loses its start bit and has its bypass bit as bypass
// says, the square after each comma becomes a word start,
// and blocks the list runs over are opened (a locked grid refuses). The
// first square keeps a start bit it had, so applying the list the entry
// showed changes no word start; numbers are capped at the grid's edge.
void ApplyLengthList(CrossWord& grid, int row, int col, Direction direction, std::string_view list,
                     BypassChange bypass);
