#include <gtest/gtest.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gamewin/BackgroundSearch.h"
#include "gamewin/ConsultDlg.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/DictionarySwap.h"
#include "gamewin/FileBrowser.h"
#include "tests/gamewin/GuiTest.h"
#include "tests/gamewin/ScopedTmpDir.h"
#include "tests/support/TestDictionary.h"
#include "tests/support/ThesaurusFixture.h"

namespace {

constexpr char kIni[] = "winkx.ini";
constexpr char kResults[] = "Search Results";

const char kCatResults[] =
    "Looking for words that are single word anagrams of cat\n"
    "Min Length: 0\n"
    "Max Length: 0\n"
    "Min Count:  0\n"
    "Max Count:  0\n"
    "Concept constraints: \n"
    "1     ACT\n"
    "2     CAT\n"
    "2 matches found\n\n\n\n";

void SetPattern(wxDialog& dialog, const wxString& pattern) {
  ControlsOf<wxTextCtrl>(dialog).at(0)->ChangeValue(pattern);
}

// 11^5 five-letter words: ":::::" finds more than a result file holds, in
// several slices.
std::vector<std::string> FiveLetterWords() {
  std::vector<std::string> words;
  const std::string letters = "ABCDEFGHIJK";
  for (const char a : letters)
    for (const char b : letters)
      for (const char c : letters)
        for (const char d : letters)
          for (const char e : letters) words.push_back({a, b, c, d, e});
  return words;
}

// Answers "Consult" with a search that matches all FiveLetterWords.
void StartSearchOfEveryWord(wxDialog& dialog) {
  SetPattern(dialog, ":::::");
  ClickButton(dialog, "OK");
}

long CountOf(const wxString& text, const wxString& what) {
  long count = 0;
  for (std::size_t at = text.find(what); at != wxString::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

wxString ResultsText() {
  auto* browser = dynamic_cast<FileBrowser*>(FindTopLevel(kResults));
  return browser != nullptr ? browser->GetText() : wxString("(no results window)");
}

// Each test searches a small dictionary, in a directory of its own that
// also takes the result files.
class ConsultDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDictionary_ = ReplaceDictionary(MakeTestDictionary({"ACT", "CAT", "DOG"}));
  }

  void TearDown() override {
    AbandonPendingSearch();
    StopCycleTimer();
    CloseTopLevels(kResults);
    ReplaceDictionary(std::move(oldDictionary_));
  }

  // Shows the dialog and runs the action inside it.
  void RunDialog(ModalScript::Action action) {
    ModalScript script;
    script.Then(std::move(action));
    ConsultDlg dialog{IniFile(kIni)};
    dialog.ShowModal();
  }

  bool NoResultFilesLeft() const { return std::filesystem::is_empty(tmp_.Path()); }

  TempDir dir_;
  TempDir tmp_;
  ScopedTmpDir tmpDir_{tmp_.Path()};
  ScopedWorkingDirectory cwd_{dir_.Path()};
  IniFile ini_{kIni};
  std::unique_ptr<Dictionary> oldDictionary_;
};

}  // namespace

TEST_F(ConsultDlgTest, NoStoredSettingsShowDefaultsAndCancelDoesNothing) {
  RunDialog([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Consult");
    EXPECT_EQ(ControlsOf<wxRadioBox>(dialog).at(0)->GetSelection(), 0);
    EXPECT_EQ(ControlsOf<wxRadioBox>(dialog).at(0)->GetString(3), "multi-word anagrams");
    for (const wxTextCtrl* text : ControlsOf<wxTextCtrl>(dialog)) EXPECT_EQ(text->GetValue(), "");
    const std::vector<wxSlider*> sliders = ControlsOf<wxSlider>(dialog);
    ASSERT_EQ(sliders.size(), 4u);
    EXPECT_EQ(sliders[0]->GetMax(), 12);
    EXPECT_EQ(sliders[3]->GetMax(), 25);
    for (const wxSlider* slider : sliders) EXPECT_EQ(slider->GetValue(), 0);
    ClickButton(dialog, "Cancel");
  });
  EXPECT_FALSE(ini_.HasKey("Consult", "Type"));
  EXPECT_FALSE(BackgroundSearchPending());
  EXPECT_EQ(FindTopLevel(kResults), nullptr);
}

