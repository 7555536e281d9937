/*
 * Draws the demo grid and turns clicks and keys into cursor moves and letter edits on the current
 * DemoGame. Each edit redraws only the squares it touches, draws the cursor again over them, and
 * then has the frame refresh its panel through Changed. Four colour slots are read from the ini
 * file at construction, and the drawing calls use them by slot number.
 */
#include "gamewin/demo/DemoCanvas.h"

#include <wx/defs.h>

#include <cctype>

#include "gamewin/ColourNames.h"
#include "gamewin/demo/DemoFrame.h"
#include "gamewin/demo/DemoGame.h"

DemoCanvas::DemoCanvas(wxFrame* frame, int width, int height, const IniFile& ini)
    : ProgramWindow(frame, width, height, kSlotCount, 0) {
  AddColourResource(ini, kBackground, "Background", "CanvasBackground", kWhite);
  AddColourResource(ini, kSquare, "Normal Square", "NormalSquare", kCyan);
  AddColourResource(ini, kLetter, "Letter", "Letter", kBlue);
  AddColourResource(ini, kCursor, "Cursor", "Cursor", kRed);
}

void DemoCanvas::SetGame(Game* game) {
  GameCanvas::SetGame(game);
  Changed();
}

void DemoCanvas::OnCellLeftClick(int row, int col) {
  if (CurrentGame() != nullptr) MoveCursor(row, col);
}

void DemoCanvas::OnOutsideLeftClick(int, int) { Frame().ShowStatus("Click a square"); }

void DemoCanvas::OnKey(int keyCode) {
  DemoGame* game = CurrentGame();
  if (game == nullptr) return;
  const int row = game->GetCursorRow();
  const int col = game->GetCursorCol();
  switch (keyCode) {
    case WXK_LEFT:
      MoveCursor(row, col - 1);
      return;
    case WXK_RIGHT:
      MoveCursor(row, col + 1);
      return;
    case WXK_UP:
      MoveCursor(row - 1, col);
      return;
    case WXK_DOWN:
      MoveCursor(row + 1, col);
      return;
    // Clearing keeps the cursor where it is, so the square is redrawn and the cursor drawn again
    // over it.
    case ' ':
    case WXK_DELETE:
    case WXK_BACK:
      game->SetLetter(row, col, ' ');
      DrawCell(row, col);
      DrawCursor();
      Changed();
      return;
    default:
      break;
  }
  // Only ASCII letters are accepted, upper-cased, and the cursor then steps right; at the last
  // column the game clamps it, so it stays put.
  if (keyCode < 128 && std::isalpha(keyCode)) {
    game->SetLetter(row, col, static_cast<char>(std::toupper(keyCode)));
    MoveCursor(row, col + 1);
  }
}

void DemoCanvas::DrawCell(int row, int col) {
  FillCell(row, col, true, kSquare);
  const DemoGame* game = CurrentGame();
  if (game == nullptr) return;
  const char letter = game->GetLetter(row, col);
  if (letter == ' ') return;
  SetPenResource(kLetter);
  DrawCellLetter(row, col, letter);
}

void DemoCanvas::Redraw() {
  if (CurrentGame() == nullptr) return;
  GameCanvas::Redraw();
  DrawCursor();
}

void DemoCanvas::DrawCursor() {
  // Needs a current game; the callers here check for one first.
  const DemoGame& game = *CurrentGame();
  const wxPoint centre = CellCentre(game.GetCursorRow(), game.GetCursorCol());
  SetPenResource(kCursor);
  const int half = GetCellWidth() / 2;
  DrawBox(centre.x, centre.y, half - 2);
  DrawBox(centre.x, centre.y, half - 3);
}

void DemoCanvas::MoveCursor(int row, int col) {
  DemoGame& game = *CurrentGame();
  const int oldRow = game.GetCursorRow();
  const int oldCol = game.GetCursorCol();
  game.MoveCursor(row, col);
  // The old square is redrawn first to erase the cursor frame there; the new square then gets the
  // cursor drawn on top.
  DrawCell(oldRow, oldCol);
  DrawCell(game.GetCursorRow(), game.GetCursorCol());
  DrawCursor();
  Changed();
}

void DemoCanvas::Changed() { Frame().UpdatePanel(); }
