// The program's frame and menus: start-up without a grid, new grids, the
// lock, constraints with the panel, solving, View Across, files and the
// Default Options dialog with its dictionary.
#include <gtest/gtest.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "crossword/app/KestrixApp.h"
#include "crossword/model/CrossWord.h"
#include "dictionary/Dictionary.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/DictionarySwap.h"
#include "gamewin/FileBrowser.h"
#include "gamewin/HelpBook.h"
#include "gamewin/IniFile.h"
#include "tests/crossword/GridText.h"
#include "tests/crossword/app/KestrixFixture.h"
#include "tests/support/FifoWatchdog.h"
#include "tests/support/FileEvents.h"
#include "tests/support/ScopedFileSizeLimit.h"
#include "tests/support/ThesaurusFixture.h"

namespace {

using Rows = std::vector<std::string>;
using Ids = KestrixMenuBar;

// The files of the directory, the ini file aside.
std::vector<std::string> StrayFiles(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name != "winkx.ini") names.push_back(name);
  }
  return names;
}

int runs = 0;

void RunOnce(void*) {
  ++runs;
  UnregisterCycleCallback(RunOnce);
}

class KestrixFrameTest : public KestrixFixture {
 protected:
  bool Enabled(int id) const { return Menu().IsEnabled(id); }
  wxString Label(int id) const { return Menu().GetLabel(id); }
  std::vector<wxString> PanelLines() const {
    std::vector<wxString> lines;
    for (int i = 0; i < KestrixPanel::kLineCount; ++i) lines.push_back(Panel().GetMessage(i));
    return lines;
  }
};

TEST_F(KestrixFrameTest, StartsWithoutAGridAndItsItemsGreyedOut) {
  EXPECT_EQ(frame_->GetTitle(), "Kestrix for Windows");
  EXPECT_EQ(frame_->CurrentGame(), nullptr);
  EXPECT_TRUE(HelpBookLoaded());  // "winkx", beside the program
  const char* const tops[] = {"&File", "&Solver", "&Grid", "&Options", "&Help"};
  ASSERT_EQ(Menu().GetMenuCount(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Menu().GetMenuLabel(i), tops[i]);
  const struct {
    int id;
    const char* label;
    const char* help;
  } items[] = {
      {Ids::kToggleConstraints, "&Enable Constraints",
       "Compute square constraints each time cursor moves"},
      {Ids::kComputeConstraints, "&Compute Constraints", "Try to solve crossword"},
      {Ids::kDiscardConstraints, "Discard Constraints", "Discard current (partial) solution"},
      {Ids::kViewAcross, "View &Across", "Show all legitimate horizontal words for this square"},
      {Ids::kViewDown, "&View Down", "Show all legitimate vertical words for this square"},
      {Ids::kConsult, "&Consult", "Consult dictionary"},
      {Ids::kFlipGrid, "&Flip Grid", "Exchange top left with top right"},
      {Ids::kReflectHorizontally, "Reflect &Horizontally",
       "Reflect top half to bottom half (inverted)"},
      {Ids::kReflectVertically, "Reflect &Vertically", "Copy left half to right half"},
      {Ids::kSetSymmetry, "Set Grid Symmetry", "Set the grid symmetry type"},
      {Ids::kToggleLock, "Unlock Grid", "Toggle flip/reflect menu options on/off"},
      {Ids::kToggleAutomove, "Disable Automove", "Toggle automoving on/off"},
      {Ids::kConfigureOptions, "&Configure Options", "Set the default options"},
  };
  for (const auto& item : items) {
    SCOPED_TRACE(item.label);
    EXPECT_EQ(Label(item.id), item.label);
    EXPECT_EQ(Menu().GetHelpString(item.id), item.help);
  }
  EXPECT_EQ(Menu().GetMenu(1)->GetMenuItemCount(), 8u);  // with two separators
  for (const int id : {124, 122, 123, 126, 127, 119, 120, 121, 135, 137}) {
    EXPECT_FALSE(Enabled(id)) << id;
  }
  for (const int id : {110, 136, 101}) EXPECT_TRUE(Enabled(id)) << id;
  Command(Ids::kToggleAutomove);  // nothing to toggle, and nothing breaks
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK);
  Command(GameMenu::kAbout);
  EXPECT_EQ(prompts.GetQuestions().at(0).message, "Kestrix for Windows v2.0");
  EXPECT_EQ(prompts.GetQuestions().at(0).caption, "About Kestrix for Windows");
}

// An icon file missing or unreadable leaves the title bar and the task bar
// without the program's icon, or with a blurred one scaled from another size.
TEST_F(KestrixFrameTest, ShowsItsIconAtEveryDesktopSize) {
  EXPECT_EQ(DrawnIconSizes(*frame_), (std::vector<int>{16, 32, 48, 64, 128, 256}));
}

