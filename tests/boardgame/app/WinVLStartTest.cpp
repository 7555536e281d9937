// winvl32's start-up, with and without its dictionary.

#include <gtest/gtest.h>
#include <wx/button.h>

#include "dictionary/Dictionary.h"
#include "gamewin/DictionarySwap.h"
#include "gamewin/GameMenu.h"
#include "gamewin/HelpBook.h"
#include "tests/boardgame/app/WinVLFixture.h"

namespace {

using WinVLStartTest = WinVLTest;

TEST_F(WinVLStartTest, StartsOnTheDictionaryOfTheIniFile) {
  WriteIni("");
  StartUp();
  EXPECT_EQ(Frame().GetTitle(), "Velloria for Windows");
  EXPECT_EQ(Frame().GetSize(), wxSize(650, 500));
  EXPECT_EQ(StatusText(), "Welcome!");
  EXPECT_EQ(Frame().CurrentGame(), nullptr);
  EXPECT_TRUE(TheDictionary->IsWord("HEARTS"));
  const wxMenuBar& bar = *Frame().GetMenuBar();
  ASSERT_EQ(bar.GetMenuCount(), 4u);
  EXPECT_EQ(bar.GetMenuLabelText(1), "Tools");
  EXPECT_EQ(Frame().GamePanelOf().GetMessageCount(), 6);
  EXPECT_FALSE(Canvas().RacksShown());
  EXPECT_TRUE(HelpBookLoaded()) << "winvl.hhp beside the program";

  // No game: the buttons do nothing, Stop still asks searches to stop.
  StopRequested = false;
  for (const char* button : {"Pass", "Done", "Auto", "Next", "Run", "Undo", "Redo", "Stop"}) {
    Button(button);
  }
  EXPECT_TRUE(StopRequested);
  EXPECT_EQ(StatusText(), "Welcome!");
  StopRequested = false;

  NewGame();
  EXPECT_EQ(Game().NumPlayers(), 2);
  EXPECT_EQ(Game().GetRows(), 15);
  EXPECT_EQ(Game().GetBoard().SquareType(8, 8), 'B');
  EXPECT_EQ(Frame().GamePanelOf().GetMessage(0), "Round 1 Move 1");
  EXPECT_EQ(Frame().GamePanelOf().GetMessage(1), "Tiles left: 86");
  EXPECT_EQ(StatusText(), "Player 1 get ready!");
}

// An icon file missing or unreadable leaves the title bar and the task bar
// without the program's icon, or with a blurred one scaled from another size.
TEST_F(WinVLStartTest, ShowsItsIconAtEveryDesktopSize) {
  WriteIni("");
  StartUp();
  EXPECT_EQ(DrawnIconSizes(Frame()), (std::vector<int>{16, 32, 48, 64, 128, 256}));
}

// A dictionary that fails to load is reported and the program runs without
// words; typed words are then judged without it.
TEST_F(WinVLStartTest, StartsWithoutADictionary) {
  WriteIni("Dictionary=missing.dic\n");
  ReplaceDictionary(std::make_unique<Dictionary>());
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK);
  StartUp();
  ASSERT_EQ(prompts.GetQuestions().size(), 1u);
  EXPECT_EQ(prompts.GetQuestions()[0].caption, "Dictionary Load Error");
  EXPECT_FALSE(prompts.GetQuestions()[0].message.empty());
  EXPECT_FALSE(TheDictionary->HasNodes());
  EXPECT_EQ(StatusText(), "Welcome!");
  NewGame();
  EXPECT_EQ(StatusText(), "Player 1 get ready!");
}

// Declining "Discard current game?" at New keeps the game and its rule set.
TEST_F(WinVLStartTest, DecliningNewKeepsTheGame) {
  WriteIni("", "[Game1]\nName=One\n[Game2]\nName=Two\nRackTiles=5\n");
  StartUp();
  NewGame(2);
  WinVLGame* game = Frame().CurrentGame();
  EXPECT_EQ(Frame().GameNumber(), 2);
  EXPECT_EQ(Game().GetPlayer(0).TileCount(), 5);
  Button("Auto");  // a turn: work the question asks about
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxNO);
    Command(GameMenu::kNewGame);
  }
  EXPECT_EQ(Frame().CurrentGame(), game);
  EXPECT_EQ(Frame().GameNumber(), 2);

  // Closing "Choose Game" after Yes threw the game away: it stays, with
  // its panel lines and prompt.
  const wxString status = StatusText();
  const std::vector<wxString> lines = PanelLines();
  const auto pressEscape = [](wxDialog& dialog) {
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    dialog.ProcessWindowEvent(escape);
  };
  for (const ModalScript::Action& giveUp :
       {ModalScript::Action([](wxDialog& dialog) { dialog.Close(); }),
        ModalScript::Action(pressEscape)}) {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES);
    ModalScript script;
    script.Then(giveUp);
    Command(GameMenu::kNewGame);
    EXPECT_EQ(script.CountShown(), 1);
    EXPECT_EQ(Frame().CurrentGame(), game);
    EXPECT_EQ(Frame().GameNumber(), 2);
    EXPECT_EQ(StatusText(), status);
    EXPECT_EQ(PanelLines(), lines);
  }
}

// At a small window size the right-hand buttons shrank to slivers: the
// frame stops at a size where every button keeps its width and the board
// keeps room.
TEST_F(WinVLStartTest, TheLeastWindowKeepsEveryButtonWhole) {
  WriteIni("");
  StartUp();
  NewGame();
  Frame().SetClientSize(150, 120);
  PumpEvents(50);
  const VLGamePanel& panel = Frame().GamePanelOf();
  EXPECT_GE(Canvas().GetSize().x, 300);
  EXPECT_GE(Canvas().GetSize().y, 300);
  const std::vector<wxButton*> buttons = ControlsOf<wxButton>(Frame().GamePanelOf());
  ASSERT_EQ(buttons.size(), 8u);
  for (const wxButton* button : buttons) {
    SCOPED_TRACE(button->GetLabel().ToStdString());
    EXPECT_GE(button->GetSize().x, button->GetBestSize().x);
    EXPECT_LE(button->GetRect().GetRight(), panel.GetClientSize().x);
    EXPECT_LE(button->GetRect().GetBottom(), panel.GetClientSize().y);
  }
}

}  // namespace
