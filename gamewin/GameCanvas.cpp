/*
 * Draws a game board into an off-screen bitmap and copies it to the window on paint. Every drawing
 * call fetches the memory device context through GetDC, which queues InvalidateDrawn. The area
 * touched since the last invalidation is then refreshed as one rectangle, and the paint handler
 * blits only the damaged parts. layout_ maps rows and columns to pixels; SetGrid, Relayout and
 * size changes recompute it. Subclasses override DrawCell and the click, motion and key hooks,
 * which the mouse and char handlers call with cell or pixel coordinates. Colour slots hold
 * ColourResource entries, and slot 0 is the background.
 */
#include "gamewin/GameCanvas.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>

#include "gamecore/Game.h"
#include "gamewin/ColourNames.h"
#include "gamewin/DrawingTools.h"
#include "gamewin/GameFrame.h"
#include "gamewin/IniFile.h"

namespace {

const wxPen& SolidPen(int colour) {
  return *wxThePenList->FindOrCreatePen(NamedColour(colour), 1, wxPENSTYLE_SOLID);
}

}  // namespace

GameCanvas::GameCanvas(wxFrame* frame, int width, int height, int colourSlots, int gridFlags)
    : gridFlags_(gridFlags), resources_(static_cast<std::size_t>(std::max(colourSlots, 1))) {
  // The paint handler fills every damaged rectangle from the buffer, so the system need not erase
  // the background first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // wxWANTS_CHARS passes keys such as Tab and the arrows to OnCharEvent instead of using them for
  // navigation.
  Create(frame, wxID_ANY, wxPoint(0, 0), wxSize(width, height), wxWANTS_CHARS | wxBORDER_NONE,
         "canvas");
  resources_[0] = ColourResource("Background", "background", kWhite);
  // The buffer is sized before Relayout and Clear, since Clear draws into it.
  FitBuffer();
  Relayout();
  Clear();

  Bind(wxEVT_PAINT, &GameCanvas::OnPaintEvent, this);
  Bind(wxEVT_SIZE, &GameCanvas::OnSizeEvent, this);
  Bind(wxEVT_CHAR, &GameCanvas::OnCharEvent, this);
  for (const wxEventTypeTag<wxMouseEvent>& type :
       {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
        wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION}) {
    Bind(type, &GameCanvas::OnMouseEvent, this);
  }
}

void GameCanvas::SetGrid(int rows, int cols, bool squareCells, int extraCols, int extraRows) {
  const wxSize size = GetSize();
  layout_.Set(rows, cols, squareCells, extraCols, extraRows, size.x, size.y);
}

// Keeps the grid's counts and flags, and recomputes only what depends on the window's current
// size.
void GameCanvas::Relayout() {
  SetGrid(layout_.GetRows(), layout_.GetCols(), layout_.HasSquareCells(), layout_.GetExtraCols(),
          layout_.GetExtraRows());
}

void GameCanvas::Resize(int width, int height) {
  {
    // The picture is drawn once, below, not also by the size event.
    const wxRecursionGuard resizing(resizing_);
    SetSize(0, 0, width, height);
  }
  FitBuffer();
  Relayout();
  Repaint();
}

wxRect GameCanvas::CellRect(int row, int col) const {
  return {layout_.CellLeft(col), layout_.CellTop(row), layout_.GetCellWidth(),
          layout_.GetCellHeight()};
}

wxPoint GameCanvas::CellCentre(int row, int col) const {
  return {layout_.CellCentreX(col), layout_.CellCentreY(row)};
}

GameFrame* GameCanvas::GetGameFrame() const { return dynamic_cast<GameFrame*>(GetParent()); }

void GameCanvas::SetGame(Game* game) {
  game_ = game;
  if (game == nullptr) return;
  // Only the row and column counts come from the game; the square-cell setting and the extra rows
  // and columns stay as they were.
  SetGrid(game->GetRows(), game->GetCols(), layout_.HasSquareCells(), layout_.GetExtraCols(),
          layout_.GetExtraRows());
}

void GameCanvas::Repaint() {
  Clear();
  Redraw();
}

// Fills the whole buffer with the background brush, outlined by a black one-pixel pen.
void GameCanvas::Clear() {
  UseResource(0);
  SelectPen(GetDC(), SolidPen(kBlack));
  const wxSize size = buffer_.GetSize();
  GetDC().DrawRectangle(0, 0, size.x, size.y);
}

void GameCanvas::ShowDrawing() { Update(); }

