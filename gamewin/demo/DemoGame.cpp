/*
 * Holds the grid as one row-major string with ' ' for empty squares, plus a cursor. Sizes and
 * cursor positions are clamped into the grid, and Index clamps too, so an out-of-range square maps
 * to the nearest edge square.
 */
#include "gamewin/demo/DemoGame.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>

DemoGame::DemoGame(int rows, int cols)
    : rows_(std::clamp(rows, 1, kMaxSize)),
      cols_(std::clamp(cols, 1, kMaxSize)),
      letters_(static_cast<std::size_t>(rows_ * cols_), ' ') {}

void DemoGame::Save(std::ostream& out) {
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < cols_; ++col) {
      const char letter = GetLetter(row, col);
      out << (letter == ' ' ? '.' : letter);
    }
    out << '\n';
  }
}

int DemoGame::Load(std::istream& in) {
  std::string loaded;
  std::string line;
  for (int row = 0; row < rows_; ++row) {
    if (!std::getline(in, line) || static_cast<int>(line.size()) != cols_) return -1;
    for (const char square : line) {
      if (square == '.') {
        loaded += ' ';
      } else if (std::isupper(static_cast<unsigned char>(square))) {
        loaded += square;
      } else {
        return -1;
      }
    }
  }
  // Rows are collected in a copy, and letters_ is replaced only when every row is right, so a
  // failed load leaves the grid as it was.
  letters_ = loaded;
  return 0;
}

char DemoGame::GetLetter(int row, int col) const { return letters_[Index(row, col)]; }

void DemoGame::SetLetter(int row, int col, char letter) {
  // Anything else, lower case included, is ignored, so callers upper-case first.
  if (letter == ' ' || std::isupper(static_cast<unsigned char>(letter))) {
    letters_[Index(row, col)] = letter;
  }
}

int DemoGame::CountLetters() const {
  return static_cast<int>(
      std::count_if(letters_.begin(), letters_.end(), [](char letter) { return letter != ' '; }));
}

void DemoGame::ClearLetters() { std::fill(letters_.begin(), letters_.end(), ' '); }

void DemoGame::MoveCursor(int row, int col) {
  cursorRow_ = std::clamp(row, 0, rows_ - 1);
  cursorCol_ = std::clamp(col, 0, cols_ - 1);
}

std::size_t DemoGame::Index(int row, int col) const {
  // Example: in a 9 x 9 grid, (2, 12) clamps to column 8 and maps to 2 * 9 + 8 = 26.
  return static_cast<std::size_t>(std::clamp(row, 0, rows_ - 1) * cols_ +
                                  std::clamp(col, 0, cols_ - 1));
}
