// The grid view: typing with each symmetry, the clicks that open the clue
// and square settings, and the pixels of blocks, letters, marks and the
// cursor.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <sstream>

#include "gamewin/IniFile.h"
#include "tests/crossword/GridText.h"
#include "tests/crossword/app/KestrixFixture.h"
#include "tests/gamewin/Screenshot.h"

namespace {

using Rows = std::vector<std::string>;

const wxColour kBlackPixel(0, 0, 0);
const wxColour kWhitePixel(255, 255, 255);
const wxColour kRedPixel(255, 0, 0);
const wxColour kGreenPixel(0, 255, 0);

// The grid file of a side x side grid of open squares.
std::string OpenGridFile(int side) {
  std::string text = std::to_string(side) + " " + std::to_string(side) + "\n";
  for (int row = 0; row < side; ++row)
    text += std::string(static_cast<std::size_t>(side), '.') + "\n";
  return text;
}

class KestrixCanvasTest : public KestrixFixture {
 protected:
  int Cell() const { return Canvas().GetCellWidth(); }
  int Left(int col) const { return (col + 1) * Cell(); }
  int Top(int row) const { return (row + 1) * Cell(); }
  wxColour Pixel(int x, int y) {
    const wxImage image = Canvas().Snapshot();
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
  }
  // Pixels of that colour inside the square, its edges left out.
  int CountInSquare(int row, int col, const wxColour& colour) {
    const wxImage image = Canvas().Snapshot();
    int count = 0;
    for (int y = Top(row) + 4; y < Top(row) + Cell() - 4; ++y) {
      for (int x = Left(col) + 4; x < Left(col) + Cell() - 4; ++x) {
        count += wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == colour;
      }
    }
    return count;
  }
  std::string Named(const wxColour& colour) { return std::string(colour.GetAsString().utf8_str()); }
};

TEST_F(KestrixCanvasTest, TypingMirrorsBlocksAndEmptySquaresBySymmetry) {
  struct Case {
    GridSymmetry symmetry;
    std::vector<std::pair<int, int>> opened;  // besides (0, 1)
  };
  const Case cases[] = {
      {GridSymmetry::None, {}},
      {GridSymmetry::MirrorLeftToRight, {{0, 5}}},
      {GridSymmetry::MirrorTopToBottom, {{6, 1}}},
      {GridSymmetry::Quadrants, {{0, 5}, {6, 1}, {6, 5}}},
      {GridSymmetry::MirrorAndFlip, {{6, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.symmetry));
    IniFile("winkx.ini").WriteInt("Grid", "Symmetry", static_cast<int>(c.symmetry));
    ScriptedPrompts prompts;
    if (frame_->CurrentGame() != nullptr) prompts.AnswerMessage(wxYES);
    NewGrid(7, 7);
    Click(0, 1);
    Key(' ');
    Key('k');  // a letter, typed onto a block, is never mirrored
    CrossWord& grid = Grid();
    EXPECT_TRUE(grid.IsEmpty(0, 1));
    EXPECT_EQ(grid.Letter(0, 2), 'K');
    int open = 0;
    for (int row = 0; row < 7; ++row) {
      for (int col = 0; col < 7; ++col) open += grid.IsBlock(row, col) ? 0 : 1;
    }
    EXPECT_EQ(open, 2 + static_cast<int>(c.opened.size()));
    for (const auto& [row, col] : c.opened) {
      EXPECT_TRUE(grid.IsEmpty(row, col)) << row << "," << col;
      // Drawn at once, not at the next whole repaint.
      EXPECT_EQ(Named(Pixel(Left(col) + Cell() / 2, Top(row) + Cell() / 2)), Named(kWhitePixel));
    }
    EXPECT_EQ(grid.Cursor().Row(), 0);
    EXPECT_EQ(grid.Cursor().Col(), 3);  // typing moves across
  }
}

TEST_F(KestrixCanvasTest, CursorKeysMoveAndOtherSpecialKeysDoNothing) {
  NewGridOf({"...", "...", "..."});
  Key(WXK_DOWN);
  Key(WXK_RIGHT);
  Key(WXK_END);
  EXPECT_EQ(Grid().Cursor().Row(), 1);
  EXPECT_EQ(Grid().Cursor().Col(), 6);
  Key(WXK_PAGEUP);
  Key(WXK_HOME);
  Key(WXK_F5);
  Key(WXK_BACK);
  EXPECT_EQ(Grid().Cursor().Row(), 0);
  EXPECT_EQ(Grid().Cursor().Col(), 0);
  EXPECT_EQ(GridRows(Grid())[0], "...####");
  Key('#');
  EXPECT_TRUE(Grid().IsBlock(0, 0));
  EXPECT_EQ(Grid().Cursor().Col(), 1);
}

TEST_F(KestrixCanvasTest, SecondLeftClickOnAWordStartOpensClueSettings) {
  NewGridOf({"....", ".##.", "...."});
  ModalScript script;  // no dialog may open for the first clicks
  Click(0, 1);
  Click(0, 1);  // inside a word
  Click(1, 1);
  Click(1, 1);  // a block
  EXPECT_EQ(script.CountShown(), 0);
  Click(0, 0);
  script.Then([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Clue Settings");
    const std::vector<wxCheckBox*> boxes = ControlsOf<wxCheckBox>(dialog);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->GetLabel(), "Bypass dictionary across");
    EXPECT_EQ(boxes[1]->GetLabel(), "Bypass dictionary down");
    const std::vector<wxTextCtrl*> texts = ControlsOf<wxTextCtrl>(dialog);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0]->GetValue(), "4");
    EXPECT_EQ(texts[3]->GetValue(), "3");
    texts[0]->SetValue("2,2");
    texts[1]->SetValue("pets, animal");
    texts[5]->SetValue("tac");
    boxes[1]->SetValue(true);
    ClickButton(dialog, "OK");
  });
  Click(0, 0);
  ASSERT_EQ(script.CountShown(), 1);
  CrossWord& grid = Grid();
  EXPECT_TRUE(grid.StartsAcross(0, 2));
  EXPECT_TRUE(grid.StartsAcross(0, 0));
  EXPECT_EQ(grid.Clues().Concept(0, 0, Direction::Across), "pets, animal");
  EXPECT_EQ(grid.Clues().Anagram(0, 0, Direction::Down), "tac");
  EXPECT_TRUE(grid.AllBypassed(0, 0, Direction::Down));
  // Opened again, the dialog shows what OK stored.
  script.Then([](wxDialog& dialog) {
    const std::vector<wxTextCtrl*> texts = ControlsOf<wxTextCtrl>(dialog);
    EXPECT_EQ(texts[0]->GetValue(), "2,2");
    EXPECT_TRUE(ControlsOf<wxCheckBox>(dialog)[1]->GetValue());
    ClickButton(dialog, "OK");  // nothing changed: every start stays
  });
  Click(0, 0);
  EXPECT_TRUE(grid.StartsAcross(0, 2));
  // Only the down group where only a down word starts.
  script.Then([](wxDialog& dialog) {
    const std::vector<wxCheckBox*> boxes = ControlsOf<wxCheckBox>(dialog);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->GetLabel(), "Bypass dictionary down");
    dialog.Close();
  });
  Click(0, 3);
  Click(0, 3);
  EXPECT_EQ(script.CountShown(), 3);
}