TEST_F(ConsultDlgTest, StoredSettingsAreShownWithinRange) {
  ini_.WriteInt("Consult", "Type", 2);
  ini_.WriteInt("Consult", "MinLen", 3);
  ini_.WriteInt("Consult", "MaxCnt", 99);
  ini_.WriteText("Consult", "Pattern", "ab_");
  ini_.WriteText("Consult", "Topic", "+BIG");
  RunDialog([](wxDialog& dialog) {
    EXPECT_EQ(ControlsOf<wxRadioBox>(dialog).at(0)->GetSelection(), 2);
    EXPECT_EQ(ControlsOf<wxTextCtrl>(dialog).at(0)->GetValue(), "ab_");
    EXPECT_EQ(ControlsOf<wxTextCtrl>(dialog).at(1)->GetValue(), "+BIG");
    EXPECT_EQ(ControlsOf<wxSlider>(dialog).at(0)->GetValue(), 3);
    EXPECT_EQ(ControlsOf<wxSlider>(dialog).at(3)->GetValue(), 25);
    dialog.Close();
  });
  EXPECT_EQ(ini_.ReadInt("Consult", "MaxCnt", 0), 99);  // a close saves nothing
}

TEST_F(ConsultDlgTest, OkShowsTheResultsAndRemovesTheFile) {
  const ScriptedPrompts prompts;  // saving the settings shows no message
  RunDialog([](wxDialog& dialog) {
    SetPattern(dialog, "cat");
    ClickButton(dialog, "OK");
  });
  EXPECT_EQ(ResultsText(), kCatResults);
  EXPECT_TRUE(NoResultFilesLeft());
  EXPECT_EQ(ini_.ReadText("Consult", "Pattern", ""), "cat");
  EXPECT_EQ(ini_.ReadInt("Consult", "Type", -1), 0);
  EXPECT_EQ(ini_.ReadInt("Consult", "MaxLen", -1), 0);
  EXPECT_TRUE(ini_.HasKey("Consult", "Topic"));
}

// Fault: the dialog never named a concept key the thesaurus does not know,
// so a typo filtered nothing without a word, where the crossword's status
// line names it. The keys are named in the same words before the search;
// No goes back to the dialog, Yes searches as the keys stand.
TEST_F(ConsultDlgTest, UnknownConceptKeysAreNamedBeforeTheSearch) {
  WriteThesaurus(dir_.Path("thes.dat"), {{"FELINE", {1}}, {"CAT", {1}}, {"DOG", {2}}});
  const auto setKeys = [](wxDialog& dialog, const wxString& keys) {
    ControlsOf<wxTextCtrl>(dialog).at(1)->ChangeValue(keys);
  };
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxNO).AnswerMessage(wxNO).AnswerMessage(wxYES);
  RunDialog([&](wxDialog& dialog) {
    SetPattern(dialog, "cat");
    setKeys(dialog, "feline,zzzz");
    for (const char* button : {"OK", "Background"}) {
      ClickButton(dialog, button);
      EXPECT_TRUE(dialog.IsModal()) << button;
    }
    EXPECT_FALSE(BackgroundSearchPending());
    EXPECT_EQ(FindTopLevel(kResults), nullptr);
    ClickButton(dialog, "OK");
  });
  ASSERT_EQ(prompts.CountQuestions("message"), 3);
  const ScriptedPrompts::Question& question = prompts.GetQuestions()[0];
  EXPECT_EQ(question.caption, "Consult");
  EXPECT_EQ(question.message, "Concept keys: ZZZZ unknown, none in common.\n\nSearch anyway?");
  EXPECT_TRUE(question.style & wxYES_NO);
  const wxString unfiltered = ResultsText();
  EXPECT_TRUE(unfiltered.Contains("Concept constraints: feline,zzzz\n1     ACT\n2     CAT\n"))
      << unfiltered;
  CloseTopLevels(kResults);

  prompts.AnswerMessage(wxYES);
  RunDialog([&](wxDialog& dialog) {
    setKeys(dialog, "+zzzz,yyyy,feline");
    ClickButton(dialog, "OK");
  });
  ASSERT_EQ(prompts.CountQuestions("message"), 4);
  EXPECT_EQ(prompts.GetQuestions()[3].message,
            "Concept keys: ZZZZ unknown (and 1 more).\n\nSearch anyway?");
  EXPECT_TRUE(ResultsText().Contains("Concept constraints: +zzzz,yyyy,feline\n1     CAT\n"))
      << ResultsText();
  CloseTopLevels(kResults);
  // Keys the thesaurus knows ask nothing.
  RunDialog([&](wxDialog& dialog) {
    setKeys(dialog, "feline");
    ClickButton(dialog, "OK");
  });
  EXPECT_EQ(prompts.CountQuestions("message"), 4);
  EXPECT_TRUE(ResultsText().Contains("Concept constraints: feline\n1     CAT\n1 matches found"))
      << ResultsText();
}

