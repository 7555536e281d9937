/*
 * Draws a crossword grid on a cell-based canvas and turns clicks and keys into cursor moves,
 * letter entry and settings dialogs. The constructor fills one colour slot per enum value from the
 * ini. Redraw and DrawCell both paint through DrawSquares, and DrawCursor then draws nested boxes
 * over the cursor square. Each handler that moves the cursor first repaints the old cursor square
 * to wipe its marks, then changes the cursor, and ShowCursorSquare updates the frame's panel
 * before drawing the cursor again. A second click on the cursor square opens a dialog through
 * ClickSquare, after which constraints are reset and the whole grid is refreshed.
 */
#include "crossword/app/KestrixCanvas.h"

#include <algorithm>

#include "crossword/app/GridKeys.h"
#include "crossword/app/KestrixFrame.h"
#include "crossword/app/SquareFlagDlg.h"
#include "crossword/app/WordFlagDlg.h"
#include "crossword/model/CrossWord.h"
#include "gamewin/ColourNames.h"

KestrixCanvas::KestrixCanvas(wxFrame* frame, int width, int height, const IniFile& ini)
    : ProgramWindow(frame, width, height, kSlotCount, 0) {
  // Each call fills one slot with a display name, the key the ini stores it under, and a default
  // colour; drawing code refers to these slots only by the enum values.
  AddColourResource(ini, kBackground, "Background", "CanvasBackground", kWhite);
  AddColourResource(ini, kBlock, "Unplayable Square", "BlackSquare", kBlack);
  AddColourResource(ini, kSquare, "Normal Square", "NormalSquare", kWhite);
  AddColourResource(ini, kCursor, "Cursor", "Cursor", kGreen);
  AddColourResource(ini, kAutoPlaced, "Auto-placed Letter", "Autoplaced", kRed);
  AddColourResource(ini, kWordStart, "Word Start Marks", "WordStart", kRed);
  AddColourResource(ini, kBypass, "Dictionary Bypass Marks", "Bypass", kBlack);
}

void KestrixCanvas::SetGame(Game* game) {
  GameCanvas::SetGame(game);
  // The canvas takes its row and column counts from the new game; a null game leaves the layout as
  // it was.
  if (game != nullptr) SetGrid(game->GetRows(), game->GetCols(), true, 0, 0);
}

void KestrixCanvas::Redraw() {
  SetPenColour(kBlack);
  const CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  // wxRect takes x, y, width, height, so columns go in x and rows in y, covering every cell of the
  // grid.
  DrawSquares(wxRect(0, 0, GetCols(), GetRows()));
  DrawCursor(grid->Cursor().Row(), grid->Cursor().Col());
}

// A 1x1 range at x = col, y = row, so DrawSquares visits only this square.
void KestrixCanvas::DrawCell(int row, int col) { DrawSquares(wxRect(col, row, 1, 1)); }

void KestrixCanvas::DrawSquares(const wxRect& cells) {
  const CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  // Visits every cell of the range row by row; GetBottom and GetRight are inclusive (top + height
  // - 1), so a 1x1 range gives exactly one call.
  const auto each = [&cells](auto&& draw) {
    for (int row = cells.GetTop(); row <= cells.GetBottom(); ++row) {
      for (int col = cells.GetLeft(); col <= cells.GetRight(); ++col) draw(row, col);
    }
  };
  SetPenColour(kBlack);
  // First pass fills blocks with the block brush, second pass fills open squares with the square
  // brush, so each brush is selected once.
  for (const bool blocks : {true, false}) {
    UseResource(blocks ? kBlock : kSquare);
    // Runs of blocks or of open squares, each one shape.
    for (int row = cells.GetTop(); row <= cells.GetBottom(); ++row) {
      // Fills each run as one shape: for a row B B O B O, the block pass fills columns 0-1 and
      // then column 3. At column 2 end stays 2, nothing is filled, and col becomes max(2, 3) = 3,
      // so the loop always advances.
      for (int col = cells.GetLeft(); col <= cells.GetRight();) {
        int end = col;
        while (end <= cells.GetRight() && grid->IsBlock(row, end) == blocks) ++end;
        if (end > col) FillRow(row, col, end - col);
        col = std::max(end, col + 1);
      }
    }
  }
  // Outlines come after the fills so that no fill covers a grid line.
  OutlineCells(cells);
  SetPenResource(kWordStart);
  // Bars go on open squares only, all with the word-start pen.
  each([&](int row, int col) {
    if (!grid->IsBlock(row, col)) DrawBars(row, col);
  });
  SetPenResource(kBypass);
  // Bypass lines only go on open, empty squares, so they never lie under a letter.
  each([&](int row, int col) {
    if (!grid->IsBlock(row, col) && grid->IsEmpty(row, col)) DrawBypassLines(row, col);
  });
  UseResource(kBackground);
  // Typed letters are drawn first in the bypass colour, then auto-placed letters in their own
  // colour, each pass with its pen set once over the background brush.
  for (const bool autoPlaced : {false, true}) {
    SetPenResource(autoPlaced ? kAutoPlaced : kBypass);
    each([&](int row, int col) {
      if (!grid->IsBlock(row, col) && !grid->IsEmpty(row, col) &&
          grid->IsAutoPlaced(row, col) == autoPlaced) {
        DrawCellLetter(row, col, grid->Letter(row, col));
      }
    });
  }
}

