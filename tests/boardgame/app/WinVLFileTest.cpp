// Saving and loading games through winvl32's File menu: the header line
// with rule set and player count, then the history.

#include <gtest/gtest.h>
#include <wx/radiobox.h>

#include <sstream>

#include "gamewin/GameMenu.h"
#include "tests/boardgame/app/WinVLFixture.h"

namespace {

using WinVLFileTest = WinVLTest;

constexpr char kRuleSets[] =
    "[Game1]\nName=Standard\n[Game2]\nName=Small\nBoard=2\n[Game3]\nName=Three\nBoard=2\n"
    "[Board1]\nName=Big\n[Board2]\nName=Eleven\nRows=11\nCols=11\nFirstRow=6\nFirstCol=6\n";

TEST_F(WinVLFileTest, SaveAndLoad) {
  WriteIni("", kRuleSets);
  StartUp();
  NewGame(2, 2);
  Button("Auto");
  Button("Auto");
  ASSERT_EQ(Game().MoveNumber(), 3);
  const std::string path = dir_.Path("game.gam");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(path));
    Command(GameMenu::kSaveGame);
  }
  const std::string saved = ReadBytes(path);
  EXPECT_EQ(saved.substr(0, 4), "2 2\n") << saved;
  std::ostringstream history;
  Game().Save(history);
  EXPECT_EQ(saved.substr(4), history.str());

  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxYES).AnswerFile(wxString::FromUTF8(path));
  Command(GameMenu::kLoadGame);
  ASSERT_NE(Frame().CurrentGame(), nullptr);
  EXPECT_EQ(Game().GameNumber(), 2);
  EXPECT_EQ(Game().GetRows(), 11);
  EXPECT_EQ(Game().MoveNumber(), 3);
  std::ostringstream loaded;
  Game().Save(loaded);
  EXPECT_EQ(loaded.str(), history.str());
  EXPECT_EQ(Canvas().GetRows(), 11);
  EXPECT_EQ(StatusText(), "Player 1 make your move!");
}

// A header naming rule set 3 builds it without asking; -1 asks, with the
// stored player count preselected; a bad header loads nothing.
TEST_F(WinVLFileTest, HeaderLines) {
  WriteIni("", kRuleSets);
  StartUp();
  const std::string path = dir_.Path("game.gam");
  const char* const history = "0 IAEHRST_\n0 IDEILNOR\n";

  WriteBytes(path, std::string("3 2\n") + history);
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(path));
    Command(GameMenu::kLoadGame);
  }
  ASSERT_NE(Frame().CurrentGame(), nullptr);
  EXPECT_EQ(Game().GameNumber(), 3);
  EXPECT_EQ(Game().GetRows(), 11);

  WriteBytes(path, std::string("-1 2\n") + history);
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES).AnswerFile(wxString::FromUTF8(path));
    ModalScript script;
    script.Then([](wxDialog& dialog) {
      EXPECT_EQ(ControlsOf<wxRadioBox>(dialog).at(0)->GetSelection(), 1);
      ClickButton(dialog, "OK");
    });
    Command(GameMenu::kLoadGame);
  }
  ASSERT_NE(Frame().CurrentGame(), nullptr);
  EXPECT_EQ(Game().GameNumber(), 1);
  EXPECT_EQ(Game().GetRows(), 15);

  for (const char* header : {"3\n", "3 5\n", "x y\n", ""}) {
    SCOPED_TRACE(header);
    WriteBytes(path, std::string(header) + history);
    WinVLGame* const game = Frame().CurrentGame();
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES).AnswerFile(wxString::FromUTF8(path)).AnswerMessage(wxOK);
    Command(GameMenu::kLoadGame);
    EXPECT_EQ(Frame().CurrentGame(), game);  // a failed Load keeps the game
    EXPECT_EQ(prompts.GetQuestions().back().caption, "Load failed");
  }
}

// Cancelling Load or a failed Load threw the game away (and a failed
// Load set the rule set of the file it gave up on); without a game the
// half-read game's lines stayed beside "No game.".
TEST_F(WinVLFileTest, AGiveUpOrAFailedLoadKeepsTheGameAndItsPanel) {
  WriteIni("", kRuleSets);
  StartUp();
  const std::string bad = dir_.Path("bad.gam");
  WriteBytes(bad, "3 2\n0 IAEHRST_\n");  // the second player's draw is missing
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(bad)).AnswerMessage(wxOK);
    Command(GameMenu::kLoadGame);
  }
  EXPECT_EQ(Frame().CurrentGame(), nullptr);
  EXPECT_EQ(StatusText(), "No game.");
  EXPECT_EQ(PanelLines(), std::vector<wxString>(6, ""));

  NewGame(2, 2);
  Button("Auto");
  WinVLGame* const game = Frame().CurrentGame();
  const std::vector<wxString> lines = PanelLines();
  const wxString status = StatusText();
  for (const char* chosen : {"", "bad.gam", "missing.gam"}) {
    SCOPED_TRACE(chosen);
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES).AnswerFile(*chosen == '\0' ? wxString() : dir_.Path(chosen));
    if (*chosen != '\0') prompts.AnswerMessage(wxOK);
    Command(GameMenu::kLoadGame);
    EXPECT_EQ(Frame().CurrentGame(), game);
    EXPECT_EQ(Frame().GameNumber(), 2);
    EXPECT_EQ(PanelLines(), lines);
    EXPECT_EQ(StatusText(), status);
  }
  const std::string path = dir_.Path("kept.gam");
  ScriptedPrompts prompts;
  prompts.AnswerFile(wxString::FromUTF8(path));
  Command(GameMenu::kSaveGame);
  EXPECT_EQ(ReadBytes(path).substr(0, 4), "2 2\n");
}

}  // namespace
