// winvl32 played with the mouse: a whole game against the computer, Pass
// and exchange, Undo and Redo, the buttons while the computer moves.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "boardgame/app/GameMenuBar.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/GameMenu.h"
#include "tests/boardgame/app/WinVLFixture.h"

namespace {

// Half the standard tiles and no blanks: a short game that needs no
// blank-letter question.
std::string SmallPool() {
  std::string text = "[Pool1]\n";
  const LetterTable counts = DefaultLetterCounts;
  for (int letter = 0; letter < kBlankIndex; ++letter) {
    text += "Number" + std::string(1, TileChar(letter)) + "=" +
            std::to_string((counts[letter] + 1) / 2) + "\n";
  }
  return text + "Number_=0\n";
}

using WinVLPlayTest = WinVLTest;

void CountTick(void* data) { ++*static_cast<int*>(data); }

std::string WordText(const Move& move) {
  return std::string(move.dir == Direction::Across ? "A" : "D") + static_cast<char>(move.row + 64) +
         static_cast<char>(move.col + 64) + move.word;
}

// A human (player 1) against the computer (player 2, made so by Run) to the
// end of the game: the human's words come from hints laid by clicks and
// Done; the computer answers on the timer.
TEST_F(WinVLPlayTest, WholeGameAgainstTheComputer) {
  WriteIni("", SmallPool());
  StartUp();
  NewGame();
  EXPECT_EQ(Game().GetPool().Total() + 14, 53);
  // Two humans so far: the rack starts hidden; a click in its band shows it.
  EXPECT_EQ(StatusText(), "Player 1 get ready!");
  RevealRack();
  EXPECT_EQ(StatusText(), "Player 1 make your move!");

  ScriptedPrompts noQuestions;  // a hint laid right raises none
  int humanWords = 0;
  int computerTurns = 0;
  for (int turn = 0; turn < 200 && Game().IsOver() == 0; ++turn) {
    ASSERT_EQ(Game().CurrentPlayer(), 0);
    // The rack hidden when Run was pressed stays so over the computer's
    // first turn.
    RevealRack();
    const Move best = BestMove();
    if (best.score > 0) {
      Lay(best);
      Button("Done");
      ASSERT_EQ(Game().CurrentPlayer(), 1) << WordText(best) << " "
                                           << ": " << StatusText();
      ++humanWords;
    } else {
      Button("Pass");
      if (Game().GetPool().Total() >= 7) ClickRackTile(0);
      Button("Done");
      ASSERT_EQ(Game().CurrentPlayer(), 1) << StatusText();
    }
    if (Game().IsOver() != 0) break;
    if (turn == 0) Button("Run");
    ASSERT_TRUE(Game().GetPlayer(1).IsComputer());
    ASSERT_TRUE(PumpUntil([this] { return Game().CurrentPlayer() == 0; }, 10000));
    ++computerTurns;
  }
  ASSERT_NE(Game().IsOver(), 0);
  EXPECT_GT(humanWords, 3);
  EXPECT_GT(computerTurns, 3);
  EXPECT_EQ(StatusText(), "Game over.");
  EXPECT_FALSE(Game().GetPlayer(1).IsComputer()) << "every player is human once it is over";
  const wxString line = Frame().GamePanelOf().GetMessage(2);
  EXPECT_TRUE(line.StartsWith("Plyr 1: ") && line.EndsWith(")")) << line;

  // After the end a board click lays nothing.
  ClickRackTile(0);
  for (int row = 1; row <= 15; ++row) ClickSquare(row, 1);
  EXPECT_FALSE(Canvas().Entry().HasBoardPlacement(0));
}

TEST_F(WinVLPlayTest, PassAndExchange) {
  WriteIni("");
  StartUp();
  NewGame();
  RevealRack();
  const std::string rack = Canvas().Entry().Rack();
  const int pool = Game().GetPool().Total();

  Button("Pass");
  EXPECT_EQ(StatusText(), "Discard tiles and click Done");
  ClickRackTile(0);
  ClickRackTile(2);
  EXPECT_TRUE(Canvas().Entry().IsMarked(0));
  Button("Done");
  EXPECT_EQ(Game().CurrentPlayer(), 1);
  const std::string record = LastRecord();
  EXPECT_EQ(record.substr(0, 5), std::string("1 P") + rack[0] + rack[2]) << record;
  EXPECT_EQ(Game().GetPool().Total(), pool);
  EXPECT_EQ(Game().GetPlayer(0).TileCount(), 7);

  Button("Pass");
  Button("Done");
  EXPECT_EQ(Game().CurrentPlayer(), 0);
  EXPECT_EQ(LastRecord().substr(0, 4), "2 P,") << "nothing given back";
  EXPECT_EQ(Frame().GamePanelOf().GetMessage(0), "Round 2 Move 3");
}

// Undo takes the word back and Redo plays it again; without "Allow
// Cheating" Undo does nothing while Redo still works.
TEST_F(WinVLPlayTest, UndoAndRedo) {
  WriteIni("");
  StartUp();
  for (const bool cheating : {true, false}) {
    SCOPED_TRACE(cheating);
    // Racks come from a clock-seeded pool, and some (all consonants) lay no
    // first word: deal again until one does.
    Move best;
    for (int deal = 0; deal < 20 && best.score <= 0; ++deal) {
      ScriptedPrompts prompts;
      // A deal without a move holds nothing to discard.
      if (frame_->CurrentGame() != nullptr && Game().CanDiscard() == 0) {
        prompts.AnswerMessage(wxYES);
      }
      NewGame(1, 2, cheating);
      RevealRack();
      best = BestMove();
    }
    ASSERT_GT(best.score, 0);
    Lay(best);
    Button("Done");
    ASSERT_EQ(Game().MoveNumber(), 2);
    Button("Undo");
    if (!cheating) {
      EXPECT_EQ(Game().MoveNumber(), 2);
      continue;
    }
    EXPECT_EQ(Game().MoveNumber(), 1);
    EXPECT_FALSE(Game().GetBoard().HasTile(best.row, best.col));
    EXPECT_EQ(Frame().GamePanelOf().GetMessage(2), "Plyr 1:   0");
    Button("Redo");
    EXPECT_EQ(Game().MoveNumber(), 2);
    EXPECT_TRUE(Game().GetBoard().HasTile(best.row, best.col));
    EXPECT_EQ(Frame().GamePanelOf().GetMessage(2), wxString::Format("Plyr 1: %3d", best.score));
  }
}

// Next after the computer's word plays the next candidate, never that word.
TEST_F(WinVLPlayTest, NextPlaysAnotherWord) {
  WriteIni("");
  StartUp();
  NewGame();
  Button("Auto");
  const std::string first = LastRecord();
  ASSERT_EQ(Game().MoveNumber(), 2);
  Button("Next");
  EXPECT_EQ(Game().MoveNumber(), 2);
  const std::string second = LastRecord();
  EXPECT_NE(second.substr(0, second.find(' ', 2)), first.substr(0, first.find(' ', 2)));
}

// While a move is under way (here: the "Override" question of Done is open)
// buttons and timer ticks do nothing and the menus are greyed; Stop still
// sets the stop flag.
TEST_F(WinVLPlayTest, NothingElseRunsDuringAMove) {
  WriteIni("Dictionary=few.dic\n");
  ASSERT_EQ(WriteTestDictionary(dir_.Path("few.dic"), {"ZZZZZ"}), "");
  StartUp();
  NewGame();
  RevealRack();
  const std::string rack = Canvas().Entry().Rack();
  int playerDuringQuestion = -1;
  std::string recordDuringQuestion;
  bool menusGreyed = false;
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxNO, [&] {
    Button("Auto");
    Button("Undo");
    Button("Done");
    // Ticks while the player to move is the computer; a callback of the
    // test's own, after the program's in the table, shows they came.
    Game().GetPlayer(0).SetComputer();
    int ticks = 0;
    ASSERT_EQ(RegisterCycleCallback(CountTick, &ticks), 0);
    EXPECT_TRUE(PumpUntil([&ticks] { return ticks >= 3; }));
    UnregisterCycleCallback(CountTick);
    Game().GetPlayer(0).SetHuman();
    playerDuringQuestion = Game().CurrentPlayer();
    recordDuringQuestion = LastRecord();
    menusGreyed = !Frame().GetMenuBar()->IsEnabledTop(0);
    StopRequested = false;
    Button("Stop");
    EXPECT_TRUE(StopRequested);
  });
  // Two tiles across the centre that make no word.
  Type(rack[0]);
  ClickSquare(8, 8);
  Type(rack[1]);
  ClickSquare(8, 9);
  Button("Done");
  EXPECT_EQ(playerDuringQuestion, 0);
  EXPECT_EQ(recordDuringQuestion.substr(0, 2), "0 ") << "no turn played meanwhile";
  EXPECT_TRUE(menusGreyed);
  EXPECT_TRUE(Frame().GetMenuBar()->IsEnabledTop(0));
  EXPECT_EQ(Game().MoveNumber(), 1);
  EXPECT_EQ(StatusText(), "Word not in dictionary!");
  ASSERT_EQ(prompts.GetQuestions().size(), 1u);
  EXPECT_EQ(prompts.GetQuestions()[0].caption, "Override");
  EXPECT_TRUE(prompts.GetQuestions()[0].message.EndsWith(" - accept anyway?"));
  EXPECT_TRUE(Canvas().Entry().HasBoardPlacement(0)) << "the tiles stay for correction";
}

