#pragma once

#include <string>
#include <vector>

#include "gamecore/Direction.h"

// The runs of open squares of a pattern ('#' a block, anything else open),
// across and then down, e.g. {0, 0, 5, Direction::Across} for a top row
// of five.
struct PatternRun {
  int row, col, length;
  Direction dir;
};
std::vector<PatternRun> PatternRuns(const std::vector<std::string>& pattern);

// A size x size block pattern with the half-turn symmetry of printed
// puzzles ('#' block, '.' open): blocks split every run longer than maxRun,
// never leaving one of 1 or 2 squares. Fixed seed per size, so benchmarks
// and recorded tests solve the same grid.
std::vector<std::string> BlockPattern(int size, int maxRun);
