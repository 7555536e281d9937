#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/tooltip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gamewin/CycleTimer.h"
#include "tests/gamewin/FrameFixture.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each command that drops the game, with how a Yes shows.
struct DiscardCase {
  const char* what;
  int command;
};

const DiscardCase kDiscardCommands[] = {
    {"New", GameMenu::kNewGame},
    {"Load", GameMenu::kLoadGame},
    {"Quit", GameMenu::kQuit},
};

class GameFrameTest : public FrameFixture {
 protected:
  bool IsClosed() const { return !frame_ || wxTheApp->IsScheduledForDestruction(frame_.get()); }
};

}  // namespace

TEST_F(GameFrameTest, ChildrenAreBuiltAndShown) {
  ASSERT_NE(frame_->GetCanvas(), nullptr);
  ASSERT_NE(frame_->GetPanel(), nullptr);
  ASSERT_NE(frame_->GetGameMenu(), nullptr);
  EXPECT_EQ(frame_->GetMenuBar(), frame_->GetGameMenu());
  EXPECT_TRUE(frame_->GetCanvas()->IsShown());
  EXPECT_TRUE(frame_->GetPanel()->IsShown());
  EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(0), "Welcome!");
  EXPECT_EQ(frame_->GetStatusBar()->GetName(), "status_line");
  EXPECT_EQ(frame_->GetName(), "frame");
  EXPECT_EQ(frame_->GetGame(), nullptr);
  // A new menu bar starts as if there were no game.
  EXPECT_EQ(frame_->GetTestMenu()->gameItems, std::vector<std::string>{"disable"});
}

// The panel takes a third of the width, at most 250; the canvas the rest.
TEST_F(GameFrameTest, PanelLayoutAtThreeWidths) {
  const struct {
    int width, panelX, panelWidth;
  } cases[] = {{700, 467, 233}, {650, 434, 216}, {900, 650, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    frame_->SetClientSize(c.width, 400);
    const wxRect expected(c.panelX, 0, c.panelWidth, 400);
    EXPECT_TRUE(PumpUntil([&] { return frame_->GetPanel()->GetRect() == expected; }))
        << "panel at " << frame_->GetPanel()->GetRect().x << ", width "
        << frame_->GetPanel()->GetRect().width;
    EXPECT_EQ(frame_->GetCanvas()->GetRect(), wxRect(0, 0, c.panelX, 400));
    EXPECT_EQ(frame_->GetCanvas()->Snapshot().GetWidth(), c.panelX);
  }
}

// A third of a narrow window squeezed the panel's buttons: the panel keeps
// the width of its buttons, and the frame does not get narrower than that
// beside a small board.
TEST_F(GameFrameTest, NarrowWindowsKeepThePanelsButtonsWhole) {
  const wxSize least = frame_->GetPanel()->GetLeastSize();
  EXPECT_GE(frame_->GetMinClientSize().x, least.x + 300);
  EXPECT_GE(frame_->GetMinClientSize().y, std::max(least.y, 300));
  for (const int width : {600, 450, 200}) {
    SCOPED_TRACE(width);
    frame_->SetClientSize(width, 400);
    PumpEvents(50);
    const wxRect panel = frame_->GetPanel()->GetRect();
    EXPECT_GE(panel.width, least.x);
    EXPECT_EQ(panel.GetRight() + 1, frame_->GetClientSize().x) << "at the right edge";
    for (wxButton* button : ControlsOf<wxButton>(*frame_->GetPanel())) {
      EXPECT_GE(button->GetSize().x, button->GetBestSize().x) << button->GetLabel();
      EXPECT_LE(button->GetRect().GetRight(), panel.width) << button->GetLabel();
    }
  }
}

TEST_F(GameFrameTest, NewWithoutAGameAsksNothing) {
  ScriptedPrompts prompts;
  Command(GameMenu::kNewGame);
  EXPECT_TRUE(prompts.GetQuestions().empty());
  ASSERT_NE(frame_->CurrentGame(), nullptr);
  EXPECT_EQ(frame_->GetCanvas()->GetGame(), frame_->GetGame());
  EXPECT_EQ(frame_->GetGameMenu()->GetGame(), frame_->GetGame());
  EXPECT_EQ(frame_->GetCanvas()->GetRows(), 5);
  EXPECT_EQ(frame_->GetCanvas()->GetCols(), 7);
  EXPECT_EQ(frame_->GetTestMenu()->gameItems.back(), "enable");
}

// A New that made no game (the user gave up in the program's dialog)
// threw the current game away.
TEST_F(GameFrameTest, NewThatMakesNoGameKeepsTheCurrentGame) {
  EXPECT_TRUE(frame_->NewGame());
  frame_->CurrentGame()->Edit();
  Game* const game = frame_->GetGame();
  frame_->newMakesGame = false;
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxYES);
  EXPECT_FALSE(frame_->NewGame());
  EXPECT_EQ(frame_->gamesCreated, 2);
  EXPECT_EQ(frame_->GetGame(), game);
  EXPECT_EQ(frame_->GetCanvas()->GetGame(), game);
  EXPECT_EQ(frame_->GetGameMenu()->GetGame(), game);
  EXPECT_EQ(frame_->GetTestMenu()->gameItems.back(), "enable");
}

