/*
 * Table-driven checks of GridLayout: cell and grid sizes for a canvas, hit-testing pixels to rows
 * and columns, cell corners and centres, and the clamping of ArrowHeadSize.
 */
#include <gtest/gtest.h>

#include "gamecore/GridLayout.h"

namespace {

struct LayoutCase {
  const char* what;
  int width, height, rows, cols;
  bool square;
  int extraCols, extraRows;
  int cellWidth, cellHeight, gridWidth, gridHeight;
};

struct HitCase {
  const char* what;
  int x, y;
  bool inside;
  int row, col;
};

}  // namespace

TEST(GridLayout, SizesCellsFromTheCanvas) {
  // The cases show one cell of margin on each side: 300 / (4 + 2) gives 50-pixel cells, extra
  // columns join the divisor, 300 / (4 + 2 + 2) = 37, and grid sizes are cells times columns or
  // rows, 4 x 37 = 148.
  const LayoutCase cases[] = {
      // 433 / 17 = 25 and 473 / 18 = 26; square cells take the smaller.
      {"board with rack row", 433, 473, 15, 15, true, 0, 1, 25, 25, 375, 375},
      {"cells wider than high", 300, 200, 3, 4, false, 0, 0, 50, 40, 200, 120},
      {"extra columns", 300, 200, 3, 4, true, 2, 0, 37, 37, 148, 111},
      // No room at all: every size is still at least 1.
      {"canvas too small", 10, 10, 15, 15, true, 0, 0, 1, 1, 1, 1},
      {"the initial 1 x 1 grid", 650, 500, 1, 1, true, 0, 0, 166, 166, 166, 166},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    GridLayout layout;
    layout.Set(c.rows, c.cols, c.square, c.extraCols, c.extraRows, c.width, c.height);
    EXPECT_EQ(layout.GetCellWidth(), c.cellWidth);
    EXPECT_EQ(layout.GetCellHeight(), c.cellHeight);
    EXPECT_EQ(layout.GetGridWidth(), c.gridWidth);
    EXPECT_EQ(layout.GetGridHeight(), c.gridHeight);
  }
}

// The margins must never be taken for row or column 0.
TEST(GridLayout, HitTestSeparatesCellsFromMargins) {
  GridLayout layout;
  layout.Set(15, 15, true, 0, 1, 433, 473);  // 25-pixel cells
  // The one-cell margin puts cell 0 at pixels 25 to 49; x 24 must give column -1, which truncating
  // (24 - 25) / 25 toward zero would make 0.
  const HitCase cases[] = {
      {"left margin", 24, 30, false, 0, -1},
      {"top margin", 30, 24, false, -1, 0},
      {"first cell, top-left pixel", 25, 25, true, 0, 0},
      {"first cell, last pixel", 49, 49, true, 0, 0},
      {"last cell", 399, 399, true, 14, 14},
      {"right margin", 400, 100, false, 3, 15},
      {"rack row below the grid", 100, 410, false, 15, 3},
      {"left of the canvas while dragging", -10, 100, false, 3, -1},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int row = layout.RowAt(c.y);
    const int col = layout.ColAt(c.x);
    EXPECT_EQ(layout.IsCell(row, col), c.inside);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(col, c.col);
  }
}

TEST(GridLayout, CellCornersAndCentres) {
  GridLayout layout;
  layout.Set(15, 15, true, 0, 1, 433, 473);
  // The left edge 25 is the margin, the top of row 2 is 25 + 2 x 25 = 75, and centres add half a
  // cell: 25 + 12 = 37 and 25 + 14 x 25 + 12 = 387.
  EXPECT_EQ(layout.CellLeft(0), 25);
  EXPECT_EQ(layout.CellTop(2), 75);
  EXPECT_EQ(layout.CellCentreX(0), 37);
  EXPECT_EQ(layout.CellCentreY(14), 387);
}

TEST(GridLayout, ArrowHeadIsAFifthOfTheShaftWithinFiveToFifteen) {
  // 10 / 5 = 2 and 0 are raised to 5, 40 gives 8, and 100 / 5 = 20 is lowered to 15.
  EXPECT_EQ(ArrowHeadSize(10), 5);
  EXPECT_EQ(ArrowHeadSize(40), 8);
  EXPECT_EQ(ArrowHeadSize(100), 15);
  EXPECT_EQ(ArrowHeadSize(0), 5);
}