// A blank that two letters fit is asked about. Fault: Cancel and the close
// box asked again, so the question could not be backed out of; now each
// returns to the move being composed, with nothing played and the reason in
// the status line.
TEST_F(WinVLPlayTest, BlankLetters) {
  WriteIni("Dictionary=few.dic\n");
  ASSERT_EQ(WriteTestDictionary(dir_.Path("few.dic"), {"HAT", "HAS", "HEARTS"}), "");
  WriteBytes(dir_.Path("game.gam"), "1 2\n0 IAEHRST_\n0 IDEILNOR\n");
  StartUp();
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(dir_.Path("game.gam")));
    Command(GameMenu::kLoadGame);
  }
  ASSERT_EQ(Canvas().Entry().Rack(), "AEHRST_");
  RevealRack();
  for (const auto& [key, col] : {std::pair{'H', 7}, std::pair{'A', 8}, std::pair{'_', 9}}) {
    Type(key);
    ClickSquare(8, col);
  }
  ModalScript script;
  std::vector<wxString> messages;
  auto answer = [&messages](const char* letter) {
    return [&messages, letter](wxDialog& dialog) {
      auto& choice = dynamic_cast<wxSingleChoiceDialog&>(dialog);
      EXPECT_EQ(dialog.GetTitle(), "Choose blank");
      wxString text;
      for (wxStaticText* label : ControlsOf<wxStaticText>(dialog)) text += label->GetLabel();
      messages.push_back(text);
      const wxListBox& list = *ControlsOf<wxListBox>(dialog).at(0);
      EXPECT_EQ(list.GetCount(), 2u);
      EXPECT_EQ(list.GetString(0) + list.GetString(1), "ST");
      choice.SetSelection(static_cast<int>(std::string("ST").find(letter)));
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      ok.SetEventObject(&dialog);
      dialog.ProcessWindowEvent(ok);
    };
  };
  const struct {
    const char* how;
    ModalScript::Action backOut;
  } backOuts[] = {
      {"Cancel",
       [](wxDialog& dialog) {
         wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
         ASSERT_NE(cancel, nullptr);
         wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
         click.SetEventObject(cancel);
         cancel->ProcessWindowEvent(click);
       }},
      {"the close box", [](wxDialog& dialog) { dialog.Close(); }},
  };
  for (const auto& c : backOuts) {
    SCOPED_TRACE(c.how);
    script.Then(c.backOut);
    Button("Done");
    EXPECT_EQ(Game().MoveNumber(), 1) << "nothing played";
    EXPECT_EQ(Game().CurrentPlayer(), 0);
    EXPECT_EQ(StatusText(), "No letter chosen for the blank: nothing played");
    EXPECT_TRUE(Canvas().Entry().HasBoardPlacement(6)) << "the blank stays laid";
    EXPECT_FALSE(Game().GetBoard().HasTile(8, 7));
  }
  script.Then(answer("S"));
  Button("Done");
  EXPECT_EQ(script.CountShown(), 3);
  EXPECT_EQ(messages, std::vector<wxString>{"Choose letter for blank in position 3 of 'HA_'"});
  EXPECT_EQ(LastRecord().substr(0, 9), "1 AHGHAs ") << StatusText();
  EXPECT_EQ(Game().GetBoard().IsBlankTile(8, 9), true);
}

