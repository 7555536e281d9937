/*
 * Tests the strategy dialog: a player choice of 1 to 4, three check boxes and nine sliders, all
 * filled from that player's [StrategyN] section. The index passed to the constructor is the player
 * to move, so index n opens section n+1. Each test edits through a ModalScript step. It then
 * checks the file, and with an open game, the strategy that game's player now holds. The fixture
 * file has a sparse section 1, no section 2 and a full section 3.
 */
#include <gtest/gtest.h>

#include "boardgame/app/CfgStrategyDlg.h"
#include "tests/boardgame/app/DialogTestSupport.h"

namespace {

using CfgStrategyDlgTest = DialogTest;

// The dialog's widgets, each list in creation order.
struct Controls {
  wxChoice* player;
  std::vector<wxCheckBox*> boxes;
  std::vector<wxSlider*> sliders;
};

Controls ControlsIn(wxDialog& dialog) {
  return {ControlsOf<wxChoice>(dialog).at(0), ControlsOf<wxCheckBox>(dialog),
          ControlsOf<wxSlider>(dialog)};
}

// The check boxes' states in the order of Controls::boxes.
std::vector<bool> Ticks(const Controls& c) {
  std::vector<bool> ticks;
  for (const wxCheckBox* box : c.boxes) ticks.push_back(box->GetValue());
  return ticks;
}

// Strategy3 sets every key but Adaptive, with AnchorSkip=250 beyond its slider's range; Strategy1
// sets only Adaptive=0 and MinScore=10.
constexpr char kStrategies[] =
    "[Strategy1]\nAdaptive=0\nMinScore=10\n"
    "[Strategy3]\nPenaliseSquares=1\nUseLetterWeights=1\nMinScore=5\nMaxScore=60\n"
    "BlankThreshold=30\nMinLength=3\nMaxLength=8\nLengthWeight=2\nMaxKestrix=4\nFudge=7\n"
    "AnchorSkip=250\n";

}  // namespace

TEST_F(CfgStrategyDlgTest, OpensOnThePlayerToMoveWithItsLabelsAsWritten) {
  // Index 2 is the third player, so the choice shows item 2 and the dialog reads [Strategy3].
  CfgStrategyDlg dialog(WithIni(kStrategies), nullptr, 2);
  ModalScript script;
  script.Then([&dialog](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Adjust Strategy and Level");
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(Items(*c.player), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(c.player->GetSelection(), 2);
    EXPECT_EQ(dialog.StrategyShown(), 3);
    EXPECT_EQ(Labels(shown).at(0), "Player:");
    ASSERT_EQ(c.boxes.size(), 3u);
    EXPECT_EQ(c.boxes[0]->GetLabel(), "Use Adaptive Strategy");
    EXPECT_EQ(c.boxes[1]->GetLabel(), "Avoid opening up Hot Squares");
    EXPECT_EQ(c.boxes[2]->GetLabel(), "Use Letter Weights");
    EXPECT_EQ(SliderLabels(shown), (std::vector<std::string>{
                                       "Minimum Allowed Score      ", "Maximum Allowed Score      ",
                                       "Minimum Score to play Blank", "Minimum Allowed Length     ",
                                       "Maximum Allowed Length     ", "Word Length Weight         ",
                                       "Maximum new Cross Words    ", "Dictionary Filter Factor   ",
                                       "Anchor Filter Factor       "}));
    // Strategy3 has no Adaptive key, yet its box is ticked: the default for a missing key is on.
    EXPECT_EQ(Ticks(c), (std::vector<bool>{true, true, true}));
    // AnchorSkip 250 is shown at the slider's end.
    EXPECT_EQ(SliderValues(shown), (std::vector<int>{5, 60, 30, 3, 8, 2, 4, 7, 99}));
    ClickButton(shown, "Done");
  });
  EXPECT_EQ(dialog.ShowModal(), CfgStrategyDlg::kDone);
  // "Done" without "Save Player" must leave the file byte for byte, even with a value shown
  // clipped.
  EXPECT_EQ(IniText(), kStrategies);
}

// A missing section shows the defaults the game reads.
TEST_F(CfgStrategyDlgTest, AMissingStrategyShowsTheDefaults) {
  // Index 0 opens [Strategy1], whose Adaptive=0 unticks the first box.
  CfgStrategyDlg dialog(WithIni(kStrategies), nullptr, 0);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(c.player->GetSelection(), 0);
    EXPECT_EQ(Ticks(c), (std::vector<bool>{false, false, false}));
    Choose(*c.player, 1);
    // Player 2 has no section, so every control takes the game's default: adaptive on, blank
    // threshold 20, maximum length 21 and the rest 0.
    EXPECT_EQ(Ticks(c), (std::vector<bool>{true, false, false}));
    // Strategy1's MinScore of 10 does not carry over; a new player replaces every slider.
    EXPECT_EQ(SliderValues(shown), (std::vector<int>{0, 0, 20, 0, 21, 0, 0, 0, 0}));
    ClickButton(shown, "Done");
  });
  dialog.ShowModal();
}

