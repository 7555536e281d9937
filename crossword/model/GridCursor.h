#pragma once

#include <optional>

#include "crossword/model/GridSquares.h"
#include "gamecore/Direction.h"

// The square typing goes to in a crossword grid, and the direction in
// which it moves on after a key (none: it stays). The moves keep it inside
// the grid it was made for; SetRow and SetCol take what they are given.
class GridCursor {
 public:
  explicit GridCursor(const GridSquares& grid) : grid_(grid) {}

  int Row() const { return square_.row; }
  int Col() const { return square_.col; }
  Square At() const { return square_; }
  void SetRow(int row) { square_.row = row; }
  void SetCol(int col) { square_.col = col; }
  void MoveTo(Square square) { square_ = square; }

  bool AtTop() const { return square_.row == 0; }
  bool AtBottom() const { return square_.row == grid_.rows - 1; }
  bool AtLeft() const { return square_.col == 0; }
  bool AtRight() const { return square_.col == grid_.cols - 1; }
  void Top() { square_.row = 0; }
  void Bottom() { square_.row = grid_.rows - 1; }
  void Home() { square_.col = 0; }
  void End() { square_.col = grid_.cols - 1; }
  void MoveUp();
  void MoveLeft();
  // One square on in dir, inside the grid; also turns a typing direction
  // the other way into dir. MoveDown and MoveRight are those of Down and
  // Across.
  void MoveOn(Direction dir);
  void MoveDown() { MoveOn(Direction::Down); }
  void MoveRight() { MoveOn(Direction::Across); }

  std::optional<Direction> Automove() const { return automove_; }
  // None becomes Across, anything else none.
  void ToggleAutomove() {
    automove_ = automove_ ? std::nullopt : std::optional<Direction>(Direction::Across);
  }
  // The move after a key: in the typing direction, turning at the grid's
  // edge; in a locked grid, at the end of the word and only along a
  // crossing word.
  void AutoMove(bool locked);

 private:
  const GridSquares& grid_;
  Square square_;
  std::optional<Direction> automove_ = Direction::Across;
};
