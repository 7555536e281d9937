#include <gtest/gtest.h>

#include "boardgame/app/GetGameDlg.h"
#include "tests/boardgame/app/DialogTestSupport.h"

namespace {

using GetGameDlgTest = DialogTest;

struct Controls {
  wxChoice* game;
  wxRadioBox* players;
  wxCheckBox* cheating;
};

Controls ControlsIn(wxDialog& dialog) {
  return {ControlsOf<wxChoice>(dialog).at(0), ControlsOf<wxRadioBox>(dialog).at(0),
          ControlsOf<wxCheckBox>(dialog).at(0)};
}

constexpr char kTwoRuleSets[] = "[Game1]\nName=Standard\n[Game2]\nName=\n[Game4]\nName=Far\n";

}  // namespace

TEST_F(GetGameDlgTest, ShowsTheRuleSetsAndPlayers) {
  GetGameDlg dialog(WithIni(kTwoRuleSets), 2, 3);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Choose Game");
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(Items(*c.game), (std::vector<std::string>{"Standard", "Unititled"}));
    EXPECT_EQ(c.game->GetSelection(), 1);
    EXPECT_EQ(c.players->GetLabel(), "Players");
    EXPECT_EQ(Items(*c.players), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(c.players->GetSelection(), 2);
    EXPECT_EQ(c.cheating->GetLabel(), "Allow Cheating");
    EXPECT_TRUE(c.cheating->GetValue());
    EXPECT_EQ(Labels(shown), (std::vector<std::string>{"Game:"}));
    Choose(*c.game, 0);
    Choose(*c.players, 3);
    c.cheating->SetValue(false);
    ClickButton(shown, "OK");
  });
  EXPECT_EQ(dialog.ShowModal(), GetGameDlg::kOk);
  EXPECT_EQ(dialog.GameNumber(), 1);
  EXPECT_EQ(dialog.NumPlayers(), 4);
  EXPECT_FALSE(dialog.AllowCheating());
}

// The preselection stays within the lists: a rule set below 1 is the first,
// a player count is kept to 1-4.
TEST_F(GetGameDlgTest, PreselectionsOutsideTheListsAreBroughtIn) {
  const struct {
    int game;
    int players;
    int expectedGame;
    int expectedPlayers;
  } cases[] = {
      {0, 0, 1, 1},
      {-1, 2, 1, 2},
      {2, 9, 2, 4},
      {5, 1, 0, 1},  // beyond the list: nothing selected, rule set 0
  };
  const VLSettings settings = WithIni(kTwoRuleSets);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game << " " << c.players);
    GetGameDlg dialog(settings, c.game, c.players);
    ModalScript script;
    script.Then([](wxDialog& shown) { ClickButton(shown, "OK"); });
    EXPECT_EQ(dialog.ShowModal(), GetGameDlg::kOk);
    EXPECT_EQ(dialog.GameNumber(), c.expectedGame);
    EXPECT_EQ(dialog.NumPlayers(), c.expectedPlayers);
    EXPECT_TRUE(dialog.AllowCheating());
  }
}

// Without rule sets the list is empty and OK gives rule set 0, whose
// missing section reads as every default.
TEST_F(GetGameDlgTest, WithoutRuleSetsOkGivesRuleSetZero) {
  GetGameDlg dialog(settings_, 1, 2);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(ControlsIn(shown).game->GetCount(), 0u);
    ClickButton(shown, "OK");
  });
  EXPECT_EQ(dialog.ShowModal(), GetGameDlg::kOk);
  EXPECT_EQ(dialog.GameNumber(), 0);
  EXPECT_EQ(dialog.NumPlayers(), 2);
}

// Closing it without OK starts no game: the caller sees the dialog was
// not answered.
TEST_F(GetGameDlgTest, TitleBarOrEscapeIsNoAnswer) {
  for (auto* close : {CloseFromTitleBar, PressEscape}) {
    GetGameDlg dialog(WithIni(kTwoRuleSets), 1, 2);
    ModalScript script;
    script.Then([close](wxDialog& shown) {
      Choose(*ControlsIn(shown).game, 1);
      close(shown);
    });
    EXPECT_EQ(dialog.ShowModal(), GameDialog::kClosedWithoutButton);
  }
}
