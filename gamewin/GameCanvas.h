#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/recguard.h>
#include <wx/window.h>

#include <string>
#include <vector>

#include "gamecore/GridLayout.h"
#include "gamewin/CanvasFonts.h"
#include "gamewin/ColourResource.h"
#include "gamewin/TextStamps.h"

class Game;
class GameFrame;
class IniFile;
class wxFrame;
class wxImage;

// The grid view of both programs: rows x cols equal cells inside a
// one-cell margin (see GridLayout), mouse and keys turned into cell and
// outside-the-grid operations, drawing operations, and colour slots that
// the user configures.
//
// Everything is drawn into a back buffer at any time, not only while
// painting; the window's paint handler only copies the buffer to the
// screen. Derived canvases draw through GetDC() and the operations below.
class GameCanvas : public wxWindow {
 public:
  // A canvas at (0, 0) of the frame with colourSlots slots (at least 1).
  // Slot 0, the background of every canvas, starts as "Background" in
  // White; the derived canvas sets its slots with AddColourResource.
  // gridFlags: bit 0 draws only the lines between cells; bit 1 shifts the
  // lines back by half a cell and adds one; both put them through the cell
  // centres. Both programs pass 0.
  GameCanvas(wxFrame* frame, int width, int height, int colourSlots, int gridFlags);

  // Geometry.
  void SetGrid(int rows, int cols, bool squareCells, int extraCols, int extraRows);
  void Relayout();
  // Places the canvas at (0, 0) with that size, lays the grid out again and
  // repaints it.
  void Resize(int width, int height);
  const GridLayout& GetLayout() const { return layout_; }
  int GetRows() const { return layout_.GetRows(); }
  int GetCols() const { return layout_.GetCols(); }
  int GetCellWidth() const { return layout_.GetCellWidth(); }
  int GetCellHeight() const { return layout_.GetCellHeight(); }
  int GetGridWidth() const { return layout_.GetGridWidth(); }
  int GetGridHeight() const { return layout_.GetGridHeight(); }
  // The cell's pixels, its right and bottom edges (the next cell's) left
  // out.
  wxRect CellRect(int row, int col) const;
  // The centre of the cell: ((col + 1) * cellWidth + cellWidth / 2, ...).
  wxPoint CellCentre(int row, int col) const;

  // The game to show (not owned), or nullptr. Base: takes the grid size
  // from the game; does not repaint (the frame does).
  virtual void SetGame(Game* game);
  Game* GetGame() const { return game_; }
  // The frame the canvas belongs to, or nullptr when it is not a GameFrame.
  GameFrame* GetGameFrame() const;

  // The whole picture again: Clear, then Redraw.
  void Repaint();
  // Fills the canvas with the background colour inside a 1-pixel black
  // edge.
  void Clear();
  // Puts what was drawn on the screen now rather than at the next paint.
  void ShowDrawing();
  // Paints what was drawn, and whatever else is invalid, now.
  void Update() override;
  // The picture in the back buffer.
  wxImage Snapshot();

  // Colour slots.
  int GetResourceCount() const { return static_cast<int>(resources_.size()); }
  ColourResource& GetResource(int slot);
  const ColourResource& GetResource(int slot) const;
  // Puts a resource in the slot with its default colour.
  void SetColourResource(int slot, std::string label, std::string key, int defaultColour);
  // The same, then reads its colour from the ini file's section "Colours".
  void AddColourResource(const IniFile& ini, int slot, std::string label, std::string key,
                         int defaultColour);

  // Pens and brushes of the back buffer.
  void UseResource(int slot);     // brush and text background
  void SetPenColour(int colour);  // a ColourNames index; also the text colour
  void SetPenResource(int slot);
  void SetTextColour(const wxColour& colour);
  void SetBrushColour(int colour);
  void SetBrushResource(int slot);