TEST_F(KestrixFrameTest, NewGridTakesTheChosenSizeAndTheIniSymmetry) {
  IniFile ini("winkx.ini");
  ini.WriteInt("Grid", "Rows", 9);
  ini.WriteInt("Grid", "Cols", 40);  // an edited file: kept within 7..25
  ini.WriteInt("Grid", "Symmetry", 4);
  ModalScript script;
  script.Then([](wxDialog& dialog) {
    const std::vector<wxSlider*> sliders = ControlsOf<wxSlider>(dialog);
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_EQ(sliders[0]->GetValue(), 9);
    EXPECT_EQ(sliders[1]->GetValue(), 25);
    EXPECT_EQ(sliders[0]->GetMin(), 7);
    EXPECT_EQ(sliders[0]->GetMax(), 25);
    sliders[0]->SetValue(8);
    sliders[1]->SetValue(12);
    ClickButton(dialog, "OK");
  });
  Command(GameMenu::kNewGame);
  CrossWord& grid = Grid();
  EXPECT_EQ(grid.GetRows(), 8);
  EXPECT_EQ(grid.GetCols(), 12);
  EXPECT_TRUE(grid.IsBlock(0, 0) && grid.IsBlock(7, 11));
  EXPECT_EQ(grid.Symmetry(), GridSymmetry::MirrorAndFlip);
  EXPECT_EQ(Canvas().GetRows(), 8);
  EXPECT_EQ(Canvas().GetCols(), 12);
  for (const int id : {124, 122, 123, 126, 127, 119, 120, 121, 135, 137}) {
    EXPECT_TRUE(Enabled(id)) << id;
  }
  EXPECT_EQ(Label(Ids::kToggleLock), "Lock Grid");
  // Closed from its title bar the dialog makes no grid: the open one stays.
  // A grid not changed since New is dropped without a question.
  ScriptedPrompts prompts;
  script.Then([](wxDialog& dialog) { dialog.Close(); });
  Command(GameMenu::kNewGame);
  EXPECT_EQ(&Grid(), &grid);
  EXPECT_EQ(Grid().GetRows(), 8);
  EXPECT_EQ(Grid().GetCols(), 12);
}

TEST_F(KestrixFrameTest, LockGreysOutTheGridItemsAndNewGridsStartUnlocked) {
  IniFile("winkx.ini").WriteInt("Grid", "Symmetry", 3);
  NewGrid(7, 7);
  ASSERT_EQ(Grid().Symmetry(), GridSymmetry::Quadrants);
  Command(Ids::kToggleLock);
  EXPECT_TRUE(frame_->IsLocked());
  EXPECT_TRUE(Grid().IsLocked());
  EXPECT_EQ(Grid().Symmetry(), GridSymmetry::None);
  EXPECT_EQ(Label(Ids::kToggleLock), "Unlock Grid");
  for (const int id : {119, 120, 121, 137}) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Enabled(Ids::kToggleLock));
  Key(' ');  // a locked grid keeps its blocks: nothing opens
  EXPECT_TRUE(Grid().IsBlock(0, 0));
  Command(Ids::kToggleLock);
  EXPECT_FALSE(Grid().IsLocked());
  EXPECT_EQ(Grid().Symmetry(), GridSymmetry::None);  // unlocking keeps none
  EXPECT_EQ(Label(Ids::kToggleLock), "Lock Grid");
  Command(Ids::kToggleLock);
  ScriptedPrompts prompts;  // the lock is no change to the grid's file
  NewGrid(7, 7);
  EXPECT_FALSE(frame_->IsLocked());
  EXPECT_FALSE(Grid().IsLocked());
  EXPECT_EQ(Grid().Symmetry(), GridSymmetry::Quadrants);
  EXPECT_EQ(Label(Ids::kToggleLock), "Lock Grid");
  for (const int id : {119, 120, 121, 137}) EXPECT_TRUE(Enabled(id)) << id;
}

// Faults guarded: Flip, the Reflects and Set Grid Symmetry enabled with no
// grid; a failed Load gave a locked grid back with them enabled and "Lock
// Grid" on the menu. After each road the lock items follow the grid there
// is.
TEST_F(KestrixFrameTest, LockItemsFollowTheGridAfterEveryLoad) {
  const std::string bad = dir_.Path("bad.grd");
  WriteBytes(bad, "not a grid\n");
  const auto lockItemsEnabled = [this] {
    int enabled = 0;
    for (const int id : {119, 120, 121, 137}) enabled += Enabled(id) ? 1 : 0;
    return enabled;
  };
  const struct {
    const char* what;
    bool lockedGrid;   // a locked grid is open before the Load; else none
    const char* file;  // "" cancels the selector
  } cases[] = {
      {"no grid, Load cancelled", false, ""},
      {"no grid, a file that is no grid", false, "bad.grd"},
      {"a locked grid, Load cancelled", true, ""},
      {"a locked grid, a file that is no grid", true, "bad.grd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.lockedGrid && frame_->CurrentGame() == nullptr) {
      NewGrid(7, 7);
      Command(Ids::kToggleLock);
    }
    ASSERT_EQ(frame_->CurrentGame() != nullptr, c.lockedGrid);
    ScriptedPrompts prompts;  // a new grid, only locked: no discard question
    prompts.AnswerFile(*c.file == '\0' ? wxString() : wxString(dir_.Path(c.file)));
    if (*c.file != '\0') prompts.AnswerMessage(wxOK);  // "Load failed"
    Command(GameMenu::kLoadGame);
    EXPECT_EQ(frame_->CurrentGame() != nullptr, c.lockedGrid);
    EXPECT_EQ(lockItemsEnabled(), 0);
    EXPECT_EQ(Label(Ids::kToggleLock), "Unlock Grid");
    EXPECT_EQ(Enabled(Ids::kToggleLock), c.lockedGrid);
  }
  Command(Ids::kToggleLock);
  EXPECT_EQ(lockItemsEnabled(), 4) << "unlocked";
}

