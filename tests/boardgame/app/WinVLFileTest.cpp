// Saving and loading games through winvl32's File menu: the header line
// with rule set and player count, the rule lines, then the history.

#include <gtest/gtest.h>
#include <wx/radiobox.h>

#include <cctype>
#include <sstream>

#include "boardgame/rules/SavedGame.h"
#include "gamewin/GameMenu.h"
#include "tests/boardgame/app/WinVLFixture.h"
#include "tests/support/FifoWatchdog.h"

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
  std::ostringstream rules;
  WriteSavedGameRules(rules, Game().Rules());
  EXPECT_EQ(saved.substr(4), rules.str() + history.str());
  EXPECT_EQ(Game().Rules().rows, 11);

  ScriptedPrompts prompts;  // just saved: nothing to discard
  prompts.AnswerFile(wxString::FromUTF8(path));
  Command(GameMenu::kLoadGame);
  ASSERT_NE(Frame().CurrentGame(), nullptr);
  EXPECT_EQ(Game().GameNumber(), 2);
  EXPECT_EQ(Game().GetRows(), 11);
  EXPECT_EQ(Game().MoveNumber(), 3);
  std::ostringstream loaded;
  Game().Save(loaded);
  EXPECT_EQ(loaded.str(), history.str());
  EXPECT_EQ(Canvas().GetRows(), 11);
  // Two people play: the loaded rack waits face down for its player.
  EXPECT_EQ(StatusText(), "Player 1 get ready!");
  EXPECT_FALSE(Canvas().RacksShown());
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
    ScriptedPrompts prompts;  // just loaded: nothing to discard
    prompts.AnswerFile(wxString::FromUTF8(path));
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
    prompts.AnswerFile(wxString::FromUTF8(path)).AnswerMessage(wxOK);
    Command(GameMenu::kLoadGame);
    EXPECT_EQ(Frame().CurrentGame(), game);  // a failed Load keeps the game
    EXPECT_EQ(prompts.GetQuestions().back().caption, "Load failed");
  }
}

// Every letter of [Pool1] scores 20.
std::string HighScores() {
  std::string pool = "[Pool1]\n";
  for (char letter = 'A'; letter <= 'Z'; ++letter) pool += std::string("Score") + letter + "=20\n";
  return pool + "Score_=20\n";
}

// The file without its rule lines, as files were written before them.
std::string WithoutRuleLines(const std::string& file) {
  std::istringstream in(file);
  std::string old;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || !std::isalpha(static_cast<unsigned char>(line.front()))) old += line + "\n";
  }
  return old;
}

// Fault guarded: a saved game was rebuilt from the settings of the day, so
// a new 9 x 9 layout broke it and changed letter scores changed its scores
// silently. The file's rules hold; a file without them still replays under
// the settings, and the user is told of the words that score otherwise.
TEST_F(WinVLFileTest, SavedRulesOutliveTheSettings) {
  WriteIni("", kRuleSets);
  StartUp();
  NewGame(1, 2);
  // Rounds until player 1 laid a word (a rack may have none and exchange).
  for (int round = 0; round < 5 && Game().GetPlayer(0).Score() == 0; ++round) {
    Button("Auto");
    Button("Auto");
  }
  const int firstScore = Game().GetPlayer(0).Score();
  const int moves = Game().MoveNumber();
  std::ostringstream history;
  Game().Save(history);
  const std::string path = dir_.Path("game.gam");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(path));
    Command(GameMenu::kSaveGame);
  }
  const std::string saved = ReadBytes(path);

  const std::string mini =
      "[Game1]\nName=Standard\n[Board1]\nName=Mini\nRows=9\nCols=9\nFirstRow=5\nFirstCol=5\n";
  WriteIni("", mini + HighScores());
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(path));
    Command(GameMenu::kLoadGame);
    EXPECT_EQ(prompts.CountQuestions("message"), 0);  // just saved: nothing to discard
  }
  ASSERT_NE(Frame().CurrentGame(), nullptr);
  EXPECT_EQ(Game().GetRows(), 15);
  EXPECT_EQ(Game().GetPlayer(0).Score(), firstScore);
  std::ostringstream loaded;
  Game().Save(loaded);
  EXPECT_EQ(loaded.str(), history.str());

  WriteIni("", "[Game1]\nName=Standard\n" + HighScores());
  WriteBytes(path, WithoutRuleLines(saved));
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(path)).AnswerMessage(wxOK);
    Command(GameMenu::kLoadGame);
    ASSERT_EQ(prompts.CountQuestions("message"), 1);
    const ScriptedPrompts::Question& warning = prompts.GetQuestions().back();
    EXPECT_EQ(warning.caption, "Scores changed");
    EXPECT_TRUE(warning.message.StartsWith("Scores differ from the saved game")) << warning.message;
    EXPECT_TRUE(warning.message.Contains("replayed under the current settings")) << warning.message;
  }
  ASSERT_NE(Frame().CurrentGame(), nullptr);
  EXPECT_EQ(Game().MoveNumber(), moves);
  EXPECT_GT(Game().GetPlayer(0).Score(), firstScore);
}

