#pragma once

#include <string>

#include "gamecore/Game.h"

// The demonstration's game: a grid of letters with a cursor. Its records
// are the grid rows, '.' for an empty square:
//   C.T
//   ...
class DemoGame : public Game {
 public:
  // rows and cols within 1..kMaxSize.
  DemoGame(int rows, int cols);

  static constexpr int kMaxSize = 25;

  void Save(std::ostream& out) override;
  // Reads exactly GetRows() rows of GetCols() squares; -1 on anything else.
  int Load(std::istream& in) override;
  int GetRows() const override { return rows_; }
  int GetCols() const override { return cols_; }

  // ' ' for an empty square.
  char GetLetter(int row, int col) const;
  // An upper-case letter, or ' ' to empty the square.
  void SetLetter(int row, int col, char letter);
  int CountLetters() const;
  void ClearLetters();

  int GetCursorRow() const { return cursorRow_; }
  int GetCursorCol() const { return cursorCol_; }
  // Kept inside the grid.
  void MoveCursor(int row, int col);

 private:
  std::size_t Index(int row, int col) const;

  int rows_;
  int cols_;
  std::string letters_;
  int cursorRow_ = 0;
  int cursorCol_ = 0;
};