TEST_F(ConsultDlgTest, BackgroundSearchShowsItsResultsWhenDone) {
  RunDialog([](wxDialog& dialog) {
    SetPattern(dialog, "cat");
    ClickButton(dialog, "Background");
  });
  EXPECT_TRUE(BackgroundSearchPending());
  EXPECT_TRUE(PumpUntil([] { return FindTopLevel(kResults) != nullptr; }));
  EXPECT_EQ(ResultsText(), kCatResults);
  EXPECT_FALSE(BackgroundSearchPending());
  EXPECT_EQ(CycleCallbacks.CountRegistered(), 0);
  EXPECT_TRUE(NoResultFilesLeft());
  EXPECT_EQ(ini_.ReadText("Consult", "Pattern", ""), "cat");
}

// The board game's Stop button ends a background search at the next tick.
TEST_F(ConsultDlgTest, StopEndsABackgroundSearchWithInterrupted) {
  RunDialog([](wxDialog& dialog) {
    SetPattern(dialog, "cat");
    ClickButton(dialog, "Background");
    StopRequested = true;
  });
  EXPECT_TRUE(PumpUntil([] { return FindTopLevel(kResults) != nullptr; }));
  EXPECT_TRUE(ResultsText().EndsWith("INTERRUPTED!\n0 matches found\n\n\n\n")) << ResultsText();
  EXPECT_TRUE(NoResultFilesLeft());
}

TEST_F(ConsultDlgTest, ANewDialogFinishesThePendingSearchFirst) {
  RunDialog([](wxDialog& dialog) {
    SetPattern(dialog, "cat");
    ClickButton(dialog, "Background");
    TheCycleTimer->Stop();  // no tick may finish it before the next dialog
  });
  ASSERT_TRUE(BackgroundSearchPending());
  RunDialog([](wxDialog& dialog) {
    EXPECT_TRUE(ResultsText().Contains("INTERRUPTED!\n")) << ResultsText();
    EXPECT_FALSE(BackgroundSearchPending());
    ClickButton(dialog, "Cancel");
  });
  EXPECT_TRUE(NoResultFilesLeft());
}

// Settings dialogs replace the dictionary only through ReplaceDictionary.
TEST_F(ConsultDlgTest, ReplacingTheDictionaryFinishesThePendingSearch) {
  RunDialog([](wxDialog& dialog) {
    SetPattern(dialog, "cat");
    ClickButton(dialog, "Background");
    TheCycleTimer->Stop();
  });
  Dictionary* const old = TheDictionary.get();
  auto fresh = MakeTestDictionary({"TAC"});
  Dictionary* const freshPointer = fresh.get();
  const std::unique_ptr<Dictionary> returned = ReplaceDictionary(std::move(fresh));
  EXPECT_EQ(returned.get(), old);
  EXPECT_EQ(TheDictionary.get(), freshPointer);
  EXPECT_FALSE(BackgroundSearchPending());
  EXPECT_EQ(old->GetOutput(), nullptr);
  EXPECT_TRUE(ResultsText().Contains("INTERRUPTED!\n")) << ResultsText();
  EXPECT_TRUE(NoResultFilesLeft());
}

// Faults: a dictionary that failed to load replaced the program's one; the
// game was handed the new one after the old one had gone, or while a
// search still walked the old one. A failure is shown and changes nothing;
// a load finishes the search, then rebinds to the new TheDictionary.
TEST_F(ConsultDlgTest, LoadingADictionarySwapsItInOnlyOnceLoaded) {
  Dictionary* const old = TheDictionary.get();
  int rebinds = 0;
  const DictionaryRebind rebind = [&](Dictionary& fresh) {
    ++rebinds;
    EXPECT_EQ(&fresh, TheDictionary.get());
    EXPECT_TRUE(fresh.IsWord("TAC"));
    EXPECT_FALSE(BackgroundSearchPending());
  };
  {
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxOK);
    EXPECT_FALSE(LoadTheDictionary(tmp_.Path("missing.dic"), nullptr, rebind));
    ASSERT_EQ(prompts.CountQuestions("message"), 1);
    EXPECT_EQ(prompts.GetQuestions()[0].caption, "Dictionary Load Error");
    EXPECT_FALSE(prompts.GetQuestions()[0].message.empty());
  }
  EXPECT_EQ(TheDictionary.get(), old);
  EXPECT_EQ(rebinds, 0);

  ASSERT_EQ(WriteTestDictionary(dir_.Path("new.dic"), {"TAC"}), "");
  RunDialog([](wxDialog& dialog) {
    SetPattern(dialog, "cat");
    ClickButton(dialog, "Background");
    TheCycleTimer->Stop();
  });
  ASSERT_TRUE(BackgroundSearchPending());
  EXPECT_TRUE(LoadTheDictionary(dir_.Path("new.dic"), nullptr, rebind));
  EXPECT_EQ(rebinds, 1);
  EXPECT_TRUE(ResultsText().Contains("INTERRUPTED!\n")) << ResultsText();
}