TEST_F(KestrixFrameTest, ConstraintsShowCountsWordsAndValidChoices) {
  NewGridOf({"CA.", "O##", "T##"});
  Grid().Cursor().SetRow(0);
  Grid().Cursor().SetCol(2);
  Command(Ids::kToggleConstraints);
  EXPECT_EQ(Label(Ids::kToggleConstraints), "&Disable Constraints");
  EXPECT_TRUE(Grid().ConstraintsEnabled());
  EXPECT_EQ(Status(), "Valid choices: RT");
  std::vector<wxString> want(18, "");  // empty match slots
  want[0] = "    2 ACROSS";
  want[1] = "CAR";
  want[2] = "CAT";
  want[9] = "    0 DOWN";
  EXPECT_EQ(PanelLines(), want);
  // On a letter the status is empty and the panel blank.
  Click(0, 0);
  want = std::vector<wxString>(18, " ");
  want[0] = wxString(' ', 12);
  want[9] = wxString(' ', 10);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(PanelLines(), want);
  // No letter fits: nothing after the blank.
  Grid().SetSquare(0, 1, 'X');
  Click(0, 2);
  EXPECT_EQ(Status(), "Valid choices: ");
  EXPECT_EQ(Panel().GetMessage(0), "    0 ACROSS");
  // New and Load put the label back with constraints off.
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxYES);
  NewGrid(7, 7);
  EXPECT_EQ(Label(Ids::kToggleConstraints), "&Enable Constraints");
  EXPECT_FALSE(Grid().ConstraintsEnabled());
}

TEST_F(KestrixFrameTest, ComputeConstraintsPlacesForcedLettersAndDiscardTakesThemOut) {
  NewGridOf({"D.."});
  // Only DOG fits.
  Command(Ids::kComputeConstraints);
  EXPECT_EQ(Grid().Letter(0, 1), 'O');
  EXPECT_EQ(Grid().Letter(0, 2), 'G');
  EXPECT_TRUE(Grid().IsAutoPlaced(0, 1));
  EXPECT_TRUE(Grid().IsAutoPlaced(0, 2));
  Command(Ids::kDiscardConstraints);
  EXPECT_TRUE(Grid().IsEmpty(0, 1));
  EXPECT_TRUE(Grid().IsEmpty(0, 2));
  // A left click outside the grid solves too.
  ClickAt(2, 2);
  EXPECT_EQ(Grid().Letter(0, 2), 'G');
}

TEST_F(KestrixFrameTest, ViewAcrossListsEveryMatchAndLeavesNoFile) {
  NewGridOf({"...."});
  Command(Ids::kToggleConstraints);
  Command(Ids::kViewAcross);
  auto* browser = dynamic_cast<FileBrowser*>(FindTopLevel("Across Words"));
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->GetText(), "1      CART\n");
  EXPECT_TRUE(StrayFiles(dir_.Path()).empty());
  CloseTopLevels("Across Words");
  // Constraints off: no search runs and the window is empty.
  Command(Ids::kToggleConstraints);
  Command(Ids::kViewDown);
  browser = dynamic_cast<FileBrowser*>(FindTopLevel("Down Words"));
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->GetText(), "");
  CloseTopLevels("Down Words");
  EXPECT_TRUE(StrayFiles(dir_.Path()).empty());
}

// A list cut short by a full disk opened as if it were whole, and nothing
// said so.
TEST_F(KestrixFrameTest, ViewAcrossSaysWhenTheMatchesCannotBeWritten) {
  NewGridOf({"...."});
  Command(Ids::kToggleConstraints);
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxOK);
    const ScopedFileSizeLimit limit(4);
    Command(Ids::kViewAcross);
    ASSERT_EQ(prompts.CountQuestions("message"), 1);
    const ScriptedPrompts::Question& failure = prompts.GetQuestions().back();
    EXPECT_EQ(failure.caption, "Across Words");
    EXPECT_TRUE(failure.message.StartsWith("Cannot write " + dir_.Path() + "/winkx-matches-"))
        << failure.message;
    EXPECT_TRUE(failure.message.EndsWith(": File too large")) << failure.message;
  }
  EXPECT_EQ(FindTopLevel("Across Words"), nullptr);
  CloseTopLevels("Across Words");
  EXPECT_TRUE(StrayFiles(dir_.Path()).empty());
}

// A FIFO chosen in File, Load held the program for ever in open.
TEST_F(KestrixFrameTest, LoadRefusesAFifoAtOnceAndKeepsTheGrid) {
  NewGridOf({"CA.", "O##", "T##"});
  const CrossWord* const grid = &Grid();
  const FifoWatchdog fifo(dir_.Path("grid.grd"));
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxYES).AnswerFile(wxString(fifo.Path())).AnswerMessage(wxOK);
  Command(GameMenu::kLoadGame);
  const ScriptedPrompts::Question& refusal = prompts.GetQuestions().back();
  EXPECT_EQ(refusal.caption, "Load failed");
  EXPECT_EQ(refusal.message, "Cannot open " + fifo.Path() + ": Is a FIFO, not a regular file");
  EXPECT_EQ(&Grid(), grid);
  EXPECT_EQ(Grid().Letter(0, 0), 'C');
  EXPECT_FALSE(fifo.Fired());
}