// Faults: a fully lettered entry opened with its bypass box ticked, and OK
// then bypassed every square of it; OK with nothing changed must change
// nothing, so a save writes the same file.
TEST_F(KestrixCanvasTest, ClueSettingsOkWithNothingChangedChangesNothing) {
  struct Case {
    const char* what;
    Rows rows;
    std::vector<int> bypassed;  // columns of row 0 with the across bypass
    bool ticked;
  };
  const Case cases[] = {
      {"fully lettered", {"CAT"}, {}, false},
      {"fully lettered and bypassed", {"CAT"}, {0, 1, 2}, true},
      {"one open square bypassed", {"C.."}, {1}, false},
      {"open squares bypassed, a letter not", {"C.."}, {1, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompts prompts;
    if (frame_->CurrentGame() != nullptr) prompts.AnswerMessage(wxYES);  // the last case's grid
    NewGridOf(c.rows);
    CrossWord& grid = Grid();
    for (const int col : c.bypassed) grid.SetBypassAcross(0, col);
    grid.Cursor().SetRow(0);
    grid.Cursor().SetCol(0);
    std::ostringstream before;
    grid.Save(before);
    ModalScript script;
    script.Then([&](wxDialog& dialog) {
      const std::vector<wxCheckBox*> boxes = ControlsOf<wxCheckBox>(dialog);
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0]->GetValue(), c.ticked);
      ClickButton(dialog, "OK");
    });
    Click(0, 0);
    ASSERT_EQ(script.CountShown(), 1);
    std::ostringstream after;
    Grid().Save(after);
    EXPECT_EQ(after.str(), before.str());
  }
}