// Declining must leave everything exactly as it was.
TEST_F(GameFrameTest, DiscardQuestionNoOrCancelKeepsTheGame) {
  frame_->NewGame();
  frame_->CurrentGame()->Edit();
  Game* const game = frame_->GetGame();
  for (const DiscardCase& c : kDiscardCommands) {
    for (const int answer : {wxNO, wxCANCEL}) {
      SCOPED_TRACE(std::string(c.what) + (answer == wxNO ? " No" : " Cancel"));
      ScriptedPrompts prompts;
      prompts.AnswerMessage(answer);
      Command(c.command);
      ASSERT_EQ(prompts.GetQuestions().size(), 1u);
      const ScriptedPrompts::Question& asked = prompts.GetQuestions()[0];
      EXPECT_EQ(asked.message, "Discard current game?");
      EXPECT_EQ(asked.caption, "Confirm");
      EXPECT_EQ(asked.style & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
      ASSERT_TRUE(frame_);
      EXPECT_FALSE(IsClosed());
      EXPECT_EQ(frame_->GetGame(), game);
      EXPECT_EQ(frame_->GetCanvas()->GetGame(), game);
      EXPECT_EQ(frame_->GetGameMenu()->GetGame(), game);
    }
  }
  EXPECT_EQ(frame_->gamesCreated, 1);
}

TEST_F(GameFrameTest, DiscardQuestionYesGoesOn) {
  frame_->NewGame();
  frame_->CurrentGame()->Edit();
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES);
    Command(GameMenu::kNewGame);
  }
  EXPECT_EQ(frame_->gamesCreated, 2);
  EXPECT_NE(frame_->GetGame(), nullptr);
  frame_->CurrentGame()->Edit();
  {
    // Load, Yes, then the selector is cancelled: the game stays.
    Game* const game = frame_->GetGame();
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES).AnswerFile("");
    Command(GameMenu::kLoadGame);
    EXPECT_EQ(prompts.CountQuestions("file"), 1);
    EXPECT_EQ(frame_->GetGame(), game);
    EXPECT_EQ(frame_->GetCanvas()->GetGame(), game);
    EXPECT_EQ(frame_->GetGameMenu()->GetGame(), game);
  }
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES);
    Command(GameMenu::kQuit);
  }
  EXPECT_TRUE(IsClosed());
}

// A program's windows reach its frame and game typed; a canvas told to let
// go of the old game no longer finds it through the frame.
TEST_F(GameFrameTest, WindowsReachTheirFrameAndGameTyped) {
  TestCanvas& canvas = *frame_->GetTestCanvas();
  EXPECT_EQ(&canvas.Frame(), frame_.get());
  EXPECT_EQ(&frame_->GetTestPanel()->Frame(), frame_.get());
  EXPECT_EQ(&frame_->GetTestMenu()->Frame(), frame_.get());
  EXPECT_EQ(canvas.CurrentGame(), nullptr);
  frame_->NewGame();
  TestGame* game = frame_->CurrentGame();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(canvas.CurrentGame(), game);
  EXPECT_EQ(frame_->GetTestMenu()->CurrentGame(), game);
  game->Edit();
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES);
    Command(GameMenu::kNewGame);
  }
  EXPECT_NE(frame_->CurrentGame(), nullptr);
  // New game, old game dropped, new game.
  EXPECT_EQ(canvas.frameHadGame, (std::vector<bool>{true, false, true}));
}

