#include "crossword/app/KestrixCanvas.h"

#include "crossword/app/GridKeys.h"
#include "crossword/app/KestrixFrame.h"
#include "crossword/app/SquareFlagDlg.h"
#include "crossword/app/WordFlagDlg.h"
#include "crossword/model/CrossWord.h"
#include "gamewin/ColourNames.h"

KestrixCanvas::KestrixCanvas(wxFrame* frame, int width, int height, const IniFile& ini)
    : ProgramWindow(frame, width, height, kSlotCount, 0) {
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
  if (game != nullptr) SetGrid(game->GetRows(), game->GetCols(), true, 0, 0);
}

void KestrixCanvas::Redraw() {
  SetPenColour(kBlack);
  const CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  GameCanvas::Redraw();
  DrawCursor(grid->Row(), grid->Col());
}

void KestrixCanvas::DrawCell(int row, int col) {
  const CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  SetPenColour(kBlack);
  if (grid->IsBlock(row, col)) {
    UseResource(kBlock);
    FillCell(row, col, true, -1);
    return;
  }
  UseResource(kSquare);
  FillCell(row, col, true, -1);
  SetPenResource(kWordStart);
  DrawBars(row, col);
  SetPenResource(kBypass);
  if (grid->IsEmpty(row, col)) {
    DrawBypassLines(row, col);
    return;
  }
  DrawLetter(row, col);
}

void KestrixCanvas::DrawLetter(int row, int col) {
  const CrossWord& grid = *CurrentGame();
  UseResource(kBackground);
  SetPenResource(grid.IsAutoPlaced(row, col) ? kAutoPlaced : kBypass);
  DrawCellLetter(row, col, grid.Letter(row, col));
}

void KestrixCanvas::DrawBars(int row, int col) {
  const CrossWord& grid = *CurrentGame();
  const int w = GetCellWidth();
  const int h = GetCellHeight();
  const int left = (col + 1) * w;
  const int top = (row + 1) * h;
  wxDC& dc = GetDC();
  // A start at a block or the edge needs no mark; one inside a run does.
  if (grid.StartsAcross(row, col) && !grid.BlockedLeft(row, col)) {
    dc.DrawLine(left + 1, top, left + 1, top + h - 1);
    dc.DrawLine(left + 2, top, left + 2, top + h - 1);
  }
  if (grid.StartsDown(row, col) && !grid.BlockedAbove(row, col)) {
    dc.DrawLine(left, top + 1, left + w - 1, top + 1);
    dc.DrawLine(left, top + 2, left + w - 1, top + 2);
  }
}

void KestrixCanvas::DrawBypassLines(int row, int col) {
  const CrossWord& grid = *CurrentGame();
  const int w = GetCellWidth();
  const int h = GetCellHeight();
  const int left = (col + 1) * w;
  const int top = (row + 1) * h;
  wxDC& dc = GetDC();
  if (grid.BypassAcross(row, col)) {
    dc.DrawLine(left + w / 4, top + h / 2, left + w - w / 4, top + h / 2);
  }
  if (grid.BypassDown(row, col)) {
    dc.DrawLine(left + w / 2, top + h / 4, left + w / 2, top + h - h / 4);
  }
}

void KestrixCanvas::DrawCursor(int row, int col) {
  const CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  const wxPoint centre = CellCentre(row, col);
  const int half = GetCellHeight() / 2;
  SetPenResource(kCursor);
  DrawBox(centre.x, centre.y, half - 1);
  SetPenResource(grid->IsBlock(row, col) ? kBlock : kSquare);
  DrawBox(centre.x, centre.y, half - 2);
  SetPenResource(kCursor);
  DrawBox(centre.x, centre.y, half - 3);
  // The letter fills most of the square: it stays readable over the box.
  if (!grid->IsBlock(row, col) && !grid->IsEmpty(row, col)) DrawLetter(row, col);
}

void KestrixCanvas::MoveCursor(int row, int col) {
  CrossWord& grid = *CurrentGame();
  DrawCell(grid.Row(), grid.Col());
  grid.SetRow(row);
  grid.SetCol(col);
  ShowCursorSquare();
}

void KestrixCanvas::ShowCursorSquare() {
  const CrossWord& grid = *CurrentGame();
  Frame().UpdatePanel();
  DrawCell(grid.Row(), grid.Col());
  DrawCursor(grid.Row(), grid.Col());
}

namespace {

bool StartsWord(const CrossWord& grid, int row, int col) {
  return grid.StartsDown(row, col) || grid.StartsAcross(row, col);
}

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
  if (row != grid->Row() || col != grid->Col()) {
    MoveCursor(row, col);
    return;
  }
  if (!takesSettings(*grid, row, col)) return;
  {
    Dialog dialog(*grid, row, col);
    dialog.ShowModal();
  }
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
  if (CurrentGame() != nullptr) Frame().Solve();
}

void KestrixCanvas::OnKey(int keyCode) {
  CrossWord* grid = CurrentGame();
  if (grid == nullptr) return;
  const GridKey key = ClassifyGridKey(keyCode);
  if (key == GridKey::Ignored) return;
  const int row = grid->Row();
  const int col = grid->Col();
  DrawCell(row, col);
  if (!MoveCursorByKey(*grid, key)) {
    grid->KeyIn(row, col, keyCode);
    DrawCell(row, col);
    for (const auto& [mirrorRow, mirrorCol] : grid->MirrorSquares(row, col)) {
      DrawCell(mirrorRow, mirrorCol);
    }
    grid->AutoMove();
  }
  ShowCursorSquare();
}