  // Drawing. Lines use the current pen; filled shapes the current brush,
  // outlined with the current pen; a line from a to b covers a but not b.
  // The cell's rectangle, outlined in black (sharing its edges with the
  // grid lines) or not; a slot of -1 keeps the current brush.
  void FillCell(int row, int col, bool outlined, int slot);
  // The cells of one row from col on, count of them, in the current brush
  // without outline; then the edges of every cell of a range (x columns,
  // y rows) in black. Together the picture of FillCell outlined, cell by
  // cell, at far fewer shapes.
  void FillRow(int row, int col, int count);
  void OutlineCells(const wxRect& cells);
  // The margins around the grid in the background colour.
  void ClearMargins();
  void DrawGridLines(int x0, int y0, int rows, int cols, int dx, int dy);
  void DrawGrid();
  void DrawPlus(int x, int y, int r);
  void DrawCross(int x, int y, int r);
  void DrawBox(int x, int y, int r);
  void DrawRoundBox(int x, int y, int w, int h);  // corner radius 0.2 w
  // Text in the current text colour, in the largest font whose capitals
  // fit the box (CanvasFonts): the font follows the box alone, so letters
  // drawn in boxes of one size are drawn alike. The capitals' ink is
  // centred on y; the text is centred on x, or ends at x.
  enum class TextAlign { Centre, Right };
  void DrawFittedText(int x, int y, wxSize box, const wxString& text,
                      TextAlign align = TextAlign::Centre);
  void DrawFittedChar(int x, int y, wxSize box, char character);
  // The font CanvasFonts picks for the box, and text in it with the top of
  // the text's box (not of its ink) at top, centred on x or ending at x:
  // for layouts that place ink by the face's measures.
  const CanvasFonts::Face& FaceForBox(wxSize box, CanvasFonts::Fit fit);
  void DrawFaceText(const CanvasFonts::Face& face, int x, int top, const wxString& text,
                    TextAlign align = TextAlign::Centre);
  // A letter centred in the cell, its capital about two thirds of the cell
  // high, as crossword grids show them.
  void DrawCellLetter(int row, int col, char letter);
  // How many fonts the canvas has made for its text.
  std::size_t FontCount() const { return fonts_.FontCount(); }
  // An arrow with its tip at (x, y) and its shaft running length pixels in
  // the direction (dx, dy).
  void DrawArrow(int x, int y, int length, int dx, int dy);
  void DrawArrowLeft(int x, int y, int length) { DrawArrow(x, y, length, 1, 0); }
  void DrawArrowRight(int x, int y, int length) { DrawArrow(x, y, length, -1, 0); }
  void DrawArrowDown(int x, int y, int length) { DrawArrow(x, y, length, 0, -1); }
  void DrawArrowUp(int x, int y, int length) { DrawArrow(x, y, length, 0, 1); }

  // The back buffer's device context, for the derived canvases' own
  // drawing; what is drawn reaches the screen at the next paint. The
  // device context's bounding box gathers what was drawn, and nothing else
  // may reset it; it counts lines, shapes and text, but not bitmaps nor
  // blits, whose drawer must add their rectangle with CalcBoundingBox.
  wxDC& GetDC();

 protected:
  // Pointer events over a cell (0-based) or elsewhere (pixels); a click is
  // the release of the button. Keys: wx key codes (characters for ordinary
  // keys, WXK_LEFT and friends for the others).
  virtual void OnCellLeftClick(int row, int col);
  virtual void OnCellRightClick(int row, int col);
  virtual void OnCellMotion(int row, int col);
  virtual void OnOutsideLeftClick(int x, int y);
  virtual void OnOutsideRightClick(int x, int y);
  virtual void OnOutsideMotion(int x, int y);
  virtual void OnKey(int keyCode);
  // One cell of the picture; base: nothing.
  virtual void DrawCell(int row, int col);
  // The whole picture over the cleared canvas; base: DrawCell for every
  // cell, row by row.
  virtual void Redraw();

  int GetGridFlags() const { return gridFlags_; }

 private:
  void OnPaintEvent(wxPaintEvent& event);
  void OnSizeEvent(wxSizeEvent& event);
  void OnMouseEvent(wxMouseEvent& event);
  void OnCharEvent(wxKeyEvent& event);
  // Makes the buffer as large as the window; true when it changed.
  bool FitBuffer();
  void SelectBuffer();
  void ReselectBuffer();
  // A line from (x1, y1) up to but not including (x2, y2).
  void Line(int x1, int y1, int x2, int y2);
  // Invalidates what was drawn since the last time, so the next paint
  // copies it to the screen.
  void InvalidateDrawn();

  const int gridFlags_;
  Game* game_ = nullptr;
  GridLayout layout_;
  std::vector<ColourResource> resources_;
  wxBitmap buffer_;
  wxMemoryDC dc_;
  CanvasFonts fonts_;
  TextStamps stamps_;
  // Set while Resize sizes the window: it repaints once, itself.
  wxRecursionGuardFlag resizing_ = 0;
  // Drawn into the buffer and not yet invalidated; InvalidateDrawn is
  // queued.
  bool drawnPending_ = false;
};
