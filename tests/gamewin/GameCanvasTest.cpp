#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gamewin/ColourNames.h"
#include "tests/gamewin/FrameFixture.h"
#include "tests/gamewin/Screenshot.h"

namespace {

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& rgb) {
  return out << "(" << rgb.red << ", " << rgb.green << ", " << rgb.blue << ")";
}

Rgb PixelAt(const wxImage& image, int x, int y) {
  return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

Rgb RgbOf(int colour) {
  const wxColour c = NamedColour(colour);
  return {c.Red(), c.Green(), c.Blue()};
}

const Rgb kBlackRgb{0, 0, 0};
const Rgb kWhiteRgb{255, 255, 255};

// A canvas of its own size in the frame, with a game-less 15 x 15 grid.
class GameCanvasTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    canvas_ = frame_->GetTestCanvas();
    frame_->SetClientSize(700, 500);
    PumpEvents(20);
    canvas_->Resize(433, 473);
    canvas_->SetGrid(15, 15, true, 0, 1);
    canvas_->events.clear();
  }

  void Mouse(wxEventType type, int x, int y, bool leftDown = false) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = leftDown;
    event.SetEventObject(canvas_);
    canvas_->ProcessWindowEvent(event);
  }

  void Char(int keyCode) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = keyCode;
    event.SetEventObject(canvas_);
    canvas_->ProcessWindowEvent(event);
  }

  TestCanvas* canvas_ = nullptr;
};

}  // namespace

TEST_F(GameCanvasTest, GridIsLaidOutOverTheCanvas) {
  EXPECT_EQ(canvas_->GetName(), "canvas");
  EXPECT_EQ(canvas_->GetCellWidth(), 25);
  EXPECT_EQ(canvas_->GetCellHeight(), 25);
  EXPECT_EQ(canvas_->GetGridWidth(), 375);
  EXPECT_EQ(canvas_->CellCentre(0, 14), wxPoint(387, 37));
  canvas_->SetGrid(15, 15, false, 0, 1);
  EXPECT_EQ(canvas_->GetCellWidth(), 25);
  EXPECT_EQ(canvas_->GetCellHeight(), 26);
  TestGame game(7, 9);
  canvas_->SetGame(&game);
  EXPECT_EQ(canvas_->GetRows(), 7);
  EXPECT_EQ(canvas_->GetCols(), 9);
  canvas_->SetGame(nullptr);
  EXPECT_EQ(canvas_->GetRows(), 7);  // without a game the grid stays
}

// A click is the release; a press only takes the focus; margins are
// outside, never column -1.
TEST_F(GameCanvasTest, MouseEventsReachCellOrOutsideOperations) {
  Mouse(wxEVT_LEFT_DOWN, 30, 30, true);
  Mouse(wxEVT_LEFT_UP, 30, 30);
  Mouse(wxEVT_LEFT_UP, 24, 30);  // left margin
  Mouse(wxEVT_RIGHT_UP, 399, 399);
  Mouse(wxEVT_RIGHT_UP, 100, 410);  // the row below the grid
  Mouse(wxEVT_MOTION, 60, 30);
  Mouse(wxEVT_MOTION, 80, 30, true);  // dragging
  Mouse(wxEVT_MOTION, 5, 5);
  Mouse(wxEVT_LEFT_DCLICK, 30, 30);
  Mouse(wxEVT_MIDDLE_UP, 30, 30);
  EXPECT_EQ(canvas_->events,
            (std::vector<std::string>{"cell left 0 0", "outside left 24 30", "cell right 14 14",
                                      "outside right 100 410", "cell motion 0 1", "cell motion 0 2",
                                      "outside motion 5 5"}));
  EXPECT_TRUE(PumpUntil([this] { return canvas_->HasFocus(); }));
}

TEST_F(GameCanvasTest, KeysReachOnKeyWithWxCodes) {
  Char('a');
  Char(WXK_LEFT);
  Char(WXK_PAGEDOWN);
  EXPECT_EQ(canvas_->events, (std::vector<std::string>{"key 97", "key " + std::to_string(WXK_LEFT),
                                                       "key " + std::to_string(WXK_PAGEDOWN)}));
}

// The colour names must give the colours the settings files mean.
TEST_F(GameCanvasTest, ColourNamesFindTheirColours) {
  const Rgb expected[kColourCount] = {
      {0, 0, 0},     {0, 0, 255},     {159, 95, 159},  {255, 127, 0},   {66, 66, 111},
      {0, 255, 255}, {128, 128, 128}, {0, 255, 0},     {192, 192, 192}, {255, 0, 255},
      {127, 0, 255}, {127, 255, 0},   {255, 0, 127},   {255, 0, 0},     {111, 66, 66},
      {0, 127, 255}, {0, 255, 127},   {255, 255, 255}, {255, 255, 0}};
  for (int i = 0; i < kColourCount; ++i) {
    SCOPED_TRACE(ColourNames[static_cast<std::size_t>(i)]);
    EXPECT_EQ(RgbOf(i), expected[i]);
  }
}