TEST_F(ConsultDlgTest, ASearchWithoutWordsEndsAtTheFirstTick) {
  const auto old = ReplaceDictionary(std::make_unique<Dictionary>());
  RunDialog([](wxDialog& dialog) {
    SetPattern(dialog, "cat");
    ClickButton(dialog, "Background");
  });
  EXPECT_TRUE(PumpUntil([] { return FindTopLevel(kResults) != nullptr; }, 1000));
  EXPECT_TRUE(ResultsText().EndsWith("\nINTERRUPTED!\n0 matches found\n\n\n\n")) << ResultsText();
}

TEST_F(ConsultDlgTest, AResultFileThatCannotBeMadeKeepsTheDialogOpen) {
  setenv("TMPDIR", tmp_.Path("no/such/dir").c_str(), 1);
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK);
  RunDialog([](wxDialog& dialog) {
    SetPattern(dialog, "cat");
    ClickButton(dialog, "OK");
    EXPECT_TRUE(dialog.IsModal());
    ClickButton(dialog, "Cancel");
  });
  EXPECT_EQ(prompts.GetQuestions().at(0).caption, "Consult");
  EXPECT_FALSE(ini_.HasKey("Consult", "Pattern"));
  EXPECT_EQ(FindTopLevel(kResults), nullptr);
}

// A malformed set, or a pattern too long, showed "0 matches found" and no
// reason. Both buttons now name the fault and keep the dialog open, before
// any search runs.
TEST_F(ConsultDlgTest, ARefusedPatternIsNamedAndKeepsTheDialogOpen) {
  const struct {
    const char* pattern;
    const char* message;
  } cases[] = {
      {"[ab", "The set \"[ab\" has no closing \"]\"."},
      {"[a-]t", "The set \"[a-]\" has a range without its last letter after \"-\"."},
      {"abcdefghijklmnopqrstuvwxyzabcdefg",
       "The pattern has 33 positions; a search takes at most 32."},
  };
  for (const auto& test : cases) {
    for (const char* button : {"OK", "Background"}) {
      SCOPED_TRACE(std::string(button) + ": " + test.pattern);
      ScriptedPrompts prompts;
      prompts.AnswerMessage(wxOK);
      RunDialog([&](wxDialog& dialog) {
        SetPattern(dialog, test.pattern);
        ClickButton(dialog, button);
        EXPECT_TRUE(dialog.IsModal());
        ClickButton(dialog, "Cancel");
      });
      ASSERT_EQ(prompts.CountQuestions("message"), 1);
      EXPECT_EQ(prompts.GetQuestions()[0].caption, "Consult");
      EXPECT_EQ(prompts.GetQuestions()[0].message, test.message);
      EXPECT_FALSE(BackgroundSearchPending());
      EXPECT_EQ(FindTopLevel(kResults), nullptr);
      EXPECT_EQ(FindTopLevel("Searching"), nullptr);
      EXPECT_TRUE(NoResultFilesLeft());
      EXPECT_FALSE(ini_.HasKey("Consult", "Pattern"));
    }
  }
}

// The search goes on; only the settings for next time are lost.
TEST_F(ConsultDlgTest, SettingsThatCannotBeSavedAreReported) {
  std::filesystem::create_directory(dir_.Path(kIni));  // no file can go there
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK);
  RunDialog([](wxDialog& dialog) {
    SetPattern(dialog, "cat");
    ClickButton(dialog, "OK");
  });
  ASSERT_EQ(prompts.CountQuestions("message"), 1);
  const ScriptedPrompts::Question& question = prompts.GetQuestions()[0];
  EXPECT_EQ(question.caption, "Save failed");
  EXPECT_TRUE(question.message.Contains(kIni)) << question.message;
  EXPECT_TRUE(question.style & wxICON_ERROR);
  EXPECT_EQ(ResultsText(), kCatResults);
  EXPECT_TRUE(NoResultFilesLeft());
}