// Fault guarded: a game that had ended (three passes with an empty pool)
// loaded as one going on, and Auto played on.
TEST_F(WinVLFileTest, FinishedGameLoadsFinished) {
  WriteIni("");
  StartUp();
  GameRules rules;
  rules.rackTiles = 2;
  rules.counts = {};
  rules.counts[TileIndex('Q')] = 2;
  rules.counts[TileIndex('X')] = 2;
  std::ostringstream file;
  WriteSavedGameHeader(file, 1, 2);
  WriteSavedGameRules(file, rules);
  file << "0 IQQ\n0 IXX\n1 P\n2 P\n3 P\n";
  const std::string path = dir_.Path("over.gam");
  WriteBytes(path, file.str());
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(path));
    Command(GameMenu::kLoadGame);
  }
  ASSERT_NE(Frame().CurrentGame(), nullptr);
  EXPECT_EQ(StatusText(), "Game over.");
  Button("Auto");
  EXPECT_EQ(Game().MoveNumber(), 4);
}

// Fault guarded: typed passes, which do not count towards the end of the
// game, were counted by the replay: two people passing nine times, saved
// and loaded, gave "Game over." and a game that could no longer be played.
TEST_F(WinVLFileTest, TypedPassesLoadRunning) {
  WriteIni("");
  StartUp();
  NewGame(1, 2);
  for (int pass = 0; pass < 9; ++pass) {
    Button("Pass");
    Button("Done");
  }
  ASSERT_EQ(Game().MoveNumber(), 10);
  ASSERT_EQ(StatusText(), "Player 2 get ready!");
  const std::string path = dir_.Path("passes.gam");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(path));
    Command(GameMenu::kSaveGame);
  }
  EXPECT_NE(ReadBytes(path).find("\nPasses 0\n"), std::string::npos) << ReadBytes(path);
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(path));
    Command(GameMenu::kLoadGame);
  }
  ASSERT_NE(Frame().CurrentGame(), nullptr);
  EXPECT_EQ(Game().MoveNumber(), 10);
  EXPECT_EQ(StatusText(), "Player 2 get ready!");
  Button("Pass");
  Button("Done");
  EXPECT_EQ(Game().MoveNumber(), 11);
}

// Fault guarded: the "Scores changed" box said the game was replayed under
// the current settings also for a file that holds its own rules. While it
// is open, the rack of the loaded game stays face down for its player.
TEST_F(WinVLFileTest, ScoresChangedNamesTheSavedRules) {
  WriteIni("");
  StartUp();
  std::ostringstream file;
  WriteSavedGameHeader(file, 1, 2);
  WriteSavedGameRules(file, GameRules{});
  file << "0 IAEHRST_\n0 IDEILNOR\n1 AHDHEARTS 63 1,TEQONIA\n";  // HEARTS scores more
  const std::string path = dir_.Path("edited.gam");
  WriteBytes(path, file.str());
  ScriptedPrompts prompts;
  prompts.AnswerFile(wxString::FromUTF8(path)).AnswerMessage(wxOK, [this] {
    EXPECT_FALSE(Canvas().RacksShown());
    EXPECT_EQ(StatusText(), "Player 2 get ready!");
  });
  Command(GameMenu::kLoadGame);
  ASSERT_NE(Frame().CurrentGame(), nullptr);
  const ScriptedPrompts::Question& warning = prompts.GetQuestions().back();
  EXPECT_EQ(warning.caption, "Scores changed");
  EXPECT_TRUE(warning.message.StartsWith(
      "Scores differ from the saved game, replayed under the rules saved with it: turn 1 scores"))
      << warning.message;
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

// A FIFO chosen in File, Load held the program for ever in open.
TEST_F(WinVLFileTest, LoadRefusesAFifoAtOnceAndKeepsTheGame) {
  WriteIni("", kRuleSets);
  StartUp();
  NewGame(2, 2);
  Button("Auto");
  WinVLGame* const game = Frame().CurrentGame();
  const int moveNumber = Game().MoveNumber();
  const FifoWatchdog fifo(dir_.Path("game.gam"));
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxYES).AnswerFile(wxString::FromUTF8(fifo.Path())).AnswerMessage(wxOK);
  Command(GameMenu::kLoadGame);
  const ScriptedPrompts::Question& refusal = prompts.GetQuestions().back();
  EXPECT_EQ(refusal.caption, "Load failed");
  EXPECT_EQ(refusal.message, "Cannot open " + fifo.Path() + ": Is a FIFO, not a regular file");
  EXPECT_EQ(Frame().CurrentGame(), game);
  EXPECT_EQ(Game().MoveNumber(), moveNumber);
  EXPECT_FALSE(fifo.Fired());
}