// Invalidates what was drawn so far first, so wxWindow::Update paints it at once instead of at the
// next idle time.
void GameCanvas::Update() {
  InvalidateDrawn();
  wxWindow::Update();
}

// Reselecting first makes the image include all drawing so far; see ReselectBuffer.
wxImage GameCanvas::Snapshot() {
  ReselectBuffer();
  return buffer_.ConvertToImage();
}

ColourResource& GameCanvas::GetResource(int slot) {
  // An out-of-range slot asserts in debug builds and otherwise uses the nearest slot: with 4
  // slots, slot 7 gives slot 3 and -1 gives slot 0.
  wxASSERT(slot >= 0 && slot < GetResourceCount());
  return resources_[static_cast<std::size_t>(std::clamp(slot, 0, GetResourceCount() - 1))];
}

const ColourResource& GameCanvas::GetResource(int slot) const {
  wxASSERT(slot >= 0 && slot < GetResourceCount());
  return resources_[static_cast<std::size_t>(std::clamp(slot, 0, GetResourceCount() - 1))];
}

void GameCanvas::SetColourResource(int slot, std::string label, std::string key,
                                   int defaultColour) {
  GetResource(slot) = ColourResource(std::move(label), std::move(key), defaultColour);
}

void GameCanvas::AddColourResource(const IniFile& ini, int slot, std::string label, std::string key,
                                   int defaultColour) {
  SetColourResource(slot, std::move(label), std::move(key), defaultColour);
  GetResource(slot).Load(ini);
}

void GameCanvas::UseResource(int slot) { GetResource(slot).UseAsBrush(GetDC()); }

void GameCanvas::SetPenColour(int colour) {
  SelectPen(GetDC(), SolidPen(colour));
  SetTextColour(NamedColour(colour));
}

void GameCanvas::SetTextColour(const wxColour& colour) { SelectTextForeground(GetDC(), colour); }

void GameCanvas::SetPenResource(int slot) { SetPenColour(GetResource(slot).GetColour()); }

void GameCanvas::SetBrushColour(int colour) {
  SelectBrush(GetDC(), *wxTheBrushList->FindOrCreateBrush(NamedColour(colour), wxBRUSHSTYLE_SOLID));
}

void GameCanvas::SetBrushResource(int slot) { SetBrushColour(GetResource(slot).GetColour()); }

void GameCanvas::FillCell(int row, int col, bool outlined, int slot) {
  // A negative slot keeps whatever brush is already selected.
  if (slot >= 0) UseResource(slot);
  wxDC& dc = GetDC();
  SelectPen(dc, outlined ? SolidPen(kBlack) : *wxTRANSPARENT_PEN);
  // One pixel more each way: the outline shares its edges with the next cells'.
  const wxRect cell = CellRect(row, col);
  dc.DrawRectangle(cell.x, cell.y, cell.width + 1, cell.height + 1);
}

void GameCanvas::FillRow(int row, int col, int count) {
  wxDC& dc = GetDC();
  SelectPen(dc, *wxTRANSPARENT_PEN);
  const wxRect first = CellRect(row, col);
  // One rectangle covers count cells. For cells 20 wide, 3 cells span 61 pixels, including the
  // edge shared with the next cell.
  dc.DrawRectangle(first.x, first.y, count * first.width + 1, first.height + 1);
}

// cells is in cell units: x and y are the first column and row, and width and height are the
// numbers of columns and rows. Each line is one pixel longer because Line leaves out its end
// point.
void GameCanvas::OutlineCells(const wxRect& cells) {
  const int cw = layout_.GetCellWidth();
  const int ch = layout_.GetCellHeight();
  const wxPoint origin = CellRect(cells.y, cells.x).GetTopLeft();
  SelectPen(GetDC(), SolidPen(kBlack));
  for (int i = 0; i <= cells.height; ++i) {
    Line(origin.x, origin.y + i * ch, origin.x + cells.width * cw + 1, origin.y + i * ch);
  }
  for (int j = 0; j <= cells.width; ++j) {
    Line(origin.x + j * cw, origin.y, origin.x + j * cw, origin.y + cells.height * ch + 1);
  }
}