TEST_F(KestrixFrameTest, SaveAndLoadThroughTheFrame) {
  NewGridOf({"CAT", ".#.", "..."});
  Grid().Clues().SetConcept(0, 0, Direction::Across, "animal, pet");
  Grid().SetPossibleLetters(2, 2, "aeiou");
  Grid().SetBypassDown(1, 0);
  const std::string path = dir_.Path("mine.grd");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString(path));
    Command(GameMenu::kSaveGame);
  }
  std::ifstream in(path);
  const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(saved.substr(0, 27), "7 7\n\n; Created by Kestrix\n\n");
  Command(Ids::kToggleConstraints);
  Command(Ids::kToggleLock);
  {
    // Saved; the constraints and the lock are no part of the file.
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString(path));
    Command(GameMenu::kLoadGame);
    EXPECT_EQ(prompts.CountQuestions("message"), 0);
  }
  CrossWord& grid = Grid();
  EXPECT_EQ(grid.Letter(0, 0), 'C');
  EXPECT_TRUE(grid.IsBlock(1, 1));
  EXPECT_EQ(grid.Clues().Concept(0, 0, Direction::Across), "animal, pet");
  EXPECT_EQ(grid.UserLetters(2, 2), 1065233u);
  EXPECT_TRUE(grid.BypassDown(1, 0));
  EXPECT_FALSE(grid.IsLocked());
  EXPECT_FALSE(frame_->IsLocked());
  EXPECT_EQ(Label(Ids::kToggleLock), "Lock Grid");
  EXPECT_EQ(Label(Ids::kToggleConstraints), "&Enable Constraints");
}

// New and Load left the old grid's counts, words and valid choices in the
// panel and status line; closing Grid Size or the file selector, or a
// failed Load, threw the grid away.
TEST_F(KestrixFrameTest, NewAndLoadShowTheNewGridAndAGiveUpKeepsTheOld) {
  NewGridOf({"CA.", "O##", "T##"});
  const std::string saved = dir_.Path("plain.grd");
  const std::string bad = dir_.Path("bad.grd");
  WriteBytes(bad, "not a grid\n");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString(saved));
    Command(GameMenu::kSaveGame);
  }
  const auto showConstraints = [this] {
    Grid().Cursor().SetRow(0);
    Grid().Cursor().SetCol(2);
    Command(Ids::kToggleConstraints);
    ASSERT_EQ(Status(), "Valid choices: RT");
  };
  const auto pressEscape = [](wxDialog& dialog) {
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    dialog.ProcessWindowEvent(escape);
  };
  showConstraints();
  CrossWord* const grid = &Grid();
  const std::vector<wxString> shown = PanelLines();
  const struct {
    const char* what;
    std::function<void(ScriptedPrompts&, ModalScript&)> answer;
    int command;
  } giveUps[] = {
      {"Escape in Grid Size",
       [&](ScriptedPrompts&, ModalScript& script) { script.Then(pressEscape); },
       GameMenu::kNewGame},
      {"Escape in the file selector",
       [](ScriptedPrompts& prompts, ModalScript&) { prompts.AnswerFile(""); }, GameMenu::kLoadGame},
      {"a file that is no grid",
       [&](ScriptedPrompts& prompts, ModalScript&) {
         prompts.AnswerFile(wxString(bad)).AnswerMessage(wxOK);
       },
       GameMenu::kLoadGame},
  };
  for (const auto& c : giveUps) {
    SCOPED_TRACE(c.what);
    ScriptedPrompts prompts;
    ModalScript script;
    c.answer(prompts, script);
    Command(c.command);
    EXPECT_EQ(frame_->CurrentGame(), grid);
    EXPECT_EQ(Canvas().GetGame(), grid);
    EXPECT_EQ(PanelLines(), shown);
    EXPECT_EQ(Status(), "Valid choices: RT");
  }

  // A new grid has constraints off: blank counts and lines, no status.
  std::vector<wxString> blank(KestrixPanel::kLineCount, " ");
  blank[KestrixPanel::kAcrossCountLine] = wxString(' ', 12);
  blank[KestrixPanel::kDownCountLine] = wxString(' ', 10);
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString(saved));
    Command(GameMenu::kLoadGame);
  }
  EXPECT_EQ(Grid().Letter(0, 0), 'C');
  EXPECT_EQ(PanelLines(), blank);
  EXPECT_EQ(Status(), "");
  showConstraints();
  {
    ScriptedPrompts prompts;
    NewGrid(7, 7);
  }
  EXPECT_EQ(PanelLines(), blank);
  EXPECT_EQ(Status(), "");
}

