// Layout editing in winvl32: the Board Settings dialog, squares changed by
// clicks, "Save and Exit" and "Exit without Saving".

#include <gtest/gtest.h>
#include <wx/radiobox.h>

#include "boardgame/app/EditMenuBar.h"
#include "boardgame/app/VLEditBoard.h"
#include "gamewin/GameMenu.h"
#include "tests/boardgame/app/WinVLFixture.h"

namespace {

constexpr char kLayouts[] = "[Board1]\nName=Eleven\nRows=11\nCols=9\n";

class WinVLEditTest : public WinVLTest {
 protected:
  // Options, Board Layouts with "Board Settings" answered by OK; the switch
  // comes once the command has returned.
  void EnterEditMode() {
    ModalScript script;
    script.Then([](wxDialog& dialog) {
      EXPECT_EQ(dialog.GetTitle(), "Board Settings");
      ClickButton(dialog, "OK");
    });
    Command(106);
    // Not inside the old menu bar's own command.
    EXPECT_EQ(Frame().GetMode(), VLFrame::Mode::Play);
    PumpUntil([this] { return Frame().GetMode() == VLFrame::Mode::EditLayout; });
  }
  // A click on a square answered in "Edit Square" with kind (0-7).
  void EditSquare(int row, int col, int kind) {
    ModalScript script;
    script.Then([kind](wxDialog& dialog) {
      EXPECT_EQ(dialog.GetTitle(), "Edit Square");
      ControlsOf<wxRadioBox>(dialog).at(0)->SetSelection(kind);
      ClickButton(dialog, "OK");
    });
    ClickSquare(row, col);
  }
  void Leave(int id) {
    Command(id);
    EXPECT_EQ(Frame().GetMode(), VLFrame::Mode::EditLayout);
    PumpUntil([this] { return Frame().GetMode() == VLFrame::Mode::Play; });
  }
};

TEST_F(WinVLEditTest, SaveAndExit) {
  WriteIni("", kLayouts);
  StartUp();
  EnterEditMode();
  ASSERT_EQ(Frame().GetMode(), VLFrame::Mode::EditLayout);
  EXPECT_EQ(StatusText(), "Edit the board layout.");
  const wxMenuBar& bar = *Frame().GetMenuBar();
  ASSERT_EQ(bar.GetMenuCount(), 3u);
  EXPECT_EQ(bar.GetMenu(0)->GetMenuItemCount(), 2u);
  EXPECT_EQ(bar.GetMenu(0)->FindItemByPosition(0)->GetItemLabelText(), "Save and Exit");
  EXPECT_FALSE(Frame().GamePanelOf().IsShown());
  // The layout's own size, without a game.
  EXPECT_EQ(Canvas().GetRows(), 11);
  EXPECT_EQ(Canvas().GetCols(), 9);

  EditSquare(2, 3, 5);  // Triple Word
  EXPECT_EQ(Canvas().EditBoard()->GetSquare(1, 2), 'C');

  Leave(GameMenu::kSaveGame);
  EXPECT_EQ(Frame().GetMenuBar()->GetMenuCount(), 4u);
  EXPECT_TRUE(Frame().GamePanelOf().IsShown());
  EXPECT_EQ(StatusText(), "No game.");
  const std::string ini = IniText();
  EXPECT_NE(ini.find("Row_2=aaCaaaaaa"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Row_11=aaaaaaaaa"), std::string::npos) << ini;

  // Games made afterwards use the saved rows.
  NewGame();
  EXPECT_EQ(Game().GetBoard().SquareType(2, 3), 'C');
  EXPECT_EQ(Canvas().GetRows(), 11);
}

// Dropping the edits leaves the file as it was; a game running meanwhile
// (here on a 15 x 15 board) keeps its board and is shown again afterwards.
TEST_F(WinVLEditTest, ExitWithoutSaving) {
  WriteIni("", std::string(kLayouts) + "[Game1]\nName=Standard\nBoard=2\n");
  StartUp();
  NewGame();
  RevealRack();
  ASSERT_EQ(Game().GetRows(), 15);
  const std::string before = IniText();
  EnterEditMode();
  EXPECT_EQ(Canvas().GetRows(), 11) << "the layout's own size";
  EXPECT_EQ(Canvas().GetCols(), 9);
  EditSquare(1, 1, 7);  // Unplayable

  // The rack band is not a rack while editing.
  const wxPoint below = SquareCentre(11, 3);
  wxMouseEvent click(wxEVT_LEFT_UP);
  click.SetPosition({below.x, below.y + 2 * Canvas().GetCellHeight()});
  Canvas().ProcessWindowEvent(click);
  Type('A');
  EXPECT_EQ(Canvas().Entry().SelectedTile(), -1);

  Leave(GameMenu::kQuit);
  EXPECT_TRUE(Frame().IsShown()) << "Exit without Saving never quits";
  EXPECT_EQ(IniText(), before);
  EXPECT_EQ(Frame().GetMenuBar()->GetMenuCount(), 4u);
  EXPECT_EQ(StatusText(), "Player 1 make your move!");
  EXPECT_EQ(Game().GetBoard().SquareType(1, 1), 'C');
  EXPECT_EQ(Canvas().GetRows(), 15);

  // The next edit starts from the file again.
  EnterEditMode();
  EXPECT_EQ(Canvas().EditBoard()->GetSquare(0, 0), 'a');
  Leave(GameMenu::kQuit);
}

// Closing "Board Settings" from its title bar stays in play.
TEST_F(WinVLEditTest, ClosingBoardSettingsStaysInPlay) {
  WriteIni("", kLayouts);
  StartUp();
  ModalScript script;
  script.Then([](wxDialog& dialog) { dialog.Close(); });
  Command(106);
  PumpEvents(50);
  EXPECT_EQ(Frame().GetMode(), VLFrame::Mode::Play);
  EXPECT_EQ(Frame().GetMenuBar()->GetMenuCount(), 4u);
}

}  // namespace
