/*
 * Finds the runs of open squares in a square pattern and builds a symmetric block pattern by
 * repeatedly splitting the longest run. Each split places a block and its half-turn mirror in a
 * copy, and keeps the copy only when no run shorter than three results.
 */
#include "tests/support/BlockPattern.h"

#include <algorithm>
#include <random>

// The pattern is taken to be square: its row count also serves as the row length.
std::vector<PatternRun> PatternRuns(const std::vector<std::string>& pattern) {
  const int size = static_cast<int>(pattern.size());
  std::vector<PatternRun> runs;
  for (const Direction dir : kBothDirections) {
    const bool across = dir == Direction::Across;
    for (int line = 0; line < size; ++line) {
      int start = -1;
      // Letting k reach size treats the edge as a block, so a run that touches the edge is still
      // recorded.
      for (int k = 0; k <= size; ++k) {
        const bool open = k < size && (across ? pattern[line][k] : pattern[k][line]) != '#';
        if (open && start < 0) start = k;
        if (!open && start >= 0) {
          runs.push_back(across ? PatternRun{line, start, k - start, dir}
                                : PatternRun{start, line, k - start, dir});
          start = -1;
        }
      }
    }
  }
  return runs;
}

std::vector<std::string> BlockPattern(int size, int maxRun) {
  std::vector<std::string> pattern(static_cast<std::size_t>(size),
                                   std::string(static_cast<std::size_t>(size), '.'));
  // The seed depends only on the size.
  std::mt19937 random(static_cast<unsigned>(size) * 7919u);
  auto valid = [](const std::vector<std::string>& candidate) {
    for (const PatternRun& run : PatternRuns(candidate)) {
      if (run.length < 3) return false;
    }
    return true;
  };
  // After 20000 attempts the pattern is returned as it stands, even if some run is still longer
  // than maxRun.
  for (int attempt = 0; attempt < 20000; ++attempt) {
    const std::vector<PatternRun> runs = PatternRuns(pattern);
    const auto longest = std::max_element(
        runs.begin(), runs.end(),
        [](const PatternRun& a, const PatternRun& b) { return a.length < b.length; });
    if (longest->length <= maxRun) break;
    // An offset from 3 to length - 4 leaves at least three squares on each side, e.g. a run of 15
    // gets a block at offset 3 to 11.
    const int offset = std::uniform_int_distribution<int>(3, longest->length - 4)(random);
    const bool across = longest->dir == Direction::Across;
    const int row = across ? longest->row : longest->row + offset;
    const int col = across ? longest->col + offset : longest->col;
    std::vector<std::string> candidate = pattern;
    candidate[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = '#';
    // The mirror square under a half turn; at the centre of an odd size it is the same square.
    candidate[static_cast<std::size_t>(size - 1 - row)][static_cast<std::size_t>(size - 1 - col)] =
        '#';
    // The check covers every run, including the runs that the mirrored block splits.
    if (valid(candidate)) pattern = candidate;
  }
  return pattern;
}