TEST_F(GameFrameTest, QuitWithoutAGameNeverAsks) {
  {
    ScriptedPrompts prompts;
    Command(GameMenu::kQuit);
    EXPECT_TRUE(prompts.GetQuestions().empty());
  }
  EXPECT_TRUE(IsClosed());
  PumpEvents(10);
  EXPECT_FALSE(frame_);
}

// The title bar's close box quit without the question Quit asks; only a
// close that cannot be refused (a session end) goes on without it.
TEST_F(GameFrameTest, ClosingTheWindowAsksWhatQuitAsks) {
  const struct {
    const char* what;
    bool withGame;
    bool force;
    int answer;  // 0: no question
    bool closes;
  } cases[] = {
      {"no game", false, false, 0, true},
      {"a game, No", true, false, wxNO, false},
      {"a game, Cancel", true, false, wxCANCEL, false},
      {"a game, Yes", true, false, wxYES, true},
      {"a game, a close that cannot be refused", true, true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!frame_) {
      frame_ = new TestFrame;
      frame_->CreateChildren();
    }
    if (c.withGame && frame_->GetGame() == nullptr) {
      frame_->NewGame();
      frame_->CurrentGame()->Edit();
    }
    Game* const game = frame_->GetGame();
    ScriptedPrompts prompts;
    if (c.answer != 0) prompts.AnswerMessage(c.answer);
    EXPECT_EQ(frame_->Close(c.force), c.closes);
    if (c.answer != 0) {
      ASSERT_EQ(prompts.GetQuestions().size(), 1u);
      EXPECT_EQ(prompts.GetQuestions()[0].message, "Discard current game?");
      EXPECT_EQ(prompts.GetQuestions()[0].style & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
    } else {
      EXPECT_TRUE(prompts.GetQuestions().empty());
    }
    PumpEvents(10);
    EXPECT_EQ(!frame_, c.closes);
    if (frame_) {
      EXPECT_EQ(frame_->GetGame(), game);
    }
  }
}

// The framework's own question goes through a real wx message box.
TEST_F(GameFrameTest, DiscardQuestionIsARealMessageBox) {
  frame_->NewGame();
  frame_->CurrentGame()->Edit();
  Game* const game = frame_->GetGame();
  wxTEST_DIALOG(Command(GameMenu::kNewGame),
                wxExpectModal<wxMessageDialog>(wxID_NO).Describe("Discard current game?"));
  EXPECT_EQ(frame_->GetGame(), game);
}

TEST_F(GameFrameTest, SaveWritesHeaderAndRecordsAndLoadReplaysThem) {
  {
    ScriptedPrompts prompts;
    frame_->SaveGame();  // no game: no selector
    EXPECT_TRUE(prompts.GetQuestions().empty());
  }
  frame_->newRows = 2;
  frame_->NewGame();
  const std::string path = dir_.Path("saved.tst");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(path);
    Command(GameMenu::kSaveGame);
    EXPECT_EQ(prompts.GetQuestions()[0].message, "Save game file");
    EXPECT_TRUE(prompts.GetQuestions()[0].style & wxFD_SAVE);
  }
  EXPECT_EQ(FileText(path), "test 2 7\nrow 0\nrow 1\n");
  {
    // The game was just saved: nothing to discard.
    ScriptedPrompts prompts;
    prompts.AnswerFile(path);
    Command(GameMenu::kLoadGame);
    EXPECT_EQ(prompts.GetQuestions()[0].message, "Load game file");
  }
  ASSERT_NE(frame_->CurrentGame(), nullptr);
  EXPECT_EQ(frame_->CurrentGame()->loaded, (std::vector<std::string>{"row 0", "row 1"}));
  EXPECT_EQ(frame_->GetCanvas()->GetGame(), frame_->GetGame());
  EXPECT_EQ(frame_->GetGameMenu()->GetGame(), frame_->GetGame());
  EXPECT_EQ(frame_->GetCanvas()->GetRows(), 2);
}