// Faults: OK wrote a dictionary that then failed to load into the ini; a
// dictionary change kept the letters the old words forced. A dictionary
// that does not load leaves the program's one in place, the ini as it was
// and the dialog open; a good one is written, becomes the program's and
// the open grid's, which is solved again with it.
TEST_F(KestrixFrameTest, DefaultOptionsWithABadThenAGoodDictionary) {
  NewGridOf({"DO."});
  Command(Ids::kComputeConstraints);
  ASSERT_EQ(GridRows(Grid())[0].substr(0, 3), "DOg");
  const std::string good = dir_.Path("good.dic");
  ASSERT_EQ(WriteTestDictionary(good, {"DOT", "CABBAGES"}), "");
  Dictionary* const before = TheDictionary.get();
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK, [&] {
    EXPECT_EQ(TheDictionary.get(), before);
    EXPECT_TRUE(FindTopLevel("Default Options") != nullptr);
  });
  ModalScript script;
  script.Then([&](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Default Options");
    const std::vector<wxSlider*> sliders = ControlsOf<wxSlider>(dialog);
    EXPECT_EQ(sliders.at(0)->GetValue(), 15);
    EXPECT_EQ(ControlsOf<wxRadioBox>(dialog).at(0)->GetSelection(), 0);
    wxTextCtrl* path = ControlsOf<wxTextCtrl>(dialog).at(0);
    EXPECT_EQ(path->GetValue(), "vlmed.dic");
    sliders.at(0)->SetValue(11);
    ControlsOf<wxRadioBox>(dialog).at(0)->SetSelection(2);
    path->SetValue(dir_.Path("missing.dic"));
    ClickButton(dialog, "OK");
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_FALSE(std::filesystem::exists(dir_.Path("winkx.ini")));
    path->SetValue(good);
    ClickButton(dialog, "OK");
  });
  Command(Ids::kConfigureOptions);
  ASSERT_EQ(script.CountShown(), 1);
  EXPECT_EQ(prompts.GetQuestions().at(0).caption, "Dictionary Load Error");
  EXPECT_NE(TheDictionary.get(), before);
  EXPECT_EQ(Grid().MaxWordLength(), 8);  // CABBAGES
  const IniFile ini("winkx.ini");
  EXPECT_EQ(ini.ReadInt("Grid", "Rows", 0), 11);
  EXPECT_EQ(ini.ReadInt("Grid", "Symmetry", 0), 2);
  EXPECT_EQ(ini.ReadText("Misc", "Dictionary", ""), good);
  // Solved again with the new words, as a fresh load would be.
  EXPECT_EQ(GridRows(Grid())[0].substr(0, 3), "DOt");
  Command(Ids::kDiscardConstraints);
  Grid().Cursor().SetRow(0);
  Grid().Cursor().SetCol(2);
  Command(Ids::kToggleConstraints);
  EXPECT_EQ(Status(), "Valid choices: T");
}

// Fault: OK wrote the file once a key. Its four keys go in one save that
// never takes the file away.
TEST_F(KestrixFrameTest, DefaultOptionsOkWritesItsKeysInOneSave) {
  const std::string good = dir_.Path("good.dic");
  ASSERT_EQ(WriteTestDictionary(good, {"DOT", "CABBAGES"}), "");
  FileEvents events(dir_.Path(), "winkx.ini");
  ModalScript script;
  script.Then([&](wxDialog& dialog) {
    ControlsOf<wxSlider>(dialog).at(0)->SetValue(11);
    ControlsOf<wxTextCtrl>(dialog).at(0)->SetValue(good);
    ClickButton(dialog, "OK");
  });
  Command(Ids::kConfigureOptions);
  ASSERT_EQ(script.CountShown(), 1);
  const FileEvents::Counts counts = events.Count();
  EXPECT_EQ(counts.replaced, 1);
  EXPECT_EQ(counts.removed, 0);
  const IniFile ini("winkx.ini");
  EXPECT_EQ(ini.ReadInt("Grid", "Rows", 0), 11);
  EXPECT_EQ(ini.ReadText("Misc", "Dictionary", ""), good);
}

// Fault: an anagram that the word's letters no longer fit was left out of
// the search without a word.
TEST_F(KestrixFrameTest, AnAnagramLeftOutIsNamedInTheStatusLine) {
  NewGridOf({"CO."});
  Grid().Clues().SetAnagram(0, 0, Direction::Across, "tac");  // the O does not come out of it
  const wxString notice =
      "Anagram across at row 1, column 1 does not fit the word's letters: kept, but left out of "
      "the search";
  Command(Ids::kToggleConstraints);
  EXPECT_EQ(Status(), "");  // the cursor is on the C
  Command(Ids::kComputeConstraints);
  EXPECT_EQ(GridRows(Grid())[0].substr(0, 3), "COt");
  EXPECT_EQ(Status(), notice);
  Command(Ids::kDiscardConstraints);
  EXPECT_EQ(Status(), "");
  Click(0, 2);
  EXPECT_EQ(Status(), "Valid choices: T   " + notice);
  EXPECT_EQ(Grid().Clues().Anagram(0, 0, Direction::Across), "tac");
}