TEST_F(GameCanvasTest, ClearFillsTheBackgroundInsideABlackEdge) {
  canvas_->GetResource(0).SetColour(18);
  canvas_->Clear();
  const wxImage image = canvas_->Snapshot();
  EXPECT_EQ(PixelAt(image, 0, 0), kBlackRgb);
  EXPECT_EQ(PixelAt(image, 432, 472), kBlackRgb);
  EXPECT_EQ(PixelAt(image, 1, 1), RgbOf(18));
  EXPECT_EQ(PixelAt(image, 200, 300), RgbOf(18));
}

// Cells, grid lines and marks land on exact pixels.
TEST_F(GameCanvasTest, CellsAndGridLinesArePixelExact) {
  canvas_->Repaint();
  canvas_->UseResource(1);
  canvas_->DrawGrid();
  canvas_->FillCell(2, 3, false, 2);  // x 100..124, y 75..99
  const wxImage image = canvas_->Snapshot();
  EXPECT_EQ(PixelAt(image, 25, 25), kBlackRgb);    // grid corner
  EXPECT_EQ(PixelAt(image, 400, 400), kBlackRgb);  // far corner
  EXPECT_EQ(PixelAt(image, 50, 60), kBlackRgb);    // a line between columns
  EXPECT_EQ(PixelAt(image, 26, 26), RgbOf(5));     // inside a cell
  EXPECT_EQ(PixelAt(image, 24, 24), kWhiteRgb);    // the margin
  EXPECT_EQ(PixelAt(image, 401, 401), kWhiteRgb);
  EXPECT_EQ(PixelAt(image, 100, 75), RgbOf(7));
  EXPECT_EQ(PixelAt(image, 125, 100), RgbOf(7));  // the fill covers the cell's far edge
  EXPECT_EQ(PixelAt(image, 126, 101), RgbOf(5));

  canvas_->FillCell(4, 4, true, 2);  // outlined: edges on the grid lines
  const wxImage outlined = canvas_->Snapshot();
  EXPECT_EQ(PixelAt(outlined, 125, 125), kBlackRgb);
  EXPECT_EQ(PixelAt(outlined, 150, 150), kBlackRgb);
  EXPECT_EQ(PixelAt(outlined, 137, 137), RgbOf(7));
}

TEST_F(GameCanvasTest, MarksAndArrowsCoverTheirEnds) {
  canvas_->Clear();
  canvas_->SetPenColour(13);
  canvas_->DrawPlus(100, 100, 5);
  canvas_->DrawBox(200, 100, 5);
  canvas_->DrawArrowLeft(300, 100, 40);  // tip at 300, shaft to 340, head 8
  const wxImage image = canvas_->Snapshot();
  const Rgb red = RgbOf(13);
  EXPECT_EQ(PixelAt(image, 95, 100), red);
  EXPECT_EQ(PixelAt(image, 105, 100), red);  // the line runs to x + r + 1, not onto it
  EXPECT_EQ(PixelAt(image, 106, 100), kWhiteRgb);
  EXPECT_EQ(PixelAt(image, 100, 105), red);
  EXPECT_EQ(PixelAt(image, 195, 95), red);
  EXPECT_EQ(PixelAt(image, 205, 103), red);
  EXPECT_EQ(PixelAt(image, 200, 100), kWhiteRgb);
  EXPECT_EQ(PixelAt(image, 300, 100), red);
  EXPECT_EQ(PixelAt(image, 339, 100), red);
  EXPECT_EQ(PixelAt(image, 304, 104), red);  // a head stroke
}

namespace {

// The ink of what is drawn in black less than radius pixels across and
// down from (x, y).
wxRect InkAround(const wxImage& image, int x, int y, int radius) {
  int left = 1000, right = -1, top = 1000, bottom = -1;
  for (int row = y - radius + 1; row < y + radius; ++row) {
    for (int col = x - radius + 1; col < x + radius; ++col) {
      if (image.GetRed(col, row) >= 128) continue;
      left = std::min(left, col);
      right = std::max(right, col);
      top = std::min(top, row);
      bottom = std::max(bottom, row);
    }
  }
  return {wxPoint(left, top), wxPoint(right, bottom)};
}

}  // namespace

