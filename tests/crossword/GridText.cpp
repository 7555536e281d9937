/*
 * Builds CrossWord test grids from rows of text and reads them back as text, and turns letter sets
 * into strings and back. MakeGrid sizes the grid from the row count and the first row's width,
 * then feeds each character to ApplyCode, expecting every row to be that wide and every code to
 * return 0. GridRows reverses this: '?' squares become '.', and auto-placed letters become lower
 * case.
 */
#include "tests/crossword/GridText.h"

#include <gtest/gtest.h>

std::unique_ptr<CrossWord> MakeGrid(Dictionary& dictionary, const std::vector<std::string>& rows) {
  const int rowCount = static_cast<int>(rows.size());
  // rows must hold at least one row, since the width is read from front().
  const int colCount = static_cast<int>(rows.front().size());
  auto grid = std::make_unique<CrossWord>(colCount, rowCount, dictionary);
  for (int row = 0; row < rowCount; ++row) {
    EXPECT_EQ(static_cast<int>(rows[static_cast<std::size_t>(row)].size()), colCount)
        << "row " << row;
    for (int col = 0; col < colCount; ++col) {
      EXPECT_EQ(grid->ApplyCode(row, col,
                                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]),
                0);
    }
  }
  return grid;
}

std::vector<std::string> GridRows(const CrossWord& grid) {
  std::vector<std::string> rows;
  for (int row = 0; row < grid.GetRows(); ++row) {
    std::string text;
    for (int col = 0; col < grid.GetCols(); ++col) {
      const char ch = grid.Letter(row, col);
      if (ch == '?') {
        text.push_back('.');
      } else if (grid.IsAutoPlaced(row, col)) {
        // Only a capital letter reaches here; shifting by 'a' - 'A' gives its lower case, e.g. 'C'
        // becomes 'c'.
        text.push_back(static_cast<char>(ch - 'A' + 'a'));
      } else {
        text.push_back(ch);
      }
    }
    rows.push_back(text);
  }
  return rows;
}

std::string Letters(LetterSet set) {
  std::string text;
  for (int letter = 0; letter < 26; ++letter) {
    // Bit k stands for the k-th letter, so only bits 0 to 25 are looked at.
    if (set & (LetterSet{1} << letter)) text.push_back(static_cast<char>('A' + letter));
  }
  return text;
}

LetterSet Set(const std::string& letters) {
  LetterSet set = 0;
  // Expects capitals only; each one sets bit ch - 'A', and repeats set the same bit.
  for (const char ch : letters) set |= LetterSet{1} << (ch - 'A');
  return set;
}