void KestrixCanvas::DrawLetter(int row, int col) {
  // Needs an open game: CurrentGame is dereferenced without a check, and DrawCursor, its caller
  // here, has already returned when there is none.
  const CrossWord& grid = *CurrentGame();
  UseResource(kBackground);
  SetPenResource(grid.IsAutoPlaced(row, col) ? kAutoPlaced : kBypass);
  DrawCellLetter(row, col, grid.Letter(row, col));
}

void KestrixCanvas::DrawBars(int row, int col) {
  const CrossWord& grid = *CurrentGame();
  const wxRect cell = CellRect(row, col);
  wxDC& dc = GetDC();
  // A start at a block or the edge needs no mark; one inside a run does.
  if (grid.StartsAcross(row, col) && !grid.BlockedLeft(row, col)) {
    // Two one-pixel lines at x + 1 and x + 2 just inside the left edge, so the mark stays within
    // this square; the down mark below does the same at the top edge.
    dc.DrawLine(cell.x + 1, cell.y, cell.x + 1, cell.GetBottom());
    dc.DrawLine(cell.x + 2, cell.y, cell.x + 2, cell.GetBottom());
  }
  if (grid.StartsDown(row, col) && !grid.BlockedAbove(row, col)) {
    dc.DrawLine(cell.x, cell.y + 1, cell.GetRight(), cell.y + 1);
    dc.DrawLine(cell.x, cell.y + 2, cell.GetRight(), cell.y + 2);
  }
}

void KestrixCanvas::DrawBypassLines(int row, int col) {
  const CrossWord& grid = *CurrentGame();
  const wxRect cell = CellRect(row, col);
  const int w = cell.width;
  const int h = cell.height;
  wxDC& dc = GetDC();
  if (grid.BypassAcross(row, col)) {
    // Both lines span the middle half of the square: for a width of 20 the across line runs from x
    // + 5 to x + 15 at mid-height.
    dc.DrawLine(cell.x + w / 4, cell.y + h / 2, cell.x + w - w / 4, cell.y + h / 2);
  }
  if (grid.BypassDown(row, col)) {
    dc.DrawLine(cell.x + w / 2, cell.y + h / 4, cell.x + w / 2, cell.y + h - h / 4);
  }
}

void KestrixCanvas::DrawCursor(int row, int col) {
  const CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  const wxPoint centre = CellCentre(row, col);
  // For a cell height of 10, half is 5 and the boxes have sizes 4, 3 and 2: cursor colour, then
  // the square's own colour as a gap, then cursor colour. A height of 4 gives half 2 and one
  // cursor box of size 1. A height of 3 or less gives half 1 or 0, so the square is filled
  // instead.
  const int half = GetCellHeight() / 2;
  // Every outline stays inside the square, so that drawing the square again
  // wipes the cursor: an outline with no room is left out, and a square
  // too small for any is filled in the cursor colour.
  if (half - 1 < 1) {
    FillCell(row, col, false, kCursor);
  } else {
    SetPenResource(kCursor);
    DrawBox(centre.x, centre.y, half - 1);
    if (half - 2 >= 1) {
      SetPenResource(grid->IsBlock(row, col) ? kBlock : kSquare);
      DrawBox(centre.x, centre.y, half - 2);
    }
    if (half - 3 >= 1) {
      SetPenResource(kCursor);
      DrawBox(centre.x, centre.y, half - 3);
    }
  }
  // The letter fills most of the square: it stays readable over the box.
  if (!grid->IsBlock(row, col) && !grid->IsEmpty(row, col)) DrawLetter(row, col);
}