// Fitted text must stay inside its box, fill it, and be centred.
TEST_F(GameCanvasTest, FittedTextFillsButStaysInItsBox) {
  for (const wxSize box : {wxSize(12, 12), wxSize(30, 30), wxSize(40, 20)}) {
    SCOPED_TRACE(testing::Message() << box.x << " x " << box.y);
    wxRect inks[2];
    for (const int i : {0, 1}) {
      SCOPED_TRACE(i);
      canvas_->Clear();
      canvas_->SetPenColour(0);
      canvas_->DrawFittedChar(200, 200, box, "WH"[i]);
      const wxRect ink = InkAround(canvas_->Snapshot(), 200, 200, 50);
      ASSERT_GT(ink.width, 0);
      EXPECT_LE(ink.width, box.x);
      EXPECT_LE(ink.height, box.y);
      EXPECT_NEAR(ink.x + ink.width / 2.0, 200, 2);
      EXPECT_NEAR(ink.y + ink.height / 2.0, 200, 1.5);  // the capital, not its line box
      inks[i] = ink;
    }
    // The widest capital fills the width, or a capital the height.
    EXPECT_TRUE(inks[0].width * 5 >= box.x * 4 || inks[1].height * 5 >= box.y * 4)
        << inks[0].width << " " << inks[1].height;
  }
}

// Fault: the font was chosen letter by letter, so a narrow letter was drawn
// larger than its neighbours. One box size gives every capital one height.
TEST_F(GameCanvasTest, EveryLetterOfOneBoxSizeHasOneHeight) {
  canvas_->Clear();
  canvas_->SetPenColour(0);
  const std::string letters = "IWHMNODS";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    canvas_->DrawFittedChar(50 + 45 * static_cast<int>(i), 200, {20, 20}, letters[i]);
  }
  const wxImage image = canvas_->Snapshot();
  const int height = InkAround(image, 50, 200, 20).height;
  EXPECT_GE(height, 12);
  for (std::size_t i = 1; i < letters.size(); ++i) {
    SCOPED_TRACE(letters[i]);
    const wxRect ink = InkAround(image, 50 + 45 * static_cast<int>(i), 200, 20);
    // O and S overshoot the flat capitals by a pixel at each end.
    EXPECT_NEAR(ink.height, height, letters[i] == 'O' || letters[i] == 'S' ? 2 : 0);
  }
}

// Letters in cells fill them as crossword grids do: a capital about two
// thirds of the cell high, centred in it.
TEST_F(GameCanvasTest, CellLettersFillTwoThirdsOfTheCell) {
  for (const int cellSize : {12, 16, 25, 40}) {
    SCOPED_TRACE(cellSize);
    canvas_->Resize(cellSize * 17, cellSize * 18);
    canvas_->SetGrid(15, 15, true, 0, 1);
    ASSERT_EQ(canvas_->GetCellHeight(), cellSize);
    canvas_->Clear();
    canvas_->SetPenColour(0);
    canvas_->DrawCellLetter(2, 3, 'H');
    const wxPoint centre = canvas_->CellCentre(2, 3);
    const wxRect ink = InkAround(canvas_->Snapshot(), centre.x, centre.y, cellSize / 2);
    EXPECT_GE(ink.height * 100, 55 * cellSize);
    EXPECT_LE(ink.height * 100, 70 * cellSize);
    EXPECT_NEAR(ink.y + ink.height / 2.0, centre.y, 1.5);
  }
}

TEST_F(GameCanvasTest, IniColourIsReadForEachSlot) {
  WriteBytes(dir_.Path(kTestIni), "[Colours]\nCanvasBackground=13\nNormalSquare=42\n");
  auto* canvas = new TestCanvas(frame_.get(), 100, 100);
  EXPECT_EQ(canvas->GetResource(0).GetColour(), 13);
  EXPECT_EQ(canvas->GetResource(1).GetColour(), 5);  // out of range: the default
  EXPECT_EQ(canvas->GetResource(2).GetColour(), 7);  // missing: the default
  canvas->Repaint();
  EXPECT_EQ(PixelAt(canvas->Snapshot(), 5, 5), RgbOf(13));
  canvas->Destroy();
}

// What is drawn outside any paint event must reach the screen.
TEST_F(GameCanvasTest, TheBackBufferReachesTheScreen) {
  canvas_->GetResource(0).SetColour(9);
  canvas_->Repaint();
  canvas_->ShowDrawing();
  PumpEvents(50);
  const wxImage onScreen = CaptureScreen(ShotRect(*canvas_, ShotArea::Client));
  EXPECT_EQ(PixelAt(onScreen, 10, 300), RgbOf(9));
  canvas_->GetResource(0).SetColour(18);
  canvas_->Repaint();
  canvas_->ShowDrawing();
  PumpEvents(50);
  EXPECT_EQ(PixelAt(CaptureScreen(ShotRect(*canvas_, ShotArea::Client)), 10, 300), RgbOf(18));
}

