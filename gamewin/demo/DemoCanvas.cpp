#include "gamewin/demo/DemoCanvas.h"

#include <wx/defs.h>

#include <cctype>

#include "gamewin/ColourNames.h"
#include "gamewin/demo/DemoFrame.h"
#include "gamewin/demo/DemoGame.h"

DemoCanvas::DemoCanvas(wxFrame* frame, int width, int height, const IniFile& ini)
    : GameCanvas(frame, width, height, kSlotCount, 0) {
  AddColourResource(ini, kBackground, "Background", "CanvasBackground", kWhite);
  AddColourResource(ini, kSquare, "Normal Square", "NormalSquare", 5);
  AddColourResource(ini, kLetter, "Letter", "Letter", 1);
  AddColourResource(ini, kCursor, "Cursor", "Cursor", 13);
}

void DemoCanvas::SetGame(Game* game) {
  game_ = dynamic_cast<DemoGame*>(game);
  GameCanvas::SetGame(game);
  Changed();
}

void DemoCanvas::OnCellLeftClick(int row, int col) {
  if (game_ != nullptr) MoveCursor(row, col);
}

void DemoCanvas::OnOutsideLeftClick(int, int) {
  if (auto* frame = dynamic_cast<DemoFrame*>(GetParent())) frame->ShowStatus("Click a square");
}

void DemoCanvas::OnKey(int keyCode) {
  if (game_ == nullptr) return;
  const int row = game_->GetCursorRow();
  const int col = game_->GetCursorCol();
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
    case ' ':
    case WXK_DELETE:
    case WXK_BACK:
      game_->SetLetter(row, col, ' ');
      DrawCell(row, col);
      DrawCursor();
      Changed();
      return;
    default:
      break;
  }
  if (keyCode < 128 && std::isalpha(keyCode)) {
    game_->SetLetter(row, col, static_cast<char>(std::toupper(keyCode)));
    MoveCursor(row, col + 1);
  }
}

void DemoCanvas::DrawCell(int row, int col) {
  FillCell(row, col, true, kSquare);
  if (game_ == nullptr) return;
  const char letter = game_->GetLetter(row, col);
  if (letter == ' ') return;
  SetPenResource(kLetter);
  const wxPoint centre = CellCentre(row, col);
  DrawFittedChar(centre.x, centre.y, GetCellWidth() * 3 / 4, letter);
}

void DemoCanvas::Redraw() {
  if (game_ == nullptr) return;
  GameCanvas::Redraw();
  DrawCursor();
}

void DemoCanvas::DrawCursor() {
  const wxPoint centre = CellCentre(game_->GetCursorRow(), game_->GetCursorCol());
  SetPenResource(kCursor);
  const int half = GetCellWidth() / 2;
  DrawBox(centre.x, centre.y, half - 2);
  DrawBox(centre.x, centre.y, half - 3);
}

void DemoCanvas::MoveCursor(int row, int col) {
  const int oldRow = game_->GetCursorRow();
  const int oldCol = game_->GetCursorCol();
  game_->MoveCursor(row, col);
  DrawCell(oldRow, oldCol);
  DrawCell(game_->GetCursorRow(), game_->GetCursorCol());
  DrawCursor();
  Changed();
}

void DemoCanvas::Changed() {
  if (auto* frame = dynamic_cast<DemoFrame*>(GetParent())) frame->UpdatePanel();
}