void KestrixCanvas::MoveCursor(int row, int col) {
  // No null check: MoveCursor is reached only from ClickSquare, which has already returned when
  // there is no game.
  GridCursor& cursor = CurrentGame()->Cursor();
  // The old square is repainted before the cursor moves, which wipes the cursor outlines drawn
  // inside it.
  DrawCell(cursor.Row(), cursor.Col());
  cursor.SetRow(row);
  cursor.SetCol(col);
  ShowCursorSquare();
}

void KestrixCanvas::ShowCursorSquare() {
  const GridCursor& cursor = CurrentGame()->Cursor();
  Frame().UpdatePanel();
  // The square is repainted before the cursor is drawn, so old boxes and any letter placed by the
  // panel's computation come out right underneath.
  DrawCell(cursor.Row(), cursor.Col());
  DrawCursor(cursor.Row(), cursor.Col());
}

namespace {

// Left clicks open word settings only where an across or a down word starts.
bool StartsWord(const CrossWord& grid, int row, int col) {
  return grid.StartsDown(row, col) || grid.StartsAcross(row, col);
}

// Right clicks open square settings only where the square is in an across or a down run.
bool InWord(const CrossWord& grid, int row, int col) {
  return grid.InDownRun(row, col) || grid.InAcrossRun(row, col);
}

}  // namespace

// A click away from the cursor moves it; on the cursor square it opens the
// settings dialog when the square takes them.
template <class Dialog>
void KestrixCanvas::ClickSquare(int row, int col,
                                bool (*takesSettings)(const CrossWord&, int, int)) {
  CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  // Any click off the cursor square only moves the cursor; the dialog needs a second click on the
  // same square.
  if (Square{row, col} != grid->Cursor().At()) {
    MoveCursor(row, col);
    return;
  }
  if (!takesSettings(*grid, row, col)) return;
  {
    // The braces destroy the dialog before constraints are reset and the grid is redrawn.
    Dialog dialog(*grid, row, col);
    dialog.ShowModal();
  }
  // After the dialog closes, the grid's constraints are reset and the frame refreshes the panel
  // and redraws the whole grid without clearing.
  grid->ResetConstraints(true, false);
  Frame().RefreshGrid(false);
}

void KestrixCanvas::OnCellLeftClick(int row, int col) {
  ClickSquare<WordFlagDlg>(row, col, StartsWord);
}

void KestrixCanvas::OnCellRightClick(int row, int col) {
  ClickSquare<SquareFlagDlg>(row, col, InWord);
}

void KestrixCanvas::OnOutsideLeftClick(int, int) {
  // The click position is ignored; any click outside the grid runs a Solve when a grid is open.
  if (CurrentGame() != nullptr) Frame().Solve();
}

void KestrixCanvas::OnKey(int keyCode) {
  CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  const GridKey key = ClassifyGridKey(keyCode);
  if (key == GridKey::Ignored) return;
  // The square is captured before any move, so KeyIn below writes to the square the cursor was on.
  const int row = grid->Cursor().Row();
  const int col = grid->Cursor().Col();
  DrawCell(row, col);
  // A key that does not move the cursor is typed into the square. KeyIn may also change the
  // square's mirror squares, so each is repainted, and AutoMove may then advance the cursor before
  // it is shown again.
  if (!MoveCursorByKey(grid->Cursor(), key)) {
    grid->KeyIn(row, col, keyCode);
    DrawCell(row, col);
    for (const auto& [mirrorRow, mirrorCol] : grid->MirrorSquares(row, col)) {
      DrawCell(mirrorRow, mirrorCol);
    }
    grid->AutoMove();
  }
  ShowCursorSquare();
}