// Guards against a frozen window: a search of more than one slice runs
// under "Searching", which shows the matches so far; its Cancel stops the
// search, and what it found is shown, marked as interrupted.
TEST_F(ConsultDlgTest, OkShowsProgressAndCancelStopsTheSearch) {
  ReplaceDictionary(MakeTestDictionary(FiveLetterWords()));
  const ScriptedPrompts prompts;
  wxString shown;
  ModalScript script;
  script.Then(StartSearchOfEveryWord);
  script.Then([&shown](wxDialog& progress) {
    EXPECT_EQ(progress.GetTitle(), "Searching");
    shown = ControlsOf<wxStaticText>(progress).at(0)->GetLabel();
    ClickButton(progress, "Cancel");
  });
  {
    ConsultDlg dialog{IniFile(kIni)};
    dialog.ShowModal();
  }
  EXPECT_EQ(script.CountShown(), 2);
  EXPECT_EQ(FindTopLevel("Searching"), nullptr);
  long found = 0;
  ASSERT_TRUE(shown.BeforeFirst(' ').ToLong(&found)) << shown;
  EXPECT_GT(found, 0);
  EXPECT_LT(found, kResultLineCap);
  EXPECT_TRUE(StopRequested);
  const wxString text = ResultsText();
  EXPECT_TRUE(text.EndsWith(wxString::Format("INTERRUPTED!\n%ld matches found\n\n\n\n", found)))
      << text.Right(200);
  EXPECT_EQ(CountOf(text, "\n"), found + 6 + 5);
  EXPECT_TRUE(NoResultFilesLeft());
}

// The progress window closes by itself when the search ends; a search with
// more hits than a result file holds ends at the cap and says so.
TEST_F(ConsultDlgTest, OkRunsALongSearchToTheCap) {
  ReplaceDictionary(MakeTestDictionary(FiveLetterWords()));
  const ScriptedPrompts prompts;
  ModalScript script;
  script.Then(StartSearchOfEveryWord);
  script.Then([](wxDialog&) {});  // no click: the window ends with the search
  {
    ConsultDlg dialog{IniFile(kIni)};
    dialog.ShowModal();
  }
  EXPECT_EQ(script.CountShown(), 2);
  const wxString text = ResultsText();
  EXPECT_TRUE(text.EndsWith(
      wxString::Format("The search stopped here, at %ld matches.\n%ld matches found\n\n\n\n",
                       kResultLineCap, kResultLineCap)))
      << text.Right(200);
  EXPECT_EQ(CountOf(text, "INTERRUPTED!"), 0);
  EXPECT_TRUE(NoResultFilesLeft());
}

namespace {

// The progress window cut its count off ("34289 matches found so f"): its
// label shrank to its first text, "0 matches found so far", and did not
// always grow again. It keeps the width of the widest count it can show.
TEST_F(ConsultDlgTest, ProgressShowsItsWholeCount) {
  ReplaceDictionary(MakeTestDictionary(FiveLetterWords()));
  const ScriptedPrompts prompts;
  ModalScript script;
  script.Then(StartSearchOfEveryWord);
  script.Then([](wxDialog& progress) {
    wxStaticText& count = *ControlsOf<wxStaticText>(progress).at(0);
    const wxString widest = wxString::Format("%ld matches found so far", kResultLineCap);
    const auto showsWidest = [&] {
      EXPECT_GE(count.GetSize().x, count.GetTextExtent(widest).x) << count.GetLabel();
      EXPECT_LE(count.GetRect().GetRight(), progress.GetClientSize().x);
    };
    showsWidest();
    PumpUntil([&] { return count.GetLabel().BeforeFirst(' ').length() >= 5; }, 10000);
    EXPECT_GE(count.GetLabel().BeforeFirst(' ').length(), 5u) << count.GetLabel();
    showsWidest();
    if (progress.IsModal()) ClickButton(progress, "Cancel");
  });
  {
    ConsultDlg dialog{IniFile(kIni)};
    dialog.ShowModal();
  }
  EXPECT_EQ(script.CountShown(), 2);
}

}  // namespace