// A game that fails to load must be gone everywhere before the box shows;
// the game that was current stays (it was thrown away before the file was
// even read).
TEST_F(GameFrameTest, FailedLoadKeepsTheCurrentGame) {
  WriteBytes(dir_.Path("bad-header.tst"), "something else\n");
  WriteBytes(dir_.Path("bad-replay.tst"), "test 3 3\nrow 0\nbad\n");
  for (const bool withGame : {false, true}) {
    if (withGame) frame_->NewGame();
    Game* const game = frame_->GetGame();
    const auto showsTheGame = [this, game] {
      EXPECT_EQ(frame_->GetGame(), game);
      EXPECT_EQ(frame_->GetCanvas()->GetGame(), game);
      EXPECT_EQ(frame_->GetGameMenu()->GetGame(), game);
    };
    for (const char* name : {"bad-header.tst", "bad-replay.tst", "missing.tst"}) {
      SCOPED_TRACE(std::string(name) + (withGame ? " over a game" : ""));
      if (withGame) frame_->CurrentGame()->Edit();
      ScriptedPrompts prompts;
      if (withGame) prompts.AnswerMessage(wxYES);
      prompts.AnswerFile(dir_.Path(name)).AnswerMessage(wxOK, showsTheGame);
      EXPECT_FALSE(frame_->LoadGame());
      ASSERT_EQ(prompts.CountQuestions("message"), withGame ? 2 : 1);
      EXPECT_EQ(prompts.GetQuestions().back().message, "Failed to open game file or replay moves!");
      EXPECT_EQ(prompts.GetQuestions().back().caption, "Load failed");
      showsTheGame();
      EXPECT_EQ(frame_->GetTestMenu()->gameItems.back(), withGame ? "enable" : "disable");
    }
  }
}

// Save wrote a typed name as it stood, so Load's pattern did not list it.
TEST_F(GameFrameTest, SaveAddsTheExtensionToANameWithoutOne) {
  frame_->NewGame();
  std::filesystem::create_directory(dir_.Path("v1.0"));
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"mid", "mid.tst"},
      {"own.tst", "own.tst"},
      {"other.txt", "other.txt"},
      {"v1.0/deep", "v1.0/deep.tst"},  // a dot in the folder is no extension
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedPrompts prompts;
    prompts.AnswerFile(dir_.Path(c.typed));
    frame_->SaveGame();
    EXPECT_EQ(prompts.CountQuestions("message"), 0);
    EXPECT_EQ(FileText(dir_.Path(c.written)), "test 5 7\nrow 0\nrow 1\nrow 2\nrow 3\nrow 4\n");
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.Path("mid")));
  EXPECT_FALSE(std::filesystem::exists(dir_.Path("v1.0/deep")));
}

// Fault guarded: Save replaced an existing file without asking, also one
// whose name the extension completed ("mid" with mid.tst there). Only Yes
// replaces it; a file of the typed name without the extension is not the
// one written, so nothing is asked for it.
TEST_F(GameFrameTest, SaveAsksBeforeReplacingAFile) {
  frame_->newRows = 2;
  frame_->NewGame();
  const std::string old = "test 1 1\nrow 0\n";
  const std::string saved = "test 2 7\nrow 0\nrow 1\n";
  const struct {
    const char* typed;
    const char* file;
    int answer;
    bool replaced;
  } cases[] = {
      {"mid", "mid.tst", wxNO, false},     {"mid", "mid.tst", wxCANCEL, false},
      {"mid.tst", "mid.tst", wxNO, false}, {"mid", "mid.tst", wxYES, true},
      {"own.tst", "own.tst", wxYES, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.answer));
    WriteBytes(dir_.Path(c.file), old);
    ScriptedPrompts prompts;
    prompts.AnswerFile(dir_.Path(c.typed)).AnswerMessage(c.answer);
    frame_->SaveGame();
    ASSERT_EQ(prompts.CountQuestions("message"), 1);
    const ScriptedPrompts::Question& asked = prompts.GetQuestions().back();
    EXPECT_EQ(asked.message, std::string(c.file) + " already exists. Replace it?");
    EXPECT_EQ(asked.caption, "Confirm");
    EXPECT_EQ(asked.style & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
    EXPECT_EQ(FileText(dir_.Path(c.file)), c.replaced ? saved : old);
  }

  WriteBytes(dir_.Path("plain"), old);
  ScriptedPrompts prompts;
  prompts.AnswerFile(dir_.Path("plain"));
  frame_->SaveGame();
  EXPECT_EQ(prompts.CountQuestions("message"), 0);
  EXPECT_EQ(FileText(dir_.Path("plain")), old);
  EXPECT_EQ(FileText(dir_.Path("plain.tst")), saved);
}

