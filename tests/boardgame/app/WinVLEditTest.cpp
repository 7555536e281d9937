// Layout editing in winvl32: the Board Settings dialog, squares changed by
// clicks, "Save and Exit" and "Exit without Saving".

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <functional>

#include "boardgame/app/EditMenuBar.h"
#include "boardgame/app/GameMenuBar.h"
#include "boardgame/app/VLEditBoard.h"
#include "gamewin/GameMenu.h"
#include "tests/boardgame/app/DialogTestSupport.h"
#include "tests/boardgame/app/WinVLFixture.h"

namespace {

constexpr char kLayouts[] = "[Board1]\nName=Eleven\nRows=11\nCols=9\n";

class WinVLEditTest : public WinVLTest {
 protected:
  // Options, Board Layouts with "Board Settings" answered by OK after
  // answer; the switch comes once the command has returned.
  void EnterEditMode(const std::function<void(wxDialog&)>& answer = {}) {
    ModalScript script;
    script.Then([&answer](wxDialog& dialog) {
      EXPECT_EQ(dialog.GetTitle(), "Board Settings");
      if (answer) answer(dialog);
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

  // Rows the section lacks are the built-in ones, as games read them.
  EXPECT_EQ(Canvas().EditBoard()->GetSquare(0, 0), 'C');
  EditSquare(2, 3, 5);  // Triple Word
  EXPECT_EQ(Canvas().EditBoard()->GetSquare(1, 2), 'C');

  Leave(GameMenu::kSaveGame);
  EXPECT_EQ(Frame().GetMenuBar()->GetMenuCount(), 4u);
  EXPECT_TRUE(Frame().GamePanelOf().IsShown());
  EXPECT_EQ(StatusText(), "No game.");
  const std::string ini = IniText();
  EXPECT_NE(ini.find("Row_2=aBCaacaaa"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Row_11=aaaaBaaaa"), std::string::npos) << ini;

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
  EXPECT_EQ(Canvas().EditBoard()->GetSquare(0, 0), 'C');
  Leave(GameMenu::kQuit);
}

// Guards against the first layout created on a fresh file becoming
// layout 1, which every rule set uses by default, so that the standard
// game turned 9 x 9 and the built-in layout was gone. The new layout is
// layout 2 and starts from the built-in one; the standard game stays, and
// both are listed by name.
TEST_F(WinVLEditTest, TheFirstNewLayoutLeavesTheStandardGame) {
  WriteIni("");
  StartUp();
  EnterEditMode([](wxDialog& dialog) {
    Choose(*ControlsOf<wxChoice>(dialog).at(0), 1);  // Create New
    ControlsOf<wxTextCtrl>(dialog).at(0)->ChangeValue("Mini");
    const auto sliders = ControlsOf<wxSlider>(dialog);
    sliders.at(0)->SetValue(9);
    sliders.at(1)->SetValue(9);
    sliders.at(2)->SetValue(5);
    sliders.at(3)->SetValue(5);
  });
  ASSERT_EQ(Frame().GetMode(), VLFrame::Mode::EditLayout);
  EXPECT_EQ(Canvas().GetRows(), 9);
  EXPECT_EQ(Canvas().EditBoard()->GetSquare(0, 0), 'C');
  EXPECT_EQ(Canvas().EditBoard()->GetSquare(1, 1), 'B');
  EditSquare(5, 5, 6);  // Quadruple Word
  Leave(GameMenu::kSaveGame);
  EXPECT_NE(IniText().find("[Board2]"), std::string::npos) << IniText();
  EXPECT_EQ(IniText().find("[Board1]"), std::string::npos) << IniText();

  NewGame();
  EXPECT_EQ(Game().GetRows(), 15);
  EXPECT_EQ(Game().GetBoard().SquareType(8, 8), 'B');
  EXPECT_EQ(Game().GetBoard().SquareType(1, 1), 'C');

  ModalScript script;
  script.Then([](wxDialog& dialog) {
    EXPECT_EQ(Items(*ControlsOf<wxChoice>(dialog).at(0)),
              (std::vector<std::string>{"Standard", "Mini", "Create New"}));
    dialog.Close();
  });
  Command(GameMenuBar::kBoardLayouts);
  PumpEvents(20);
}

// Guards against Save and Exit dropping the edits when "winvl.ini" cannot
// be written: the "Save failed" box shows and the editor stays with them.
TEST_F(WinVLEditTest, AFailedSaveStaysInTheEditor) {
  WriteIni("", kLayouts);
  StartUp();
  EnterEditMode();
  EditSquare(2, 3, 7);  // Unplayable
  const std::string before = IniText();
  std::filesystem::remove(dir_.Path(kVLIniFile));
  std::filesystem::create_directory(dir_.Path(kVLIniFile));
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxOK);
    Command(GameMenu::kSaveGame);
    PumpEvents(20);
    ASSERT_EQ(prompts.CountQuestions("message"), 1);
    EXPECT_EQ(prompts.GetQuestions()[0].caption, "Save failed");
    EXPECT_TRUE(prompts.GetQuestions()[0].message.Contains(kVLIniFile));
  }
  EXPECT_EQ(Frame().GetMode(), VLFrame::Mode::EditLayout);
  EXPECT_EQ(Frame().GetMenuBar()->GetMenuCount(), 3u);
  EXPECT_EQ(Canvas().EditBoard()->GetSquare(1, 2), '@');

  // Once the file can be written, the same edits are saved.
  std::filesystem::remove(dir_.Path(kVLIniFile));
  WriteBytes(dir_.Path(kVLIniFile), before);
  Leave(GameMenu::kSaveGame);
  EXPECT_NE(IniText().find("Row_2=aB@aacaaa"), std::string::npos) << IniText();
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