void GameCanvas::ClearMargins() {
  UseResource(0);
  wxDC& dc = GetDC();
  SelectPen(dc, *wxTRANSPARENT_PEN);
  const wxSize size = GetSize();
  const int w = size.x;
  const int h = size.y;
  const int cw = layout_.GetCellWidth();
  const int ch = layout_.GetCellHeight();
  // The grid starts one cell in from the top-left (DrawGrid draws from cw, ch), so the top and
  // left margins are one cell deep. The right and bottom margins start at (cols+2) and (rows+2)
  // cells. The 1-pixel inset spares the border that Clear drew.
  const int right = (layout_.GetCols() + 2) * cw;
  const int bottom = (layout_.GetRows() + 2) * ch;
  const wxRect margins[] = {{1, 1, w - 2, ch - 2},
                            {1, 1, cw - 2, h - 2},
                            {1, bottom + 1, w - 2, h - 2 - bottom},
                            {right + 1, 1, w - 2 - right, h - 2}};
  for (const wxRect& margin : margins) {
    // A margin is skipped when the window leaves it no room, for example when the grid reaches the
    // window's right edge and the width comes out zero or negative.
    if (margin.width > 0 && margin.height > 0) dc.DrawRectangle(margin);
  }
}

void GameCanvas::DrawGridLines(int x0, int y0, int rows, int cols, int dx, int dy) {
  const bool betweenOnly = (gridFlags_ & 1) != 0;
  const bool shifted = (gridFlags_ & 2) != 0;
  int first = 0;
  if (shifted && !betweenOnly) {
    x0 -= dx / 2;
    y0 -= dy / 2;
    ++rows;
    ++cols;
  } else if (shifted) {
    x0 += dx / 2;
    y0 += dy / 2;
    --rows;
    --cols;
  } else if (betweenOnly) {
    first = 1;
  }
  wxDC& dc = GetDC();
  SelectPen(dc, SolidPen(kBlack));
  if (!betweenOnly || shifted) dc.DrawRectangle(x0, y0, cols * dx + 1, rows * dy + 1);
  for (int i = first; i < rows; ++i) Line(x0, y0 + i * dy, x0 + cols * dx, y0 + i * dy);
  for (int j = first; j < cols; ++j) Line(x0 + j * dx, y0, x0 + j * dx, y0 + rows * dy);
}

void GameCanvas::DrawGrid() {
  const int cw = layout_.GetCellWidth();
  const int ch = layout_.GetCellHeight();
  DrawGridLines(cw, ch, layout_.GetRows(), layout_.GetCols(), cw, ch);
}

// Line leaves out its end point; the +1 lets each arm reach r pixels on both sides of the centre.
void GameCanvas::DrawPlus(int x, int y, int r) {
  Line(x - r, y, x + r + 1, y);
  Line(x, y - r, x, y + r + 1);
}

void GameCanvas::DrawCross(int x, int y, int r) {
  // The far ends carry +1 for the same reason, since 45-degree lines are trimmed by Line as well.
  Line(x - r, y - r, x + r + 1, y + r + 1);
  Line(x - r, y + r + 1, x + r + 1, y - r);
}

void GameCanvas::DrawBox(int x, int y, int r) {
  Line(x - r, y - r, x + r, y - r);
  Line(x - r, y + r, x + r, y + r);
  Line(x - r, y + r, x - r, y - r);
  Line(x + r, y + r, x + r, y - r);
}

void GameCanvas::DrawRoundBox(int x, int y, int w, int h) {
  // The corner radius is a fifth of the width, for example 10 for a box 50 wide.
  GetDC().DrawRoundedRectangle(x, y, w, h, 0.2 * w);
}

void GameCanvas::DrawFittedText(int x, int y, wxSize box, const wxString& text, TextAlign align) {
  const CanvasFonts::Face& face = FaceForBox(box, CanvasFonts::Fit::Capitals);
  // y is where the capitals' middle should fall: the top is placed capTop plus half of capHeight
  // above it.
  DrawFaceText(face, x, y - face.capTop - face.capHeight / 2, text, align);
}

const CanvasFonts::Face& GameCanvas::FaceForBox(wxSize box, CanvasFonts::Fit fit) {
  // A box is at least 1x1, so a cell shrunk to nothing still gets a face.
  return fonts_.ForBox(wxSize(std::max(box.x, 1), std::max(box.y, 1)), fit);
}