TEST_F(KestrixCanvasTest, SettingsDialogsTakeOutAutoPlacedLettersEvenOnCancel) {
  NewGridOf({"D..", "###", "..."});
  frame_->Solve();
  ASSERT_TRUE(Grid().IsAutoPlaced(0, 1));
  ModalScript script;
  script.Then([](wxDialog& dialog) { ClickButton(dialog, "Cancel"); });
  Click(2, 0);
  Click(0, 0);
  Click(0, 0);
  EXPECT_EQ(script.CountShown(), 1);
  EXPECT_TRUE(Grid().IsEmpty(0, 1));
  EXPECT_TRUE(Grid().IsEmpty(0, 2));
}

TEST_F(KestrixCanvasTest, SecondRightClickInARunOpensSquareSettings) {
  NewGridOf({"...", "#.#"});
  ModalScript script;
  Click(1, 0, true);
  Click(1, 0, true);  // a block
  EXPECT_EQ(script.CountShown(), 0);
  script.Then([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Square Settings");
    const std::vector<wxCheckBox*> boxes = ControlsOf<wxCheckBox>(dialog);
    ASSERT_EQ(boxes.size(), 2u);  // no down run through (0, 0)
    EXPECT_EQ(boxes[0]->GetLabel(), "Bypass dictionary across");
    EXPECT_EQ(boxes[1]->GetLabel(), "Start of new across word");
    EXPECT_TRUE(boxes[1]->GetValue());  // the start at the edge
    wxTextCtrl* letters = ControlsOf<wxTextCtrl>(dialog).at(0);
    EXPECT_EQ(letters->GetValue(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    boxes[0]->SetValue(true);
    letters->SetValue("abc");
    ClickButton(dialog, "OK");
  });
  script.Then([](wxDialog& dialog) {
    EXPECT_EQ(ControlsOf<wxCheckBox>(dialog).size(), 4u);  // across and down runs
    ClickButton(dialog, "Cancel");
  });
  Click(0, 0, true);
  Click(0, 0, true);
  EXPECT_TRUE(Grid().BypassAcross(0, 0));
  EXPECT_EQ(Letters(Grid().UserLetters(0, 0)), "ABC");
  Click(0, 1, true);
  Click(0, 1, true);
  EXPECT_EQ(script.CountShown(), 2);
  // A right click outside the grid does nothing; a left one solves.
  ClickAt(2, 2, true);
  EXPECT_TRUE(Grid().IsEmpty(0, 1));
}

TEST_F(KestrixCanvasTest, GridPixelsShowBlocksLettersMarksAndCursor) {
  NewGridOf({"", "", "", "", "D.."});
  frame_->Solve();  // O and G placed
  CrossWord& grid = Grid();
  for (const auto& [row, text] :
       std::vector<std::pair<int, std::string>>{{0, "C..."}, {1, "...."}, {2, "...."}}) {
    for (int col = 0; col < 4; ++col) grid.ApplyCode(row, col, text[static_cast<std::size_t>(col)]);
  }
  grid.SetAcrossStart(0, 2);
  grid.SetDownStart(1, 1);
  grid.SetBypassAcross(2, 3);
  grid.SetBypassDown(2, 3);
  grid.Cursor().SetRow(2);
  grid.Cursor().SetCol(1);
  frame_->RefreshGrid(true);
  const int w = Cell();
  ASSERT_GE(w, 20);
  const struct {
    const char* what;
    int x, y;
    wxColour want;
  } points[] = {
      {"block", Left(0) + w / 2, Top(3) + w / 2, kBlackPixel},
      {"open square", Left(2) + w / 2, Top(1) + w / 2, kWhitePixel},
      {"outline", Left(2), Top(1) + w / 2, kBlackPixel},
      {"across start bar 1", Left(2) + 1, Top(0) + w / 2, kRedPixel},
      {"across start bar 2", Left(2) + 2, Top(0) + w / 2, kRedPixel},
      {"no bar at the top edge", Left(2) + w / 2, Top(0) + 1, kWhitePixel},
      {"no bar at the left edge", Left(0) + 1, Top(1) + w / 2, kWhitePixel},
      {"down start bar", Left(1) + w / 2, Top(1) + 2, kRedPixel},
      {"across bypass line", Left(3) + w / 3, Top(2) + w / 2, kBlackPixel},
      {"down bypass line", Left(3) + w / 2, Top(2) + w / 3, kBlackPixel},
      {"outer cursor", Left(1) + w / 2 - (w / 2 - 1), Top(2) + w / 2, kGreenPixel},
      {"middle cursor", Left(1) + w / 2 - (w / 2 - 2), Top(2) + w / 2, kWhitePixel},
      {"inner cursor", Left(1) + w / 2 - (w / 2 - 3), Top(2) + w / 2, kGreenPixel},
      {"background", 2, 2, kWhitePixel},
  };
  for (const auto& point : points) {
    SCOPED_TRACE(point.what);
    EXPECT_EQ(Named(Pixel(point.x, point.y)), Named(point.want));
  }
  // The typed letter in the bypass colour (black), placed ones in red.
  EXPECT_GT(CountInSquare(0, 0, kBlackPixel), 10);
  EXPECT_EQ(CountInSquare(0, 0, kRedPixel), 0);
  EXPECT_GT(CountInSquare(4, 1, kRedPixel), 10);
  EXPECT_GT(CountInSquare(4, 2, kRedPixel), 10);
  EXPECT_EQ(CountInSquare(1, 2, kBlackPixel), 0);
}

// Fault: every letter drawn added a font to wx's shared list and searched
// it, so big grids and resizes slowed drawing down without end. A lettered
// grid redrawn at sizes it has been drawn at before makes no new font.
TEST_F(KestrixCanvasTest, RedrawingALetteredGridMakesNoNewFonts) {
  NewGrid(25, 25);
  CrossWord& grid = Grid();
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 25; ++col) grid.KeyIn(row, col, 'A' + (row + col) % 26);
  }
  const std::size_t sharedFonts = SharedFontCount();
  const wxSize sizes[] = {{434, 500}, {300, 320}, {620, 700}};
  for (const wxSize size : sizes) Canvas().Resize(size.x, size.y);
  const std::size_t canvasFonts = Canvas().FontCount();
  for (int round = 0; round < 4; ++round) {
    for (const wxSize size : sizes) {
      Canvas().Resize(size.x, size.y);
      Canvas().Repaint();
    }
  }
  EXPECT_EQ(SharedFontCount(), sharedFonts);
  EXPECT_EQ(Canvas().FontCount(), canvasFonts);
}

