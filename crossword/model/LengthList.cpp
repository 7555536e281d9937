/*
 * Reads and writes how one entry of the grid is split into words, as a comma-separated length
 * list. Entry fixes the squares from a given square to the grid's edge and forwards each
 * per-square query or change, by offset, to the CrossWord. BuildLengthList turns word starts into
 * a list; ApplyLengthList turns a list back into start, bypass and block changes.
 */
#include "crossword/model/LengthList.h"

#include <algorithm>
#include <cctype>

#include "crossword/model/CrossWord.h"

namespace {

// The entry's squares from (row, col) to the grid's edge.
class Entry {
 public:
  // The length runs to the grid's edge, not the next block: with 15 columns and col 10 across it
  // is 5, so callers stop at blocks themselves.
  Entry(const CrossWord& grid, int row, int col, Direction direction)
      : line_{{row, col}, direction},
        length_(Line::Along({grid.GetRows(), grid.GetCols()}, direction) -
                Line::Along({row, col}, direction)) {}

  int Length() const { return length_; }
  Square At(int offset) const { return line_.At(offset); }
  bool StartsWord(const CrossWord& grid, int offset) const {
    const Square square = At(offset);
    return grid.Starts(square.row, square.col, line_.dir);
  }
  bool HasStartBit(const CrossWord& grid, int offset) const {
    const Square square = At(offset);
    return (grid.Flags(square.row, square.col) & GridSquares::StartFlag(line_.dir)) != 0;
  }
  void ClearBits(CrossWord& grid, int offset) const {
    const Square square = At(offset);
    grid.ClearWordBits(square.row, square.col, line_.dir);
  }
  void SetStart(CrossWord& grid, int offset) const {
    const Square square = At(offset);
    grid.SetStart(square.row, square.col, line_.dir);
  }
  bool HasBypass(const CrossWord& grid, int offset) const {
    const Square square = At(offset);
    return grid.Bypass(square.row, square.col, line_.dir);
  }
  void SetBypass(CrossWord& grid, int offset) const {
    const Square square = At(offset);
    grid.SetBypass(square.row, square.col, line_.dir);
  }

 private:
  Line line_;
  int length_;
};

void AppendLength(std::string& list, int length) {
  if (!list.empty()) list += ',';
  list += std::to_string(length);
}

bool IsBlank(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

std::string BuildLengthList(const CrossWord& grid, int row, int col, Direction direction) {
  const Entry entry(grid, row, col, direction);
  std::string list;
  int length = 0;
  for (int offset = 0; offset < entry.Length(); ++offset) {
    const Square square = entry.At(offset);
    if (grid.IsBlock(square.row, square.col)) break;
    // The length > 0 test keeps a start bit on the first square from closing an empty word; four
    // open squares with a start at offset 2 give "2", then "2,2".
    if (length > 0 && entry.StartsWord(grid, offset)) {
      AppendLength(list, length);
      length = 0;
    }
    ++length;
  }
  // Always appends the last count, so an entry whose first square is a block, or that has no
  // squares, gives "0".
  AppendLength(list, length);
  return list;
}

void ApplyLengthList(CrossWord& grid, int row, int col, Direction direction, std::string_view list,
                     BypassChange bypass) {
  const Entry entry(grid, row, col, direction);
  int offset = 0;
  // Read before any bit is cleared, so a start bit the first square already had is set again by
  // the loop.
  bool start = entry.Length() > 0 && entry.HasStartBit(grid, 0);
  std::size_t pos = 0;
  const auto skipBlanks = [&] {
    while (pos < list.size() && IsBlank(list[pos])) ++pos;
  };
  while (true) {
    skipBlanks();
    const int room = entry.Length() - offset;
    int count = 0;
    for (; pos < list.size() && IsDigit(list[pos]); ++pos) {
      // Capping at each digit keeps count within room and keeps it from overflowing: with room 3,
      // "12" gives 1, then 3.
      count = std::min(count * 10 + (list[pos] - '0'), room);
    }
    for (int k = 0; k < count; ++k, ++offset) {
      // Read before ClearBits so that Keep can put back the square's own bit; Clear relies on
      // ClearBits leaving none.
      const bool bypassed = bypass == BypassChange::Set ||
                            (bypass == BypassChange::Keep && entry.HasBypass(grid, offset));
      entry.ClearBits(grid, offset);
      if (start) entry.SetStart(grid, offset);
      if (bypassed) entry.SetBypass(grid, offset);
      const Square square = entry.At(offset);
      if (grid.IsBlock(square.row, square.col)) grid.ApplyCode(square.row, square.col, '?');
      start = false;
    }
    skipBlanks();
    if (pos >= list.size() || list[pos] != ',') return;
    ++pos;
    // Set here as well as by the next group's first square, so a trailing comma or a 0 after it
    // still leaves a word start.
    if (offset < entry.Length()) entry.SetStart(grid, offset);
    start = true;
  }
}
