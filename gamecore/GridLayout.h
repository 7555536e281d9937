#pragma once

// The cell geometry of a grid canvas: rows x cols equal cells with a margin
// of one cell on every side, plus extra room right of and below the grid.
// The cell at (row, col), both 0-based, has its top-left corner at
// ((col + 1) * cellWidth, (row + 1) * cellHeight).
class GridLayout {
 public:
  // Lays the grid out over a canvas of width x height pixels. Every size
  // comes out at least 1, also when the canvas is too small for the grid.
  // E.g. 15 x 15 square cells and one extra row on 433 x 473: 25 x 25.
  void Set(int rows, int cols, bool squareCells, int extraCols, int extraRows, int width,
           int height);

  int GetRows() const { return rows_; }
  int GetCols() const { return cols_; }
  bool HasSquareCells() const { return squareCells_; }
  int GetExtraCols() const { return extraCols_; }
  int GetExtraRows() const { return extraRows_; }
  int GetCellWidth() const { return cellWidth_; }
  int GetCellHeight() const { return cellHeight_; }
  int GetGridWidth() const { return gridWidth_; }
  int GetGridHeight() const { return gridHeight_; }

  // The cell under pixel (x, y). A point in a margin gives row or col -1 or
  // less (or beyond the last), so check IsCell.
  int RowAt(int y) const { return y / cellHeight_ - 1; }
  int ColAt(int x) const { return x / cellWidth_ - 1; }
  bool IsCell(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

  int CellLeft(int col) const { return (col + 1) * cellWidth_; }
  int CellTop(int row) const { return (row + 1) * cellHeight_; }
  int CellCentreX(int col) const { return CellLeft(col) + cellWidth_ / 2; }
  int CellCentreY(int row) const { return CellTop(row) + cellHeight_ / 2; }

 private:
  int rows_ = 1;
  int cols_ = 1;
  bool squareCells_ = true;
  int extraCols_ = 0;
  int extraRows_ = 0;
  int cellWidth_ = 1;
  int cellHeight_ = 1;
  int gridWidth_ = 1;
  int gridHeight_ = 1;
};

// The head size of an arrow with a shaft of length pixels: a fifth of it,
// kept within 5 to 15.
int ArrowHeadSize(int length);
