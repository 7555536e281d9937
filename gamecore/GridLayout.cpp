/*
 * Divides a window into equal cells, leaving room for the grid, the extra rows and columns, and a
 * margin of one cell on each side.
 */
#include "gamecore/GridLayout.h"

#include <algorithm>

void GridLayout::Set(int rows, int cols, bool squareCells, int extraCols, int extraRows, int width,
                     int height) {
  rows_ = rows;
  cols_ = cols;
  squareCells_ = squareCells;
  extraCols_ = extraCols;
  extraRows_ = extraRows;
  // Guard the divisions; a grid with no room at all still gets 1-pixel cells.
  const int across = std::max(1, cols + extraCols + 2);
  const int down = std::max(1, rows + extraRows + 2);
  // For example, width 300 with 10 columns and 3 extra columns gives across = 15 and cells 20
  // pixels wide.
  cellWidth_ = width / across;
  cellHeight_ = height / down;
  if (squareCells) cellWidth_ = cellHeight_ = std::min(cellWidth_, cellHeight_);
  gridWidth_ = cols * cellWidth_;
  gridHeight_ = rows * cellHeight_;
  // The grid size is computed before this floor, so a zero cell size gives a 1-pixel grid rather
  // than one counted from 1-pixel cells.
  cellWidth_ = std::max(cellWidth_, 1);
  cellHeight_ = std::max(cellHeight_, 1);
  gridWidth_ = std::max(gridWidth_, 1);
  gridHeight_ = std::max(gridHeight_, 1);
}

// One fifth of length, kept between 5 and 15: a length of 40 gives 8, under 25 gives 5, and 75 or
// more gives 15.
int ArrowHeadSize(int length) { return std::clamp(length / 5, 5, 15); }
