// winvl32's Tools and Options commands and the tile-picking question.

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "boardgame/app/CfgPoolDlg.h"
#include "boardgame/app/GameMenuBar.h"
#include "tests/boardgame/app/WinVLFixture.h"

namespace {

using WinVLMenuTest = WinVLTest;

// Under the PickTiles rule the player types the tiles to draw; a refused
// answer is explained and the question comes again with an empty field.
TEST_F(WinVLMenuTest, PickTiles) {
  WriteIni("", "[Game1]\nName=Pick\nPickTiles=1\n");
  StartUp();
  NewGame();
  RevealRack();
  Button("Pass");
  ClickRackTile(0);
  ClickRackTile(1);
  std::vector<wxString> fieldsShown;
  ModalScript script;
  for (const char* answer : {"Q", "EE"}) {
    script.Then([&fieldsShown, answer](wxDialog& dialog) {
      EXPECT_EQ(dialog.GetTitle(), "Choose Tiles");
      wxTextCtrl& draw = *ControlsOf<wxTextCtrl>(dialog).at(0);
      fieldsShown.push_back(draw.GetValue());
      draw.SetValue(answer);
      ClickButton(dialog, "OK");
    });
  }
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK);
  Button("Done");
  ASSERT_EQ(prompts.GetQuestions().size(), 1u);
  EXPECT_EQ(prompts.GetQuestions()[0].caption, "You can't do that!");
  EXPECT_EQ(prompts.GetQuestions()[0].message, "You should draw 2 tiles");
  EXPECT_EQ(fieldsShown, (std::vector<wxString>{"", ""}));
  const std::string record = LastRecord();
  EXPECT_EQ(record.substr(record.size() - 4), ",TEE") << record;
  EXPECT_EQ(Game().CurrentPlayer(), 1);
}

// The letter-weights dialog opens on the strategy of the player to move,
// unless the rule set names another for that player.
TEST_F(WinVLMenuTest, LetterWeightsOfThePlayerToMove) {
  WriteIni("", "[Game1]\nName=One\n[Game2]\nName=Two\nStrategy1=4\n");
  StartUp();
  for (const auto& [ruleSet, shown] : {std::pair{1, 2}, std::pair{2, 4}}) {
    SCOPED_TRACE(ruleSet);
    if (frame_->CurrentGame() != nullptr) {
      ScriptedPrompts prompts;
      prompts.AnswerMessage(wxYES);
      NewGame(ruleSet);
    } else {
      NewGame(ruleSet);
    }
    Button("Pass");
    Button("Done");
    ASSERT_EQ(Game().CurrentPlayer(), 1);
    ModalScript script;
    script.Then([shown](wxDialog& dialog) {
      EXPECT_EQ(dialog.GetTitle(), "Configure Letter Weights");
      EXPECT_EQ(dynamic_cast<CfgPoolDlg&>(dialog).SectionShown(), shown);
      ClickButton(dialog, "Done");
    });
    Command(GameMenuBar::kLetterWeights);
  }
}

// Show Pool needs a game; Consult works without one, and with one only
// when cheating is allowed.
TEST_F(WinVLMenuTest, ShowPoolAndConsult) {
  WriteIni("");
  StartUp();
  Command(GameMenuBar::kShowPool);  // no game: nothing
  {
    ModalScript script;
    script.Then([](wxDialog& dialog) { dialog.Close(); });
    Command(GameMenuBar::kConsult);
  }
  NewGame(1, 2, false);
  Command(GameMenuBar::kConsult);  // not allowed: nothing
  ModalScript script;
  script.Then([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Current Pool Contents");
    ClickButton(dialog, "OK");
  });
  Command(GameMenuBar::kShowPool);
}

}  // namespace