// Fault guarded: Save replaced an existing game without asking, also where
// the name took the extension ("mid" with mid.gam there). Only Yes
// replaces it.
TEST_F(WinVLFileTest, SaveAsksBeforeReplacingAFile) {
  WriteIni("");
  StartUp();
  NewGame(1, 2);
  Button("Auto");
  const std::string path = dir_.Path("mid.gam");
  for (const int answer : {wxNO, wxCANCEL, wxYES}) {
    SCOPED_TRACE(answer);
    WriteBytes(path, "old\n");
    ScriptedPrompts prompts;
    prompts.AnswerFile(dir_.Path("mid")).AnswerMessage(answer);
    Command(GameMenu::kSaveGame);
    ASSERT_EQ(prompts.CountQuestions("message"), 1);
    EXPECT_EQ(prompts.GetQuestions().back().message, "mid.gam already exists. Replace it?");
    EXPECT_EQ(ReadBytes(path) == "old\n", answer != wxYES);
  }
  EXPECT_NE(ReadBytes(path).find(" 2\nFreeForm "), std::string::npos) << ReadBytes(path);
}

// Fault guarded: every file that did not load gave "Failed to open game
// file or replay moves!", a grid and a file cut short alike. The box says
// what is wrong with the file.
TEST_F(WinVLFileTest, LoadFailuresSayWhatIsWrongWithTheFile) {
  WriteIni("");
  StartUp();
  NewGame(1, 2);
  Button("Auto");
  const std::string whole = dir_.Path("whole.gam");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(whole));
    Command(GameMenu::kSaveGame);
  }
  const std::string saved = ReadBytes(whole);
  const struct {
    const char* name;
    std::string text;  // "" for no file
    const char* message;
  } cases[] = {
      {"missing.gam", "", "Failed to open game file!"},
      {"grid.grd", "7 7\n\n; Created by Kestrix\n\n#######\n", "Not a saved game file!"},
      {"small.grd", "3 3\n\n; Created by Kestrix\n\n#..\n...\n..#\n\n\n\n",
       "Not a saved game file!"},
      {"cut.gam", saved.substr(0, saved.size() - 3), "The game file is cut short!"},
      {"rules.gam", saved.substr(0, saved.find("Row_3")), "The game file is cut short!"},
      {"draws.gam", "1 2\n0 IAEHRST_\n", "The game file is cut short!"},
      {"refused.gam", "1 2\n0 IAEHRST_\n0 IDEILNOR\n1 AZAHEART\n",
       "Failed to open game file or replay moves!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.text.empty()) WriteBytes(dir_.Path(c.name), c.text);
    WinVLGame* const game = Frame().CurrentGame();
    ScriptedPrompts prompts;
    prompts.AnswerFile(dir_.Path(c.name)).AnswerMessage(wxOK);
    Command(GameMenu::kLoadGame);
    ASSERT_EQ(prompts.CountQuestions("message"), 1);
    EXPECT_EQ(prompts.GetQuestions().back().message, c.message);
    EXPECT_EQ(prompts.GetQuestions().back().caption, "Load failed");
    EXPECT_EQ(Frame().CurrentGame(), game);
  }
}

// Fault guarded: New and Load asked "Discard current game?" of a game just
// started, loaded or saved. They ask while it holds turns that are not
// saved; an undone turn is one, a Redo back to the saved turn none.
TEST_F(WinVLFileTest, DiscardQuestionOnlyForUnsavedTurns) {
  WriteIni("");
  StartUp();
  NewGame(1, 2);
  // Load, declined at the question or cancelled in the selector: whether
  // it asked.
  const auto asksBeforeLoad = [this](bool asks) {
    ScriptedPrompts prompts;
    if (asks) {
      prompts.AnswerMessage(wxNO);
    } else {
      prompts.AnswerFile("");
    }
    Command(GameMenu::kLoadGame);
    return prompts.CountQuestions("message") == 1;
  };
  EXPECT_FALSE(asksBeforeLoad(false)) << "a new game";
  Button("Auto");
  EXPECT_TRUE(asksBeforeLoad(true)) << "a turn played";
  const std::string path = dir_.Path("kept.gam");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(path));
    Command(GameMenu::kSaveGame);
  }
  EXPECT_FALSE(asksBeforeLoad(false)) << "saved";
  Button("Undo");
  EXPECT_TRUE(asksBeforeLoad(true)) << "undone";
  Button("Redo");
  EXPECT_FALSE(asksBeforeLoad(false)) << "played again up to the saved turn";
  Button("Auto");
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES).AnswerFile(wxString::FromUTF8(path));
    Command(GameMenu::kLoadGame);
  }
  EXPECT_EQ(Game().MoveNumber(), 2);
  EXPECT_FALSE(asksBeforeLoad(false)) << "loaded";
}

}  // namespace