wxSize TextExtent(const wxFont& font, const wxString& text) {
  wxBitmap bitmap(1, 1);
  wxMemoryDC dc(bitmap);
  dc.SetFont(font);
  return dc.GetTextExtent(text);
}

// A drawing that invalidates the whole window repaints it all; one that
// invalidates less than it drew leaves the screen stale. Each way of drawing
// the canvases use, stamps and plain device calls alike.
TEST_F(GameCanvasTest, DrawingInvalidatesWhatItDrewAndLittleMore) {
  const wxRect cell = canvas_->CellRect(4, 5);
  const struct {
    const char* what;
    std::function<void()> draw;
    wxRect bound;  // the invalidation stays inside it
  } cases[] = {
      {"an outlined cell", [&] { canvas_->FillCell(4, 5, true, 2); }, cell.Inflate(3, 3)},
      {"a cell letter", [&] { canvas_->DrawCellLetter(4, 5, 'W'); }, cell.Inflate(3, 3)},
      {"a line",
       [&] {
         canvas_->SetPenColour(kRed);
         canvas_->GetDC().DrawLine(40, 50, 90, 52);
       },
       wxRect(38, 48, 55, 7)},
      {"a point",
       [&] {
         canvas_->SetPenColour(kRed);
         canvas_->GetDC().DrawPoint(70, 80);
       },
       wxRect(68, 78, 5, 5)},
      {"plain text",
       [&] {
         canvas_->GetDC().SetFont(*wxNORMAL_FONT);
         canvas_->GetDC().DrawText("Mg", 100, 120);
       },
       wxRect(wxPoint(98, 118), TextExtent(*wxNORMAL_FONT, "Mg") + wxSize(5, 5))},
      {"a round box",
       [&] {
         canvas_->SetBrushColour(kRed);
         canvas_->DrawRoundBox(60, 200, 40, 30);
       },
       wxRect(58, 198, 45, 35)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    canvas_->Repaint();
    canvas_->ShowDrawing();
    PumpEvents(20);
    canvas_->invalidated.clear();
    const wxImage before = canvas_->Snapshot();
    c.draw();
    PumpEvents(20);
    const wxImage after = canvas_->Snapshot();
    EXPECT_EQ(canvas_->invalidated.size(), 1u);
    if (canvas_->invalidated.empty()) continue;
    const wxRect invalid = canvas_->invalidated.front();
    EXPECT_TRUE(c.bound.Contains(invalid)) << "invalidated " << invalid.x << "," << invalid.y << " "
                                           << invalid.width << "x" << invalid.height;
    int changedOutside = 0;
    int changed = 0;
    for (int y = 0; y < after.GetHeight(); ++y) {
      for (int x = 0; x < after.GetWidth(); ++x) {
        if (PixelAt(before, x, y) == PixelAt(after, x, y)) continue;
        ++changed;
        changedOutside += !invalid.Contains(x, y);
      }
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(changedOutside, 0);
  }
}

// A paint that copies less than the window system asked for, or drawing
// never invalidated, leaves pixels on the screen that the picture no longer
// has: after drawing and after another window covered part of the canvas.
TEST_F(GameCanvasTest, TheScreenShowsTheBackBufferAfterDrawingAndExposure) {
  canvas_->Repaint();
  canvas_->ShowDrawing();
  PumpEvents(50);
  canvas_->FillCell(2, 3, true, 2);
  canvas_->DrawCellLetter(2, 3, 'Q');
  PumpEvents(50);
  canvas_->FillCell(9, 11, true, 2);
  canvas_->Update();
  EXPECT_EQ(PixelsShownOtherwise(*canvas_, canvas_->Snapshot()), 0);

  const wxPoint origin = canvas_->ClientToScreen(wxPoint(0, 0));
  auto* cover = new wxFrame(nullptr, wxID_ANY, "Cover", origin + wxPoint(100, 80), wxSize(150, 120),
                            wxBORDER_NONE);
  cover->SetBackgroundColour(*wxGREEN);
  cover->Show();
  cover->Raise();
  PumpEvents(100);
  cover->Destroy();
  PumpEvents(150);
  EXPECT_EQ(PixelsShownOtherwise(*canvas_, canvas_->Snapshot()), 0);
}
