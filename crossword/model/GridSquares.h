#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "crossword/model/ClueTexts.h"
#include "dictionary/LetterSet.h"
#include "gamecore/Direction.h"

// Everything a crossword grid holds per square, made and replaced as a
// whole so a failed allocation or read leaves the old grid: the contents
// ('#' block, '?' empty, 'A'-'Z' a letter), flags, letter sets and the clue
// texts of the words starting at a square. Rows and columns are 0-based.
// The grid model owns it; the solver works on the same storage.
struct GridSquares {
  // Square flags; a direction's bit is its across bit shifted by the
  // direction (StartFlag, BypassFlag).
  static constexpr std::uint32_t kAutoPlaced = 0x01;    // letter placed by the solver
  static constexpr std::uint32_t kBypassAcross = 0x02;  // across letters not from the dictionary
  static constexpr std::uint32_t kBypassDown = 0x04;
  static constexpr std::uint32_t kAcrossStart = 0x08;  // an across word begins here
  static constexpr std::uint32_t kDownStart = 0x10;
  static constexpr std::uint32_t kDirty = 0x20;  // Solve recomputes the square

  static constexpr std::uint32_t BypassFlag(Direction dir) {
    return kBypassAcross << static_cast<int>(dir);
  }
  static constexpr std::uint32_t StartFlag(Direction dir) {
    return kAcrossStart << static_cast<int>(dir);
  }
  static bool IsLetterChar(char ch) { return ch >= 'A' && ch <= 'Z'; }
  static LetterSet LetterBit(char letter) { return LetterSet{1} << (letter - 'A'); }

  GridSquares() = default;
  // Every square a block.
  GridSquares(int cols, int rows)
      : cols(cols),
        rows(rows),
        cells(Count(cols, rows), '#'),
        flags(cells.size(), 0),
        wayLetters{
            {std::vector<LetterSet>(cells.size(), 0), std::vector<LetterSet>(cells.size(), 0)}},
        userMask(cells.size(), 0),
        candMask(cells.size(), 0),
        clues(cols, rows) {}

  std::size_t At(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
           static_cast<std::size_t>(col);
  }
  std::size_t At(Square square) const { return At(square.row, square.col); }
  bool Contains(Square square) const {
    return square.row >= 0 && square.row < rows && square.col >= 0 && square.col < cols;
  }
  // The squares of a line in the grid: columns across, rows down.
  int Extent(Direction dir) const { return Line::Along(Square{rows, cols}, dir); }
  bool IsBlock(Square square) const { return cells[At(square)] == '#'; }
  bool IsEmpty(Square square) const { return cells[At(square)] == '?'; }
  bool HasFlag(Square square, std::uint32_t flag) const { return (flags[At(square)] & flag) != 0; }
  // The square after (right, below) is a block or off the grid.
  bool Ends(Square square, Direction dir) const {
    const Square after = Line{square, dir}.At(1);
    return !Contains(after) || IsBlock(after);
  }
  // Empties the scratch sets of the last square computation.
  void ClearWayLetters() {
    for (std::vector<LetterSet>& letters : wayLetters.ways)
      std::fill(letters.begin(), letters.end(), 0);
  }

  // Candidates back to the user's letters and the solver's letters taken
  // out, on every square but the kept ones.
  void TakeOutSolverLetters(const std::vector<std::size_t>& kept = {}) {
    for (std::size_t at = 0; at < cells.size(); ++at) {
      if (std::find(kept.begin(), kept.end(), at) != kept.end()) continue;
      candMask[at] = userMask[at];
      if (flags[at] & kAutoPlaced) {
        cells[at] = '?';
        flags[at] &= ~kAutoPlaced;
      }
    }
  }

  int cols = 0;
  int rows = 0;
  std::vector<char> cells;
  std::vector<std::uint32_t> flags;
  // Per direction, the letters the last square computation found.
  ByDirection<std::vector<LetterSet>> wayLetters;
  std::vector<LetterSet> userMask;  // the letters the user allows
  std::vector<LetterSet> candMask;  // the letters a square may still take
  ClueTexts clues;

 private:
  static std::size_t Count(int cols, int rows) {
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  }
};