// The panel's computation may place the one letter left at the new cursor
// square; it must show at once.
TEST_F(KestrixCanvasTest, LetterPlacedAtTheNewCursorIsDrawnAtOnce) {
  NewGridOf({"DO."});
  Command(KestrixMenuBar::kToggleConstraints);
  ASSERT_EQ(CountInSquare(0, 2, kRedPixel), 0);
  Click(0, 2);
  EXPECT_EQ(Grid().Letter(0, 2), 'G');
  EXPECT_TRUE(Grid().IsAutoPlaced(0, 2));
  EXPECT_GT(CountInSquare(0, 2, kRedPixel), 10);
  // The same after a key moved the cursor there.
  Command(KestrixMenuBar::kDiscardConstraints);
  Click(0, 1);
  Key('O');
  EXPECT_EQ(Grid().Cursor().Col(), 2);
  EXPECT_GT(CountInSquare(0, 2, kRedPixel), 10);
}

// Drawing that never reaches the screen, a paint that copies less than was
// drawn, or drawing beyond the squares that are drawn again leaves a stale
// square: typed letters, blocks and cursor moves each draw a few squares
// only. Fault: on squares of 3 pixels or less the cursor's outlines lay
// outside its square, and a move left them on the squares it had passed.
TEST_F(KestrixCanvasTest, TheScreenShowsTheGridAfterEachEdit) {
  const struct {
    int side;  // rows and columns
    int cell;  // pixels a square, 0 for the frame's size
  } cases[] = {
      {9, 0}, {255, 3}, {255, 2}, {150, 4}, {200, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << " x " << c.side << ", " << c.cell << " px");
    if (c.cell > 0) {
      // The canvas takes two thirds of the width beside the panel.
      const int side = c.cell * (c.side + 2);
      frame_->SetClientSize(side * 3 / 2 + 20, side);
      PumpEvents(50);
    }
    // Grids larger than "Grid Size" offers come from a file.
    const std::string path = dir_.Path("open.grd");
    WriteBytes(path, OpenGridFile(c.side));
    ScriptedPrompts prompts;
    if (frame_->CurrentGame() != nullptr) prompts.AnswerMessage(wxYES);
    prompts.AnswerFile(wxString(path));
    Command(GameMenu::kLoadGame);
    ASSERT_EQ(Grid().GetRows(), c.side);
    PumpEvents(50);
    if (c.cell > 0) {
      ASSERT_EQ(Cell(), c.cell);
    }
    const int keys[] = {' ', 'c', 'a', WXK_DOWN, ' ', 't', WXK_LEFT, WXK_UP, 'x', WXK_RIGHT};
    Click(1, 1);
    for (const int key : keys) {
      SCOPED_TRACE(key);
      Key(key);
      PumpEvents(30);
      const wxImage drawn = Canvas().Snapshot();
      EXPECT_EQ(PixelsShownOtherwise(Canvas(), drawn), 0);
      Canvas().Repaint();
      EXPECT_EQ(PixelsDiffering(drawn, Canvas().Snapshot()), 0) << "against a whole repaint";
    }
  }
}

}  // namespace