void GameCanvas::DrawFaceText(const CanvasFonts::Face& face, int x, int top, const wxString& text,
                              TextAlign align) {
  wxDC& dc = GetDC();
  // Any alignment other than Centre puts x at the text's right end.
  const auto leftOf = [x, align](int width) {
    return align == TextAlign::Centre ? x - width / 2 : x - width;
  };
  // Letters are smoothed, which small ones need to read well, while lines
  // stay pixel-exact: the stamps carry their own smoothing.
  if (wxGraphicsContext* context = dc_.GetGraphicsContext()) {
    // The stamp is looked up for this face, text and the current text colour, so a change of
    // SetTextColour gives a different stamp.
    const TextStamps::Stamp& stamp = stamps_.Find(face, text, dc.GetTextForeground());
    const wxRect drawn = TextStamps::Draw(*context, stamp, leftOf(stamp.width), top);
    // Drawn past the device context: its bounding box is told.
    dc.CalcBoundingBox(drawn.x, drawn.y);
    dc.CalcBoundingBox(drawn.GetRight() + 1, drawn.GetBottom() + 1);
    return;
  }
  SelectFont(dc, face.font);
  dc.DrawText(text, leftOf(dc.GetTextExtent(text).x), top);
}

void GameCanvas::DrawFittedChar(int x, int y, wxSize box, char character) {
  // The char goes through unsigned char, so a byte above 127 becomes code point 128 to 255 rather
  // than a negative value.
  DrawFittedText(x, y, box, wxString(wxUniChar(static_cast<unsigned char>(character))));
}

void GameCanvas::DrawCellLetter(int row, int col, char letter) {
  // The box is 90% of the cell's width and 65% of its height: a 40x40 cell gives 36x26.
  const int w = layout_.GetCellWidth();
  const int h = layout_.GetCellHeight();
  // W, the widest capital, leaves the grid lines clear.
  DrawFittedChar(layout_.CellCentreX(col), layout_.CellCentreY(row), {9 * w / 10, 13 * h / 20},
                 letter);
}

// The head sits at (x, y), with barbs ArrowHeadSize(length) pixels along each axis. The shaft runs
// length pixels from there towards (dx, dy), so the arrow points against that direction. Exactly
// one of dx and dy should be nonzero.
void GameCanvas::DrawArrow(int x, int y, int length, int dx, int dy) {
  const int k = ArrowHeadSize(length);
  Line(x, y, x + dx * length, y + dy * length);
  if (dx != 0) {
    Line(x, y, x + dx * k, y + k);
    Line(x, y, x + dx * k, y - k);
  } else {
    Line(x, y, x - k, y + dy * k);
    Line(x, y, x + k, y + dy * k);
  }
}

wxDC& GameCanvas::GetDC() {
  // The drawing that follows is invalidated as one rectangle once the
  // handler that draws returns, or at Update.
  if (!drawnPending_) {
    // Only the first draw call after an invalidation queues InvalidateDrawn; later calls find the
    // flag already set.
    drawnPending_ = true;
    CallAfter(&GameCanvas::InvalidateDrawn);
  }
  return dc_;
}

void GameCanvas::InvalidateDrawn() {
  if (!drawnPending_) return;
  drawnPending_ = false;
  // An empty box reads as the single pixel (0, 0), which only Clear draws,
  // over the whole canvas.
  wxRect drawn(wxPoint(dc_.MinX(), dc_.MinY()), wxPoint(dc_.MaxX(), dc_.MaxY()));
  // The bounding box is reset so that the next batch of drawing starts from an empty box.
  dc_.ResetBoundingBox();
  if (drawn.GetSize() == wxSize(1, 1) && drawn.GetPosition() == wxPoint(0, 0)) return;
  // One pixel more each way: smoothed text and the device's own rounding.
  RefreshRect(drawn.Inflate(1), false);
}

// These hooks do nothing here, and a subclass overrides the ones it needs. On a bare GameCanvas,
// Redraw therefore leaves only the background.
void GameCanvas::OnCellLeftClick(int, int) {}
void GameCanvas::OnCellRightClick(int, int) {}
void GameCanvas::OnCellMotion(int, int) {}
void GameCanvas::OnOutsideLeftClick(int, int) {}
void GameCanvas::OnOutsideRightClick(int, int) {}
void GameCanvas::OnOutsideMotion(int, int) {}
void GameCanvas::OnKey(int) {}
void GameCanvas::DrawCell(int, int) {}

// Draws cells over whatever the buffer holds; Repaint clears the buffer first.
void GameCanvas::Redraw() {
  for (int row = 0; row < layout_.GetRows(); ++row) {
    for (int col = 0; col < layout_.GetCols(); ++col) DrawCell(row, col);
  }
}