// Fault: Done with tiles that leave a gap did nothing and said nothing.
// Every refused Done names its reason in the status line, and the tiles
// stay for correction.
TEST_F(WinVLPlayTest, RefusedDoneSaysWhy) {
  WriteIni("");
  StartUp();
  NewGame();
  Button("Done");
  EXPECT_EQ(StatusText(), "Click the rack to see your tiles, then lay a word and click Done");
  RevealRack();
  Button("Done");
  EXPECT_EQ(StatusText(), "No tiles laid: click a rack tile, then a square, then Done");
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> squares;  // for rack tiles 0, 1, ...
    const char* status;
  } cases[] = {
      {"a gap", {{8, 7}, {8, 9}}, "The tiles leave a gap: a word must run without empty squares"},
      {"two lines", {{8, 8}, {9, 9}}, "The tiles must lie in one row or one column"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (std::size_t tile = 0; tile < c.squares.size(); ++tile) {
      ClickRackTile(static_cast<int>(tile));
      ClickSquare(c.squares[tile].first, c.squares[tile].second);
    }
    Button("Done");
    EXPECT_EQ(StatusText(), c.status);
    EXPECT_EQ(Game().MoveNumber(), 1);
    EXPECT_TRUE(Canvas().Entry().HasBoardPlacement(0));
    Canvas().ResetMove();
    RevealRack();
  }
}