namespace {

// Real key presses through the X server: the arrow keys arrive as wx 3.2's
// codes and letters as characters.
TEST_F(KestrixCanvasTest, RealKeyPressesReachTheGrid) {
  NewGridOf({"...", "..."});
  frame_->Raise();
  Canvas().SetFocus();
  ASSERT_TRUE(PumpUntil([this] { return wxWindow::FindFocus() == &Canvas(); }));
  wxUIActionSimulator keys;
  keys.Char(WXK_DOWN);
  keys.Char(WXK_RIGHT);
  keys.Char('c');
  EXPECT_TRUE(PumpUntil([this] { return Grid().Letter(1, 1) == 'C'; }));
  EXPECT_EQ(Grid().Cursor().Row(), 1);
  EXPECT_EQ(Grid().Cursor().Col(), 2);
}

// Fault: after a closed dialog or a loaded grid, typed letters went
// nowhere until the grid was clicked. Real key presses through the X
// server after each; the keyboard was elsewhere before.
TEST_F(KestrixCanvasTest, RealKeysReachTheGridAfterADialogOrALoad) {
  NewGridOf({"...", "..."});
  const std::string saved = dir_.Path("open.grd");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString(saved));
    Command(GameMenu::kSaveGame);
  }
  frame_->Raise();
  // Each case starts with the keyboard away from the grid, on the panel.
  auto focusPanel = [this] {
    Panel().SetFocus();
    ASSERT_TRUE(PumpUntil([this] { return wxWindow::FindFocus() == &Panel(); }));
  };
  wxUIActionSimulator keys;
  auto typeAt = [&](int col, char letter) {
    Grid().Cursor().SetRow(0);
    Grid().Cursor().SetCol(col);
    keys.Char(letter);
    EXPECT_TRUE(PumpUntil([&] { return Grid().Letter(0, col) == letter - 'a' + 'A'; }))
        << "focus on " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : "nothing");
  };
  {
    SCOPED_TRACE("Grid Symmetry closed");
    focusPanel();
    ModalScript script;
    script.Then([](wxDialog& dialog) { ClickButton(dialog, "OK"); });
    Command(KestrixMenuBar::kSetSymmetry);
    PumpEvents(100);
    typeAt(0, 'c');
  }
  {
    SCOPED_TRACE("a grid loaded");
    focusPanel();
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES).AnswerFile(wxString(saved));
    Command(GameMenu::kLoadGame);
    PumpEvents(100);
    typeAt(1, 'a');
  }
}

}  // namespace