// Fault guarded: New, Load and Quit asked "Discard current game?" of a game
// just made, loaded or saved. They ask while the game holds work that Save
// has not written.
TEST_F(GameFrameTest, DiscardQuestionOnlyForUnsavedWork) {
  const std::string path = dir_.Path("kept.tst");
  // Load, declined at the question or cancelled in the selector: whether it
  // asked.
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
  frame_->NewGame();
  EXPECT_FALSE(asksBeforeLoad(false)) << "a new game";
  frame_->CurrentGame()->Edit();
  EXPECT_TRUE(asksBeforeLoad(true)) << "edited";
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(path);
    frame_->SaveGame();
  }
  EXPECT_FALSE(asksBeforeLoad(false)) << "saved";
  frame_->CurrentGame()->Edit();
  EXPECT_TRUE(asksBeforeLoad(true)) << "edited after the save";
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES).AnswerFile(path);
    EXPECT_TRUE(frame_->LoadGame());
  }
  EXPECT_FALSE(asksBeforeLoad(false)) << "loaded";
  {
    ScriptedPrompts prompts;
    Command(GameMenu::kNewGame);
    EXPECT_EQ(prompts.CountQuestions("message"), 0);
  }
  {
    ScriptedPrompts prompts;
    Command(GameMenu::kQuit);
    EXPECT_EQ(prompts.CountQuestions("message"), 0);
  }
  EXPECT_TRUE(IsClosed());
}

// A failed save must be reported and must not damage the earlier file.
TEST_F(GameFrameTest, FailedSaveIsReportedAndKeepsTheOldFile) {
  const std::string path = dir_.Path("kept.tst");
  WriteBytes(path, "test 1 1\nrow 0\n");
  frame_->NewGame();
  frame_->CurrentGame()->failSave = true;
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(path).AnswerMessage(wxYES).AnswerMessage(wxOK);
    frame_->SaveGame();
    EXPECT_EQ(prompts.GetQuestions().back().caption, "Save failed");
  }
  EXPECT_EQ(FileText(path), "test 1 1\nrow 0\n");
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
    EXPECT_EQ(entry.path().filename().string().find("kept.tst."), std::string::npos)
        << "left behind: " << entry.path();
  }

  frame_->CurrentGame()->failSave = false;
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(dir_.Path("no/such/dir/x.tst")).AnswerMessage(wxOK);
    frame_->SaveGame();
    EXPECT_EQ(prompts.GetQuestions().back().caption, "Save failed");
    EXPECT_NE(prompts.GetQuestions().back().message.Find("x.tst"), wxNOT_FOUND);
  }

  // A write-protected file was replaced silently.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  ScriptedPrompts prompts;
  prompts.AnswerFile(path).AnswerMessage(wxYES).AnswerMessage(wxOK);
  frame_->SaveGame();
  EXPECT_EQ(prompts.GetQuestions().back().caption, "Save failed");
  EXPECT_EQ(prompts.GetQuestions().back().message,
            "Cannot save to " + path + ": Permission denied");
  EXPECT_EQ(FileText(path), "test 1 1\nrow 0\n");
}

TEST_F(GameFrameTest, EveryCommandReachesTheMenuBar) {
  Command(TestMenu::kOwnCommand);
  EXPECT_EQ(frame_->GetTestMenu()->ownCommands, std::vector<int>{TestMenu::kOwnCommand});
}

// The board game swaps menu bars from inside the old bar's own handler.
TEST_F(GameFrameTest, MenuBarCanBeSwappedFromItsOwnCommand) {
  frame_->NewGame();
  GameMenu* const old = frame_->GetGameMenu();
  Command(TestMenu::kSwapMenuBar);
  ASSERT_NE(frame_->GetGameMenu(), old);
  EXPECT_EQ(frame_->GetMenuBar(), frame_->GetGameMenu());
  EXPECT_EQ(frame_->GetGameMenu()->GetGame(), frame_->GetGame());
  Command(TestMenu::kSwapMenuBar);
  Command(TestMenu::kOwnCommand);
  EXPECT_EQ(frame_->GetTestMenu()->ownCommands, std::vector<int>{TestMenu::kOwnCommand});
}