void GameCanvas::OnPaintEvent(wxPaintEvent&) {
  wxPaintDC dc(this);
  ReselectBuffer();
  for (wxRegionIterator damaged(GetUpdateRegion()); damaged; ++damaged) {
    // Each damaged rectangle is cut to the buffer, so the blit never reads outside the bitmap.
    const wxRect rect = damaged.GetRect().Intersect(wxRect(buffer_.GetSize()));
    if (!rect.IsEmpty()) dc.Blit(rect.GetPosition(), rect.GetSize(), &dc_, rect.GetPosition());
  }
}

void GameCanvas::OnSizeEvent(wxSizeEvent&) {
  // FitBuffer returns false when the size is unchanged, so a size event that changes nothing
  // redraws nothing.
  if (resizing_ != 0 || !FitBuffer()) return;
  Relayout();
  Repaint();
}

void GameCanvas::OnMouseEvent(wxMouseEvent& event) {
  // Any button event, whether press, release or double-click, takes the focus, so the canvas gets
  // the keys that follow.
  if (event.IsButton()) SetFocus();
  const wxPoint pos = event.GetPosition();
  const bool motion = event.GetEventType() == wxEVT_MOTION;
  // Clicks act on release. Middle-button events and presses reach no hook.
  const bool leftClick = event.LeftUp();
  const bool rightClick = event.RightUp();
  const int row = layout_.RowAt(pos.y);
  const int col = layout_.ColAt(pos.x);
  // A point that IsCell rejects goes to the Outside hooks with pixel coordinates instead of a row
  // and column.
  if (layout_.IsCell(row, col)) {
    if (motion) {
      OnCellMotion(row, col);
    } else if (leftClick) {
      OnCellLeftClick(row, col);
    } else if (rightClick) {
      OnCellRightClick(row, col);
    }
  } else if (motion) {
    OnOutsideMotion(pos.x, pos.y);
  } else if (leftClick) {
    OnOutsideLeftClick(pos.x, pos.y);
  } else if (rightClick) {
    OnOutsideRightClick(pos.x, pos.y);
  }
  InvalidateDrawn();
}

void GameCanvas::OnCharEvent(wxKeyEvent& event) {
  const int code = event.GetKeyCode();
  // When GetKeyCode gives WXK_NONE, the key's Unicode character is passed instead.
  OnKey(code != WXK_NONE ? code : static_cast<int>(event.GetUnicodeKey()));
  // Shown at the coming paint, without waiting for the queued call.
  InvalidateDrawn();
}

bool GameCanvas::FitBuffer() {
  const wxSize size = GetSize();
  // The bitmap is at least 1x1, because a window can report a zero size and a zero-sized bitmap
  // cannot be made.
  const wxSize wanted(std::max(size.x, 1), std::max(size.y, 1));
  if (buffer_.IsOk() && buffer_.GetSize() == wanted) return false;
  // The old bitmap is released from the device context before it is replaced.
  dc_.SelectObject(wxNullBitmap);
  buffer_ = wxBitmap(wanted);
  SelectBuffer();
  return true;
}

void GameCanvas::SelectBuffer() {
  dc_.SelectObject(buffer_);
  // Pixel-exact lines and edges, as the grid geometry counts them.
  if (wxGraphicsContext* context = dc_.GetGraphicsContext()) {
    context->SetAntialiasMode(wxANTIALIAS_NONE);
  }
}

void GameCanvas::ReselectBuffer() {
  // wxGTK keeps the pixels of a bitmap once they are read and misses later
  // drawing; selecting the bitmap again drops that copy.
  dc_.SelectObject(wxNullBitmap);
  SelectBuffer();
}

void GameCanvas::Line(int x1, int y1, int x2, int y2) {
  wxDC& dc = GetDC();
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  // Lines that are neither axis-aligned nor at 45 degrees are drawn as given. Only lines whose end
  // can be stepped back by whole pixels are trimmed.
  if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) {
    dc.DrawLine(x1, y1, x2, y2);
    return;
  }
  // The device draws both ends; the end point is not part of the line.
  const int endX = x2 - (dx > 0) + (dx < 0);
  const int endY = y2 - (dy > 0) + (dy < 0);
  // For example, Line(5, 5, 6, 5) trims to (5, 5) and draws that single point, while Line(5, 5, 5,
  // 5) draws nothing.
  if (endX == x1 && endY == y1) {
    if (dx != 0 || dy != 0) dc.DrawPoint(x1, y1);
    return;
  }
  dc.DrawLine(x1, y1, endX, endY);
}
