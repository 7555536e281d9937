#pragma once

#include "gamewin/GameCanvas.h"
#include "gamewin/ProgramWindow.h"

class IniFile;
class CrossWord;
class KestrixFrame;

// The crossword's grid view: blocks, open squares, typed and auto-placed
// letters, word-start bars, bypass lines and the cursor. A click moves the
// cursor; a second click on the cursor square opens "Clue Settings" (left
// button, where a word starts) or "Square Settings" (right button, in a
// run); a click outside the grid solves it. Cursor keys move the cursor,
// characters go to the grid. Only the squares a click or key can have
// changed are drawn again.
class KestrixCanvas : public ProgramWindow<GameCanvas, KestrixFrame> {
 public:
  // Colour slots, with their keys in section "Colours".
  enum : int {
    kBackground = 0,
    kBlock = 1,
    kSquare = 2,
    kCursor = 3,
    kAutoPlaced = 4,
    kWordStart = 5,
    kBypass = 6,  // bypass lines, and the letters the user typed
    kSlotCount = 7,
  };

  KestrixCanvas(wxFrame* frame, int width, int height, const IniFile& ini);

  void SetGame(Game* game) override;
  // The whole grid and the cursor, over what is there.
  void Redraw() override;
  void DrawCell(int row, int col) override;
  void DrawCursor(int row, int col);

 protected:
  void OnCellLeftClick(int row, int col) override;
  void OnCellRightClick(int row, int col) override;
  void OnOutsideLeftClick(int x, int y) override;
  void OnKey(int keyCode) override;

 private:
  template <class Dialog>
  void ClickSquare(int row, int col, bool (*takesSettings)(const CrossWord&, int, int));
  void MoveCursor(int row, int col);
  // After a key or click: the panel, then the cursor square (the panel's
  // computation may have placed a letter there) with the cursor.
  void ShowCursorSquare();
  // The squares of a range of cells (x columns, y rows) in passes that set
  // each pen and brush once: fills, word-start bars, bypass lines, typed
  // letters, auto-placed letters. No square's marks reach into another's,
  // so the picture is what drawing square by square gives.
  void DrawSquares(const wxRect& cells);
  void DrawBars(int row, int col);
  // The square's letter in its colour: auto-placed or typed.
  void DrawLetter(int row, int col);
  void DrawBypassLines(int row, int col);
};
