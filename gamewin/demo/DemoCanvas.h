#pragma once

#include "gamewin/GameCanvas.h"
#include "gamewin/ProgramWindow.h"

class DemoFrame;
class IniFile;

// The demonstration's grid view: squares, letters and the cursor; a click
// moves the cursor, letters are typed at it, the cursor keys move it.
class DemoCanvas : public ProgramWindow<GameCanvas, DemoFrame> {
 public:
  // Colour slots, with their keys in section "Colours".
  enum : int { kBackground = 0, kSquare = 1, kLetter = 2, kCursor = 3, kSlotCount = 4 };

  DemoCanvas(wxFrame* frame, int width, int height, const IniFile& ini);

  void SetGame(Game* game) override;

 protected:
  void OnCellLeftClick(int row, int col) override;
  void OnOutsideLeftClick(int x, int y) override;
  void OnKey(int keyCode) override;
  void DrawCell(int row, int col) override;
  void Redraw() override;

 private:
  void DrawCursor();
  // Redraws the two squares and tells the frame.
  void MoveCursor(int row, int col);
  void Changed();
};