// Fault: after a panel button, a loaded game or a closed dialog, typed
// letters went nowhere until the board was clicked. Real clicks and keys
// through the X server: each time the typed letter selects a rack tile.
TEST_F(WinVLPlayTest, TypedLettersReachTheBoardAfterButtonsLoadsAndDialogs) {
  WriteIni("HideRacks=0\n");
  WriteBytes(dir_.Path("game.gam"), "1 2\n0 IAEHRST_\n0 IDEILNOR\n");
  StartUp();
  NewGame();
  wxUIActionSimulator user;
  auto typeFirstTile = [&] {
    Canvas().ResetMove();
    const char tile = Canvas().Entry().Rack().at(0);
    user.Char(tile + ('a' - 'A'));
    EXPECT_TRUE(PumpUntil([this] { return Canvas().Entry().SelectedTile() == 0; }))
        << "focus on " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : "nothing");
  };
  wxButton* redo = nullptr;
  for (wxButton* button : ControlsOf<wxButton>(Frame().GamePanelOf())) {
    if (button->GetLabel() == "Redo") redo = button;
  }
  ASSERT_NE(redo, nullptr);
  auto focusOn = [](wxWindow& window) {
    window.SetFocus();
    ASSERT_TRUE(PumpUntil([&window] { return wxWindow::FindFocus() == &window; }));
  };
  {
    SCOPED_TRACE("a panel button clicked");
    focusOn(Canvas());
    const wxRect place = redo->GetScreenRect();
    user.MouseMove(place.GetLeft() + place.GetWidth() / 2, place.GetTop() + place.GetHeight() / 2);
    PumpEvents(50);
    user.MouseClick();
    PumpEvents(100);
    typeFirstTile();
  }
  // The dialog and the load start with the keyboard on a panel button, where
  // the Tab key can leave it.
  {
    SCOPED_TRACE("a dialog closed");
    focusOn(*redo);
    ModalScript script;
    script.Then([](wxDialog& dialog) { ClickButton(dialog, "OK"); });
    Command(GameMenuBar::kShowPool);
    PumpEvents(100);
    typeFirstTile();
  }
  {
    SCOPED_TRACE("a game loaded");
    focusOn(*redo);
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(dir_.Path("game.gam")));  // no move: no question
    Command(GameMenu::kLoadGame);
    ASSERT_EQ(Canvas().Entry().Rack(), "AEHRST_");
    PumpEvents(100);
    typeFirstTile();
  }
}

}  // namespace