// Fault: an unknown concept key in an intersection emptied the word, and a
// typo in a key was never seen. The key is named, and an intersection
// that leaves no concept filters nothing and says so.
TEST_F(KestrixFrameTest, UnknownConceptKeysAreNamedInTheStatusLine) {
  WriteThesaurus(dir_.Path("thes.dat"), {{"FELINE", {1}}, {"CAT", {1}}, {"DOG", {2}}});
  NewGridOf({"..."});
  Grid().Clues().SetConcept(0, 0, Direction::Across, "feline,zzzz");
  Command(Ids::kToggleConstraints);  // the cursor is on the word's first square
  EXPECT_EQ(Status(),
            "Valid choices: ACDRT   Concept keys across at row 1, column 1: ZZZZ unknown, none in "
            "common");
  Grid().Clues().SetConcept(0, 0, Direction::Across, "feline");
  Click(0, 1);
  EXPECT_EQ(Status(), "Valid choices: A");
  Grid().Clues().SetConcept(0, 0, Direction::Across, "+cat,yak,zzzz");
  Command(Ids::kComputeConstraints);
  EXPECT_EQ(GridRows(Grid())[0].substr(0, 3), "cat");
  EXPECT_EQ(Status(), "Concept keys across at row 1, column 1: YAK unknown (and 1 more)");
}

// Fault: a contradiction emptied squares with no hint of where it began.
// The status line names the first square whose letters ran out and its
// entry, while the Solve's results stand.
TEST_F(KestrixFrameTest, AContradictionIsNamedInTheStatusLine) {
  NewGridOf({"....", "###T"});  // CART across; no two-letter word down
  const wxString notice =
      "Contradiction at row 1, column 4: no word fits down from row 1, column 4";
  Command(Ids::kComputeConstraints);
  EXPECT_EQ(GridRows(Grid())[0].substr(0, 4), "car.");
  EXPECT_EQ(Status(), notice);
  Command(Ids::kToggleConstraints);
  Click(0, 3);
  EXPECT_EQ(Status(), "Valid choices:    " + notice);
  Command(Ids::kDiscardConstraints);
  EXPECT_EQ(Status(), "Valid choices: ") << "the notice goes with the results";

  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxYES);
  NewGridOf({"CA.", "##O", "##G"});  // CAR or CAT across, DOG down
  Command(Ids::kComputeConstraints);
  EXPECT_EQ(Status(),
            "Contradiction at row 1, column 3: its across and down words share no letter");
}

// Start-up loads what the ini names; one that does not load is reported
// and the program opens with the words it had.
TEST_F(KestrixFrameTest, StartUpLoadsTheIniDictionaryOrSaysWhy) {
  ASSERT_EQ(WriteTestDictionary(dir_.Path("good.dic"), {"CAB"}), "");
  IniFile("winkx.ini").WriteText("Misc", "Dictionary", "good.dic");
  Dictionary* const before = TheDictionary.get();
  EXPECT_EQ(KestrixApp::LoadDictionary(), "");
  EXPECT_NE(TheDictionary.get(), before);
  EXPECT_EQ(TheDictionary->GetMaxDepth(), 2);
  IniFile("winkx.ini").WriteText("Misc", "Dictionary", "missing.dic");
  Dictionary* const loaded = TheDictionary.get();
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK);
  wxWeakRef<KestrixFrame> started = KestrixApp::StartUp();
  ASSERT_EQ(prompts.CountQuestions("message"), 1);
  EXPECT_EQ(prompts.GetQuestions()[0].caption, "Dictionary Load Error");
  EXPECT_NE(prompts.GetQuestions()[0].message, "");
  EXPECT_EQ(TheDictionary.get(), loaded);
  ASSERT_TRUE(started);
  EXPECT_TRUE(started->IsShown());
  EXPECT_EQ(started->GetStatusBar()->GetStatusText(0), "Welcome!");
  started->Close(true);
  PumpEvents(10);
}

// Fault: Grid, Reflect Horizontally emptied every letter of the bottom
// half (and Reflect Vertically of the right half) on a grid whose block
// pattern was already symmetric, with no Undo. The letters of squares that
// stay open stay; where letters would go under new blocks, the frame says
// how many and No leaves the grid as it was.
TEST_F(KestrixFrameTest, ReflectKeepsTheLettersAndAsksBeforeLosingAny) {
  NewGridOf({".......", "#.#.#.#", ".......", "#######", ".......", "#.#.#.#", "OCTOPUS"});
  const Rows symmetric = GridRows(Grid());
  {
    const ScriptedPrompts none;  // a question would fail the test
    Command(Ids::kReflectHorizontally);
    EXPECT_EQ(GridRows(Grid()), symmetric);
    Command(Ids::kReflectVertically);
    EXPECT_EQ(GridRows(Grid()), symmetric);
  }

  Grid().ApplyCode(0, 0, '#');
  Grid().ApplyCode(0, 1, '#');  // over the U and the S, turned half round
  const Rows before = GridRows(Grid());
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxNO).AnswerMessage(wxYES);
  Command(Ids::kReflectHorizontally);
  EXPECT_EQ(GridRows(Grid()), before);
  Command(Ids::kReflectHorizontally);
  EXPECT_EQ(GridRows(Grid())[6], "OCTOP##");
  EXPECT_EQ(GridRows(Grid())[0], "##.....");
  ASSERT_EQ(prompts.CountQuestions("message"), 2);
  const ScriptedPrompts::Question& question = prompts.GetQuestions()[0];
  EXPECT_EQ(question.caption, "Reflect Horizontally");
  EXPECT_EQ(question.message,
            "2 letters are lost where the reflection puts blocks.\n\nReflect anyway?");
  EXPECT_TRUE(question.style & wxYES_NO);
  EXPECT_TRUE(question.style & wxNO_DEFAULT);

  Grid().ApplyCode(2, 0, '#');
  Grid().ApplyCode(2, 6, 'A');
  prompts.AnswerMessage(wxYES);
  Command(Ids::kReflectVertically);
  ASSERT_EQ(prompts.CountQuestions("message"), 3);
  EXPECT_EQ(prompts.GetQuestions()[2].caption, "Reflect Vertically");
  EXPECT_EQ(prompts.GetQuestions()[2].message,
            "1 letter is lost where the reflection puts a block.\n\nReflect anyway?");
  EXPECT_EQ(GridRows(Grid()),
            (Rows{"##...##", "#.#.#.#", "#.....#", "#######", ".......", "#.#.#.#", "OCTOP.."}));
}

