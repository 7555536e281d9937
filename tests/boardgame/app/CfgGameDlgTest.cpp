/*
 * Drives the rule-set dialog through scripted modal sessions over ini texts. It checks what the
 * dialog shows, what switching rule sets does, and what Save this Game writes. Each test opens the
 * dialog on a rule-set number and queues a script step that reads and changes controls and presses
 * buttons. After ShowModal, the test reads the ini through settings_ to see what was saved. Save
 * this Game writes while the dialog stays open; only Done or closing ends the session, and closing
 * without saving leaves the ini text as it was. A failed write is reported in a message box, which
 * ScriptedPrompts answers here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "boardgame/app/CfgGameDlg.h"
#include "tests/boardgame/app/DialogTestSupport.h"

namespace {

using CfgGameDlgTest = DialogTest;

// Game, board and pool are the first three choices in creation order. The radio boxes are new-word
// placement, multipliers and letter source. The sliders are tiles in the draw, the number to play
// for a bonus, and the bonus score.
struct Controls {
  wxChoice* game;
  wxChoice* board;
  wxChoice* pool;
  wxTextCtrl* name;
  wxRadioBox* newWords;
  wxRadioBox* multipliers;
  wxRadioBox* playFrom;
  std::vector<wxSlider*> sliders;
  wxCheckBox* pickTiles;
};

// Picks controls by type and position; at() throws when the dialog has fewer, failing the test.
Controls ControlsIn(wxDialog& dialog) {
  const auto choices = ControlsOf<wxChoice>(dialog);
  const auto boxes = ControlsOf<wxRadioBox>(dialog);
  return {choices.at(0),
          choices.at(1),
          choices.at(2),
          ControlsOf<wxTextCtrl>(dialog).at(0),
          boxes.at(0),
          boxes.at(1),
          boxes.at(2),
          ControlsOf<wxSlider>(dialog),
          ControlsOf<wxCheckBox>(dialog).at(0)};
}

// Game2 sets its rules to values other than the ones Create New shows, so each control proves it
// was read. Game3 names board 7 and pool 0, which no [BoardN] or [PoolN] section lists.
constexpr char kRuleSets[] =
    "[Game1]\nName=Standard\n"
    "[Game2]\nName=Quick\nFreeForm=2\nHotSquares=1\nRackType=2\nRackTiles=5\nBonusTiles=6\n"
    "Bonus=20\nBoard=2\nPool=1\nPickTiles=1\n"
    "[Game3]\nName=Odd\nBoard=7\nPool=0\n"
    "[Board1]\nName=Classic\n[Board2]\nName=Small\n[Pool1]\nName=Standard\n";

}  // namespace

TEST_F(CfgGameDlgTest, ShowsTheRuleSetWithItsLabelsAsWritten) {
  // Opening on rule set 2 selects index 1 of the game list: rule set n is entry n-1.
  CfgGameDlg dialog(WithIni(kRuleSets), 2);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Configure Games");
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(Items(*c.game), (std::vector<std::string>{"Standard", "Quick", "Odd", "Create New"}));
    EXPECT_EQ(c.game->GetSelection(), 1);
    EXPECT_EQ(Items(*c.board), (std::vector<std::string>{"Classic", "Small"}));
    EXPECT_EQ(Items(*c.pool), (std::vector<std::string>{"Standard"}));
    EXPECT_EQ(c.newWords->GetLabel(), "New Words:");
    EXPECT_EQ(Items(*c.newWords), (std::vector<std::string>{"must build on existing ones",
                                                            "must build on same player's",
                                                            "can be placed anywhere     "}));
    EXPECT_EQ(c.multipliers->GetLabel(), "Word/Letter Multipliers:");
    EXPECT_EQ(Items(*c.multipliers),
              (std::vector<std::string>{"apply when first covered only       ",
                                        "apply on main move even when covered",
                                        "apply continuously                  "}));
    EXPECT_EQ(c.playFrom->GetLabel(), "Play letters from:");
    EXPECT_EQ(Items(*c.playFrom),
              (std::vector<std::string>{"Tile Rack", "Tile Pool", "Unlimited"}));
    EXPECT_EQ(SliderLabels(shown),
              (std::vector<std::string>{"Number of Tiles in Draw ", "Number to Play for Bonus",
                                        "Bonus Score             "}));
    EXPECT_EQ(c.pickTiles->GetLabel(), "Can choose Tiles to Draw");
    EXPECT_EQ(Labels(shown).at(0), "Game:");
    EXPECT_EQ(Labels(shown).at(1), "Name");
    EXPECT_EQ(Labels(shown).at(2), "Board");
    EXPECT_EQ(Labels(shown).at(3), "Pool");

    EXPECT_EQ(c.name->GetValue(), "Quick");
    // Board=2 selects the second board entry (Small) and Pool=1 the first. RackType=2 shows as
    // Unlimited, and FreeForm=2 as placed anywhere.
    EXPECT_EQ(c.board->GetSelection(), 1);
    EXPECT_EQ(c.pool->GetSelection(), 0);
    EXPECT_EQ(c.newWords->GetSelection(), 2);
    EXPECT_EQ(c.multipliers->GetSelection(), 1);
    EXPECT_EQ(c.playFrom->GetSelection(), 2);
    EXPECT_EQ(SliderValues(shown), (std::vector<int>{5, 6, 20}));
    EXPECT_TRUE(c.pickTiles->GetValue());
    // The name field and the rule-set choice take half the dialog's width.
    EXPECT_NEAR(c.name->GetClientSize().x, shown.GetClientSize().x / 2, 2);
    ClickButton(shown, "Done");
  });
  EXPECT_EQ(dialog.ShowModal(), CfgGameDlg::kDone);
}

// Choosing another rule set drops what was not saved; "Create New" shows
// the defaults as the next rule set, and saving creates it.
TEST_F(CfgGameDlgTest, SwitchingDropsChangesAndCreateNewMakesTheNextSection) {
  CfgGameDlg dialog(WithIni(kRuleSets), 2);
  ModalScript script;
  script.Then([&dialog](wxDialog& shown) {
    const Controls c = ControlsIn(shown);
    // Changes New Words on Quick without saving, then switches away and back to see the change
    // discarded.
    Choose(*c.newWords, 0);
    Choose(*c.game, 0);
    EXPECT_EQ(dialog.RuleSetShown(), 1);
    EXPECT_EQ(c.name->GetValue(), "Standard");
    Choose(*c.game, 1);
    EXPECT_EQ(c.newWords->GetSelection(), 2);  // the change was dropped
    // Index 3 is Create New, which shows rule set 4, the one after the three listed.
    Choose(*c.game, 3);
    EXPECT_EQ(dialog.RuleSetShown(), 4);
    EXPECT_EQ(c.name->GetValue(), "Unititled");
    EXPECT_EQ(c.board->GetSelection(), 0);
    EXPECT_EQ(c.newWords->GetSelection(), 0);
    EXPECT_EQ(SliderValues(shown), (std::vector<int>{7, 7, 50}));
    EXPECT_FALSE(c.pickTiles->GetValue());
    c.name->ChangeValue("Fourth");
    Choose(*c.playFrom, 1);
    // Saving leaves the dialog open; Done is still needed to end the session.
    ClickButton(shown, "Save this Game");
    EXPECT_TRUE(shown.IsModal());
    ClickButton(shown, "Done");
  });
  dialog.ShowModal();
  // Tile Pool (index 1) is saved as RackType::Pool, and board and pool 1 are the first list
  // entries. The untouched defaults are written too, FreeForm as "0".
  const RuleSet saved = settings_.ReadRuleSet(4, "");
  EXPECT_EQ(saved.name, "Fourth");
  EXPECT_EQ(saved.rackType, RackType::Pool);
  EXPECT_EQ(saved.board, 1);
  EXPECT_EQ(saved.pool, 1);
  EXPECT_EQ(saved.rackTiles, 7);
  EXPECT_EQ(saved.bonus, 50);
  EXPECT_FALSE(saved.pickTiles);
  EXPECT_EQ(settings_.Ini().ReadText("Game4", "FreeForm", ""), "0");
}

// A board or pool number that no entry stands for is kept, not saved as 0.
TEST_F(CfgGameDlgTest, SavingKeepsABoardOrPoolNumberOutsideTheLists) {
  CfgGameDlg dialog(WithIni(kRuleSets), 3);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    const Controls c = ControlsIn(shown);
    // Game3's Board=7 and Pool=0 match no entry, so neither choice has a selection.
    EXPECT_EQ(c.board->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(c.pool->GetSelection(), wxNOT_FOUND);
    // The name field takes no more than 63 characters.
    c.name->ChangeValue(wxString('n', 63));
    c.name->AppendText("more");
    ClickButton(shown, "Save this Game");
    ClickButton(shown, "Done");
  });
  dialog.ShowModal();
  // Saving without touching the choices writes the unmatched numbers back unchanged.
  EXPECT_EQ(settings_.Ini().ReadInt("Game3", "Board", -1), 7);
  EXPECT_EQ(settings_.Ini().ReadInt("Game3", "Pool", -1), 0);
  // The appended "more" is dropped, so the saved name keeps exactly 63 characters.
  EXPECT_EQ(settings_.Ini().ReadText("Game3", "Name", ""), std::string(63, 'n'));
}

// Without a game it opens on rule set 0: nothing selected, the defaults,
// and saving writes [Game0], which no list shows.
TEST_F(CfgGameDlgTest, WithoutAGameItShowsRuleSetZero) {
  // With an empty ini there are no game sections, so only Create New is listed and nothing is
  // selected.
  CfgGameDlg dialog(settings_, 0);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(Items(*c.game), (std::vector<std::string>{"Create New"}));
    EXPECT_EQ(c.game->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(c.name->GetValue(), "Unititled");
    // The built-in layout and pool are listed and chosen.
    EXPECT_EQ(Items(*c.board), (std::vector<std::string>{"Standard"}));
    EXPECT_EQ(c.board->GetSelection(), 0);
    EXPECT_EQ(Items(*c.pool), (std::vector<std::string>{"Standard"}));
    EXPECT_EQ(c.pool->GetSelection(), 0);
    ClickButton(shown, "Save this Game");
    ClickButton(shown, "Done");
  });
  dialog.ShowModal();
  EXPECT_EQ(settings_.ReadRuleSet(0, "").name, "Unititled");
  // Board 1 is the built-in layout, listed as Standard.
  EXPECT_EQ(settings_.Ini().ReadInt("Game0", "Board", -1), 1);
  EXPECT_TRUE(settings_.ReadNames(VLKeys::kGame, "").empty());
}

TEST_F(CfgGameDlgTest, ClosingWithoutSavingWritesNothing) {
  // Both rounds share one settings object, so the second round also starts from an ini that
  // nothing was written to.
  const VLSettings settings = WithIni(kRuleSets);
  for (auto* close : {CloseFromTitleBar, PressEscape}) {
    CfgGameDlg dialog(settings, 1);
    ModalScript script;
    script.Then([close](wxDialog& shown) {
      ControlsIn(shown).name->ChangeValue("Changed");
      close(shown);
    });
    EXPECT_EQ(dialog.ShowModal(), GameDialog::kClosedWithoutButton);
    EXPECT_EQ(IniText(), kRuleSets);
  }
}

TEST_F(CfgGameDlgTest, AFailedSaveIsReported) {
  // A directory at the ini file's path makes the write fail.
  std::filesystem::create_directory(dir_.Path(kVLIniFile));
  CfgGameDlg dialog(settings_, 1);
  ScriptedPrompts prompts;
  // The error message box is answered with OK so the script can go on to Done.
  prompts.AnswerMessage(wxOK);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    ClickButton(shown, "Save this Game");
    EXPECT_TRUE(shown.IsModal());
    ClickButton(shown, "Done");
  });
  dialog.ShowModal();
  // Exactly one message box is shown, captioned Save failed and naming the ini file.
  ASSERT_EQ(prompts.CountQuestions("message"), 1);
  EXPECT_EQ(prompts.GetQuestions()[0].caption, "Save failed");
  EXPECT_TRUE(prompts.GetQuestions()[0].message.Contains(kVLIniFile));
}
