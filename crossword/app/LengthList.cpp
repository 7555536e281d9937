/*
 * Builds and applies the comma-separated word lengths of an entry that runs from one square toward
 * the grid's edge in one direction. BuildLengthList walks the squares up to the first block and
 * splits wherever the grid reports a word start. ApplyLengthList parses such a list and rewrites
 * the start and bypass flags of the squares it covers. The Entry helper maps an offset along the
 * entry to a square and picks the across or down flag call, so both functions are written once for
 * both directions.
 */
#include "crossword/app/LengthList.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "crossword/model/CrossWord.h"

namespace {

// The entry's squares from (row, col) to the grid's edge.
class Entry {
 public:
  // length_ counts squares to the grid's edge, not to the next block; across from column 3 of a
  // 15-column grid gives 12. across_ must stay declared before length_, which reads it.
  Entry(const CrossWord& grid, int row, int col, ClueDirection direction)
      : row_(row),
        col_(col),
        across_(direction == ClueDirection::Across),
        length_(across_ ? grid.GetCols() - col : grid.GetRows() - row) {}

  int Length() const { return length_; }
  std::pair<int, int> Square(int offset) const {
    return across_ ? std::pair{row_, col_ + offset} : std::pair{row_ + offset, col_};
  }
  bool StartsWord(const CrossWord& grid, int offset) const {
    const auto [row, col] = Square(offset);
    return across_ ? grid.StartsAcross(row, col) : grid.StartsDown(row, col);
  }
  bool HasStartBit(const CrossWord& grid, int offset) const {
    const auto [row, col] = Square(offset);
    return (grid.Flags(row, col) & (across_ ? CrossWord::kAcrossStart : CrossWord::kDownStart)) !=
           0;
  }
  void ClearBits(CrossWord& grid, int offset) const {
    const auto [row, col] = Square(offset);
    across_ ? grid.ClearAcrossBits(row, col) : grid.ClearDownBits(row, col);
  }
  void SetStart(CrossWord& grid, int offset) const {
    const auto [row, col] = Square(offset);
    across_ ? grid.SetAcrossStart(row, col) : grid.SetDownStart(row, col);
  }
  bool HasBypass(const CrossWord& grid, int offset) const {
    const auto [row, col] = Square(offset);
    return across_ ? grid.BypassAcross(row, col) : grid.BypassDown(row, col);
  }
  void SetBypass(CrossWord& grid, int offset) const {
    const auto [row, col] = Square(offset);
    across_ ? grid.SetBypassAcross(row, col) : grid.SetBypassDown(row, col);
  }

 private:
  int row_;
  int col_;
  bool across_;
  int length_;
};

void AppendLength(std::string& list, int length) {
  if (!list.empty()) list += ',';
  list += std::to_string(length);
}

bool IsBlank(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

std::string BuildLengthList(const CrossWord& grid, int row, int col, ClueDirection direction) {
  const Entry entry(grid, row, col, direction);
  std::string list;
  int length = 0;
  for (int offset = 0; offset < entry.Length(); ++offset) {
    const auto [squareRow, squareCol] = entry.Square(offset);
    if (grid.IsBlock(squareRow, squareCol)) break;
    // The length > 0 test stops a start at offset 0 from emitting a leading 0. A 7-square run with
    // a word start at offset 3 gives "3,4".
    if (length > 0 && entry.StartsWord(grid, offset)) {
      AppendLength(list, length);
      length = 0;
    }
    ++length;
  }
  // The last length is appended even when it is 0, so an entry whose first square is a block
  // yields "0".
  AppendLength(list, length);
  return list;
}

void ApplyLengthList(CrossWord& grid, int row, int col, ClueDirection direction,
                     std::string_view list, BypassChange bypass) {
  const Entry entry(grid, row, col, direction);
  int offset = 0;
  // The first word inherits the entry's current start bit, because ClearBits below wipes it and it
  // is set again only if it was there.
  bool start = entry.Length() > 0 && entry.HasStartBit(grid, 0);
  std::size_t pos = 0;
  const auto skipBlanks = [&] {
    while (pos < list.size() && IsBlank(list[pos])) ++pos;
  };
  while (true) {
    skipBlanks();
    // Each digit step caps the number at the squares left, so "99" with 5 squares left counts 5,
    // and the value stays small enough not to overflow. An empty item or a non-digit gives 0.
    const int room = entry.Length() - offset;
    int count = 0;
    for (; pos < list.size() && IsDigit(list[pos]); ++pos) {
      count = std::min(count * 10 + (list[pos] - '0'), room);
    }
    for (int k = 0; k < count; ++k, ++offset) {
      // With Keep, the square's own bypass bit is read before ClearBits wipes it. Clear leaves
      // bypassed false.
      const bool bypassed = bypass == BypassChange::Set ||
                            (bypass == BypassChange::Keep && entry.HasBypass(grid, offset));
      entry.ClearBits(grid, offset);
      if (start) entry.SetStart(grid, offset);
      if (bypassed) entry.SetBypass(grid, offset);
      const auto [squareRow, squareCol] = entry.Square(offset);
      // A length that runs over a block opens it as an empty square. On a locked grid, ApplyCode
      // refuses, and the block stays.
      if (grid.IsBlock(squareRow, squareCol)) grid.ApplyCode(squareRow, squareCol, '?');
      start = false;
    }
    skipBlanks();
    // Anything but a comma after a number ends the parse. Squares past the last length are left
    // untouched, and so is the text after an unexpected character such as the x in "3x".
    if (pos >= list.size() || list[pos] != ',') return;
    ++pos;
    // The square after a comma is marked as a start at once, so a trailing comma still sets it.
    // start stays true so the next number's loop re-sets the start after ClearBits.
    if (offset < entry.Length()) entry.SetStart(grid, offset);
    start = true;
  }
}