// Saving writes the section and hands it to that player of the open game;
// without such a player only the file changes.
TEST_F(CfgStrategyDlgTest, SavePlayerWritesAndUpdatesTheGamesPlayer) {
  const auto dictionary = MakeTestDictionary({"CAT"});
  auto game = MakeQuietGame(*dictionary, 2);
  // Two players in the game, opened on the second (index 1, [Strategy2]).
  CfgStrategyDlg dialog(WithIni(kStrategies), game.get(), 1);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    const Controls c = ControlsIn(shown);
    c.boxes[1]->SetValue(true);
    c.sliders[4]->SetValue(9);
    ClickButton(shown, "Save Player");
    EXPECT_TRUE(shown.IsModal());
    // The game's player count is 2, so this save can only change the file.
    Choose(*c.player, 3);  // a fourth player the game does not have
    c.sliders[0]->SetValue(12);
    ClickButton(shown, "Save Player");
    ClickButton(shown, "Done");
  });
  dialog.ShowModal();
  const Strategy second = settings_.ReadStrategy(2);
  EXPECT_TRUE(second.adaptive);
  EXPECT_TRUE(second.penaliseSquares);
  EXPECT_EQ(second.maxLength, 9);
  // The save writes the whole section, so keys never touched go in at their defaults,
  // BlankThreshold as 20.
  EXPECT_EQ(settings_.Ini().ReadInt("Strategy2", "BlankThreshold", -1), 20);
  EXPECT_EQ(game->GetPlayer(1).GetStrategy().maxLength, 9);
  EXPECT_TRUE(game->GetPlayer(1).GetStrategy().penaliseSquares);
  // The first player, never saved, keeps the default strategy.
  EXPECT_EQ(game->GetPlayer(0).GetStrategy().maxLength, 21);
  EXPECT_EQ(settings_.ReadStrategy(4).minScore, 12);
  // Strategy saves write no letter weights; those belong to the weights dialog.
  EXPECT_FALSE(settings_.Ini().HasKey("Strategy2", "WeightA"));
}

// After an edit, Escape or the title bar gives kClosedWithoutButton and leaves the file as it was.
TEST_F(CfgStrategyDlgTest, ClosingWithoutSavingWritesNothing) {
  for (auto* close : {CloseFromTitleBar, PressEscape}) {
    CfgStrategyDlg dialog(WithIni(kStrategies), nullptr, 0);
    ModalScript script;
    script.Then([close](wxDialog& shown) {
      ControlsIn(shown).boxes[0]->SetValue(true);
      close(shown);
    });
    EXPECT_EQ(dialog.ShowModal(), GameDialog::kClosedWithoutButton);
    EXPECT_EQ(IniText(), kStrategies);
  }
}