TEST_F(GameFrameTest, SwitchPanelShowsTheNewPanelInPlace) {
  GamePanel* const old = frame_->GetPanel();
  auto* other = new TestPanel(frame_.get(), 0, 10, 10, "", 2);
  frame_->SwitchPanel(other);
  EXPECT_FALSE(old->IsShown());
  EXPECT_TRUE(other->IsShown());
  EXPECT_EQ(frame_->GetPanel(), other);
  EXPECT_EQ(other->GetRect().GetRight() + 1, frame_->GetClientSize().x);
}

// No callback may outlive the main frame.
TEST_F(GameFrameTest, ClosingTheFrameStopsTheCycleTimer) {
  RegisterCycleCallback([](void*) {}, nullptr);
  ASSERT_TRUE(TheCycleTimer && TheCycleTimer->IsRunning());
  frame_->Close();
  EXPECT_FALSE(TheCycleTimer->IsRunning());
  EXPECT_EQ(CycleCallbacks.CountRegistered(), 0);
}

// A notice longer than the status line was cut at the window's width with
// no way to read the rest: the whole text becomes the status line's
// tooltip while the field cuts it, and goes once it fits.
TEST_F(GameFrameTest, StatusNoticeCutByItsFieldIsTheTooltip) {
  ASSERT_EQ(frame_->GetSize().x, 650);
  wxStatusBar& line = *frame_->GetStatusBar();
  const wxString longNotice =
      "Anagram across at row 1, column 1 does not fit the word's letters: kept, but left out of "
      "the search   Contradiction at row 3, column 4: its across and down words share no letter";
  frame_->SetStatusText(longNotice, 0);
  EXPECT_EQ(line.GetStatusText(0), longNotice);
  EXPECT_EQ(line.GetToolTipText(), longNotice);

  frame_->SetStatusText("Welcome!", 0);
  EXPECT_EQ(line.GetToolTip(), nullptr);

  // Only the width decides: a wider window shows the notice whole.
  const wxString notice =
      "Anagram across at row 1, column 1 does not fit the word's letters: kept, but left out of "
      "the search";
  frame_->SetStatusText(notice, 0);
  EXPECT_EQ(line.GetToolTipText(), notice);
  wxClientDC dc(&line);
  dc.SetFont(line.GetFont());
  const int textWidth = dc.GetTextExtent(notice).x;
  frame_->SetClientSize(textWidth + 100, 400);
  EXPECT_TRUE(PumpUntil([&] { return line.GetToolTip() == nullptr; }));
  frame_->SetSize(650, 500);
  EXPECT_TRUE(PumpUntil([&] { return line.GetToolTipText() == notice; }));
}

// The tooltip follows what the status line draws: a notice that it draws
// cut with "..." has one, a notice that it draws whole has none, also at
// the edge. wx's own status line of a frame as wide says what it cuts.
TEST_F(GameFrameTest, StatusTooltipMatchesTheDrawnCut) {
  wxStatusBar& line = *frame_->GetStatusBar();
  auto* plain = new wxFrame(nullptr, wxID_ANY, "Plain", wxPoint(0, 0), frame_->GetSize());
  wxStatusBar& drawn = *plain->CreateStatusBar(1);
  plain->Show();
  ASSERT_TRUE(PumpUntil([&] { return drawn.GetSize().x == line.GetSize().x; }));
  const wxString words =
      "Contradiction at row 3, column 4: no word fits across from row 3, column 1   Anagram down "
      "at row 2, column 5 does not fit the word's letters";
  int cut = 0;
  for (size_t length = 60; length <= words.length(); ++length) {
    const wxString notice = words.Left(length);
    SCOPED_TRACE(notice);
    frame_->SetStatusText(notice, 0);
    drawn.SetStatusText(notice, 0);
    PumpEvents(20);
    EXPECT_EQ(line.GetToolTip() != nullptr, drawn.GetField(0).IsEllipsized());
    cut += drawn.GetField(0).IsEllipsized() ? 1 : 0;
  }
  plain->Destroy();
  // Both sides of the edge were seen.
  EXPECT_GT(cut, 0);
  EXPECT_LT(cut, static_cast<int>(words.length() - 59));
}