TEST_F(KestrixFrameTest, SetGridSymmetryChangesOnlyTheType) {
  NewGridOf({"..."});
  ModalScript script;
  script.Then([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Grid Symmetry");
    wxRadioBox* box = ControlsOf<wxRadioBox>(dialog).at(0);
    EXPECT_EQ(box->GetCount(), 5u);
    EXPECT_EQ(box->GetString(3), "Top left to other quadrants");
    EXPECT_EQ(box->GetSelection(), 0);
    box->SetSelection(1);
    ClickButton(dialog, "OK");
  });
  script.Then([](wxDialog& dialog) {
    EXPECT_EQ(ControlsOf<wxRadioBox>(dialog).at(0)->GetSelection(), 1);
    ControlsOf<wxRadioBox>(dialog).at(0)->SetSelection(4);
    dialog.Close();
  });
  Command(Ids::kSetSymmetry);
  EXPECT_EQ(Grid().Symmetry(), GridSymmetry::MirrorLeftToRight);
  EXPECT_TRUE(Grid().IsEmpty(0, 0));
  Command(Ids::kSetSymmetry);
  EXPECT_EQ(Grid().Symmetry(), GridSymmetry::MirrorLeftToRight);
}

}  // namespace

namespace {

// Without words every word is too long to search: every letter stays valid.
TEST_F(KestrixFrameTest, WithoutAnyWordsEveryLetterStaysValid) {
  const auto words = ReplaceDictionary(std::make_unique<Dictionary>());
  NewGridOf({"CA.", "..."});
  Grid().Cursor().SetRow(0);
  Grid().Cursor().SetCol(2);
  Command(Ids::kToggleConstraints);
  EXPECT_EQ(Status(), "Valid choices: ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(Panel().GetMessage(0), "    0 ACROSS");
  EXPECT_EQ(Panel().GetMessage(9), "    0 DOWN");
}

// The idle work runs the cycle callbacks, and wants more idle time only
// while one is registered.
TEST_F(KestrixFrameTest, IdleWorkRunsTheCycleCallbacks) {
  runs = 0;
  EXPECT_FALSE(KestrixApp::RunIdleWork());
  ASSERT_EQ(RegisterCycleCallback(RunOnce, nullptr), 0);
  EXPECT_FALSE(KestrixApp::RunIdleWork());  // it unregistered itself
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(KestrixApp::RunIdleWork());
  EXPECT_EQ(runs, 1);
}

TEST_F(KestrixFrameTest, ConsultAndBrowseThenCancelWriteNothing) {
  ModalScript script;
  script.Then([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Consult");
    ClickButton(dialog, "Cancel");
  });
  Command(Ids::kConsult);
  ScriptedPrompts prompts;
  prompts.AnswerFile("/somewhere/else.dic");
  script.Then([](wxDialog& dialog) {
    ClickButton(dialog, "Browse");
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(ControlsOf<wxTextCtrl>(dialog).at(0)->GetValue(), "/somewhere/else.dic");
    ClickButton(dialog, "Cancel");
  });
  Command(Ids::kConfigureOptions);
  EXPECT_EQ(script.CountShown(), 2);
  EXPECT_EQ(prompts.GetQuestions().at(0).message, "Select Dictionary");
  EXPECT_FALSE(std::filesystem::exists(dir_.Path("winkx.ini")));
}

}  // namespace

namespace {

wxStaticText* LineShowing(wxWindow& panel, const wxString& text) {
  for (wxStaticText* line : ControlsOf<wxStaticText>(panel)) {
    if (line->GetLabel() == text) return line;
  }
  return nullptr;
}

}  // namespace

// The panel was capped at 250 pixels, so a 25-letter match was cut off even
// in a 1200-pixel window. It grows with the window until the longest match
// shows in full; the default window keeps its third.
TEST_F(KestrixFrameTest, PanelGrowsWithTheWindowToShowALongMatch) {
  const wxString match(wxUniChar('W'), KestrixPanel::kLongestMatch);
  Panel().SetAcrossMatch(0, match);
  EXPECT_EQ(Panel().GetSize().x, 650 / 3);
  frame_->SetClientSize(1200, 700);
  PumpEvents(50);
  wxStaticText* line = LineShowing(Panel(), match);
  ASSERT_NE(line, nullptr);
  EXPECT_GE(line->GetSize().x, line->GetTextExtent(match).x);
  EXPECT_LE(line->GetRect().GetRight(), Panel().GetClientSize().x);
  EXPECT_LT(Panel().GetSize().x, 1200 / 3) << "no wider than the line needs";
}

// In a window made as small as it goes, every line of the panel is whole.
TEST_F(KestrixFrameTest, TheLeastWindowShowsEveryPanelLine) {
  frame_->SetClientSize(100, 100);
  PumpEvents(50);
  EXPECT_GE(frame_->GetClientSize().y, Panel().GetLeastSize().y);
  EXPECT_GE(Canvas().GetSize().x, 300);
  const std::vector<wxStaticText*> lines = ControlsOf<wxStaticText>(Panel());
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(KestrixPanel::kLineCount));
  for (const wxStaticText* panelLine : lines) {
    EXPECT_LE(panelLine->GetRect().GetBottom(), Panel().GetClientSize().y);
  }
}

// Fault guarded: Save replaced an existing grid without asking, also where
// the name took the extension ("mid" with mid.grd there). Only Yes
// replaces it.
TEST_F(KestrixFrameTest, SaveAsksBeforeReplacingAFile) {
  NewGridOf({"CAT"});
  const std::string path = dir_.Path("mid.grd");
  for (const int answer : {wxNO, wxCANCEL, wxYES}) {
    SCOPED_TRACE(answer);
    WriteBytes(path, "old\n");
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString(dir_.Path("mid"))).AnswerMessage(answer);
    Command(GameMenu::kSaveGame);
    ASSERT_EQ(prompts.CountQuestions("message"), 1);
    EXPECT_EQ(prompts.GetQuestions().back().message, "mid.grd already exists. Replace it?");
    EXPECT_EQ(ReadBytes(path) == "old\n", answer != wxYES);
  }
  EXPECT_EQ(ReadBytes(path).substr(0, 4), "7 7\n");
}

// Fault guarded: a grid file cut short or no grid file at all gave "Failed
// to open game file or replay moves!": a grid has no moves. The box says
// what is wrong with the grid file.
TEST_F(KestrixFrameTest, LoadFailuresSayWhatIsWrongWithTheGridFile) {
  NewGridOf({"CAT"});
  Grid().Clues().SetConcept(0, 0, Direction::Across, "animal");
  const std::string whole = dir_.Path("whole.grd");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString(whole));
    Command(GameMenu::kSaveGame);
  }
  const std::string saved = ReadBytes(whole);
  const struct {
    const char* name;
    std::string text;  // "" for no file
    const char* message;
  } cases[] = {
      {"missing.grd", "", "Failed to open grid file!"},
      {"words.grd", "not a grid\n", "Not a grid file!"},
      {"huge.grd", "300 300\n", "Not a grid file!"},
      {"body.grd", saved.substr(0, saved.find("CAT") + 2), "The grid file is cut short!"},
      {"clue.grd", saved.substr(0, saved.find("animal") + 3), "The grid file is cut short!"},
  };
  CrossWord* const grid = &Grid();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.text.empty()) WriteBytes(dir_.Path(c.name), c.text);
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString(dir_.Path(c.name))).AnswerMessage(wxOK);
    Command(GameMenu::kLoadGame);
    ASSERT_EQ(prompts.CountQuestions("message"), 1);
    EXPECT_EQ(prompts.GetQuestions().back().message, c.message);
    EXPECT_EQ(prompts.GetQuestions().back().caption, "Load failed");
    EXPECT_EQ(frame_->CurrentGame(), grid);
  }
}

// Fault guarded: New and Load asked "Discard current game?" of a new grid
// or one just loaded. They ask while the grid holds edits that are not
// saved; the lock and the constraints are no part of the file.
TEST_F(KestrixFrameTest, DiscardQuestionOnlyForUnsavedEdits) {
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
  NewGrid(7, 7);
  EXPECT_FALSE(asksBeforeLoad(false)) << "a new grid";
  Key(' ');
  EXPECT_TRUE(asksBeforeLoad(true)) << "a square opened";
  const std::string path = dir_.Path("kept.grd");
  {
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString(path));
    Command(GameMenu::kSaveGame);
  }
  EXPECT_FALSE(asksBeforeLoad(false)) << "saved";
  Command(Ids::kToggleLock);
  Command(Ids::kToggleConstraints);
  EXPECT_FALSE(asksBeforeLoad(false)) << "locked, constraints on";
  Command(Ids::kToggleLock);
  Grid().Cursor().SetRow(0);
  Grid().Cursor().SetCol(0);
  Key('K');
  EXPECT_TRUE(asksBeforeLoad(true)) << "a letter typed";
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES).AnswerFile(wxString(path));
    Command(GameMenu::kLoadGame);
  }
  EXPECT_EQ(Grid().Letter(0, 0), '?');
  EXPECT_FALSE(asksBeforeLoad(false)) << "loaded";
}
