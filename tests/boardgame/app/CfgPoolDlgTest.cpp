/*
 * Tests the letter-table dialog in its three forms (pool counts, letter scores and strategy
 * weights), each on a DialogTest's own ini file. A ModalScript step reads or edits the choice,
 * name field and sliders while the dialog is modal, then clicks a button or closes it. Afterwards
 * the test checks what the ini holds. Sliders follow the table order: index 0 is A, 4 is E, 16 is
 * Q and kBlankIndex is the blank, as LetterLabels lists them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "boardgame/app/CfgPoolDlg.h"
#include "boardgame/rules/DefaultRules.h"
#include "tests/boardgame/app/DialogTestSupport.h"

namespace {

using CfgPoolDlgTest = DialogTest;

// Copies the table into a vector so it compares directly with SliderValues.
std::vector<int> TableOf(const LetterTable& table) { return {table.begin(), table.end()}; }

// The Options menu's three letter tables.
std::unique_ptr<CfgPoolDlg> Counts(const VLSettings& settings, int pool) {
  // Counts in the [PoolN] sections under the Number key prefix, sliders from 0 to 99, and the
  // built-in counts where the file has no key.
  return std::make_unique<CfgPoolDlg>(settings, "Configure Pool Size", VLKeys::kPool, pool,
                                      VLKeys::Number, CfgPoolDlg::Range{0, 99},
                                      DefaultLetterCounts);
}

// The 27 slider labels the counts dialog should show: "Letter A" to "Letter Z", then the blank.
std::vector<std::string> LetterLabels() {
  std::vector<std::string> labels;
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    labels.push_back(std::string("Letter ") + letter);
  // The compare is exact, so the three trailing spaces count; they make it eight characters, like
  // each "Letter X".
  labels.emplace_back("Blank   ");
  return labels;
}

}  // namespace

// Without pools the built-in one is listed as "Standard": pool 1, which
// every rule set uses by default.
TEST_F(CfgPoolDlgTest, WithoutPoolsItShowsTheBuiltInCounts) {
  const auto dialog = Counts(settings_, 1);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Configure Pool Size");
    wxChoice* choice = ControlsOf<wxChoice>(shown).at(0);
    EXPECT_EQ(Items(*choice), (std::vector<std::string>{"Standard", "Create New"}));
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(ControlsOf<wxTextCtrl>(shown).at(0)->GetValue(), "Standard");
    EXPECT_EQ(Labels(shown).at(0), "Pool:");
    EXPECT_EQ(Labels(shown).at(1), "Name:");
    EXPECT_EQ(SliderLabels(shown), LetterLabels());
    EXPECT_EQ(SliderValues(shown), TableOf(DefaultLetterCounts));
    ClickButton(shown, "Done");
  });
  // "Done" without "Save Settings" must leave the file untouched, so viewing the built-in pool
  // writes nothing.
  EXPECT_EQ(dialog->ShowModal(), CfgPoolDlg::kDone);
  EXPECT_EQ(IniText(), "");
}

// Another pool replaces what is shown; a key it lacks keeps the value shown.
TEST_F(CfgPoolDlgTest, ChoosingAPoolShowsItOverTheValuesShown) {
  // Pool 1 sets A=5 and B=6; pool 2 sets A=1 and the blank (Number_) to 0 and has no B key.
  const auto dialog = Counts(WithIni("[Pool1]\nName=Standard\nNumberA=5\nNumberB=6\n"
                                     "[Pool2]\nName=Short\nNumberA=1\nNumber_=0\n"),
                             1);
  ModalScript script;
  script.Then([&dialog](wxDialog& shown) {
    wxChoice* choice = ControlsOf<wxChoice>(shown).at(0);
    EXPECT_EQ(Items(*choice), (std::vector<std::string>{"Standard", "Short", "Create New"}));
    std::vector<int> expected = TableOf(DefaultLetterCounts);
    expected[0] = 5;
    expected[1] = 6;
    EXPECT_EQ(SliderValues(shown), expected);
    // Item 1 maps to section 2, and only the keys that section has replace the sliders.
    Choose(*choice, 1);
    EXPECT_EQ(dialog->SectionShown(), 2);
    EXPECT_EQ(ControlsOf<wxTextCtrl>(shown).at(0)->GetValue(), "Short");
    expected[0] = 1;
    expected[kBlankIndex] = 0;
    EXPECT_EQ(SliderValues(shown), expected);  // B stays at Standard's 6
    // "Create New" names the next free section (3 here) "Untitled" and keeps the values on the
    // sliders.
    Choose(*choice, 2);
    EXPECT_EQ(dialog->SectionShown(), 3);
    EXPECT_EQ(ControlsOf<wxTextCtrl>(shown).at(0)->GetValue(), "Untitled");
    EXPECT_EQ(SliderValues(shown), expected);
    ClickButton(shown, "Done");
  });
  dialog->ShowModal();
}

// Guards against the first pool created on a fresh file being pool 1 and
// so changing every rule set's game: "Create New" starts from the built-in
// pool and saves pool 2, and the built-in pool stays listed.
TEST_F(CfgPoolDlgTest, TheFirstNewPoolLeavesTheRuleSetsPool) {
  // Rule set 1 for two players, read before and after to show the new pool leaves its counts
  // alone.
  const GameRules before = settings_.ReadGameRules(1, 2);
  {
    const auto dialog = Counts(settings_, 1);
    ModalScript script;
    script.Then([&dialog](wxDialog& shown) {
      // On a file with no pools, item 1 is already "Create New", so the new pool is section 2, not
      // 1.
      Choose(*ControlsOf<wxChoice>(shown).at(0), 1);
      EXPECT_EQ(dialog->SectionShown(), 2);
      EXPECT_EQ(ControlsOf<wxTextCtrl>(shown).at(0)->GetValue(), "Untitled");
      EXPECT_EQ(SliderValues(shown), TableOf(DefaultLetterCounts));
      ControlsOf<wxTextCtrl>(shown).at(0)->ChangeValue("Short");
      // Slider 4 is E, so the save should put NumberE=3 in [Pool2].
      ControlsOf<wxSlider>(shown).at(4)->SetValue(3);
      ClickButton(shown, "Save Settings");
      ClickButton(shown, "Done");
    });
    dialog->ShowModal();
  }
  EXPECT_FALSE(settings_.Ini().HasKey("Pool1", "NumberE"));
  EXPECT_EQ(settings_.Ini().ReadInt("Pool2", "NumberE", -1), 3);
  EXPECT_EQ(settings_.ReadGameRules(1, 2).counts, before.counts);
  EXPECT_EQ(settings_.ReadChoosableNames(VLKeys::kPool),
            (std::vector<std::string>{"Standard", "Short"}));
}

// "Save Settings" writes the name and all 27 keys; a later dialog shows
// them again.
TEST_F(CfgPoolDlgTest, SaveWritesTheNameAndEveryLetter) {
  {
    const auto dialog = Counts(settings_, 1);
    ModalScript script;
    script.Then([](wxDialog& shown) {
      ControlsOf<wxTextCtrl>(shown).at(0)->ChangeValue("Big");
      // With no pools, pool 1 is the built-in one; saving it writes [Pool1] with the new name and
      // the blank set to 4.
      ControlsOf<wxSlider>(shown).at(kBlankIndex)->SetValue(4);
      ClickButton(shown, "Save Settings");
      EXPECT_TRUE(shown.IsModal());
      ClickButton(shown, "Done");
    });
    dialog->ShowModal();
  }
  EXPECT_EQ(settings_.ReadNames(VLKeys::kPool, ""), (std::vector<std::string>{"Big"}));
  LetterTable expected = DefaultLetterCounts;
  expected[kBlankIndex] = 4;
  EXPECT_EQ(settings_.ReadLetters("Pool1", VLKeys::Number, LetterTable{}), expected);
  // The blank's key takes "_" in place of a letter.
  EXPECT_EQ(settings_.Ini().ReadInt("Pool1", "Number_", -1), 4);
  // The counts form writes only Number keys, so a scores form on the same pool keeps its own
  // defaults.
  EXPECT_FALSE(settings_.Ini().HasKey("Pool1", "ScoreA"));

  // The scores form on the same pool: range 0 to 50, the built-in scores where [Pool1] has no
  // Score key, and the name the counts save wrote.
  CfgPoolDlg scores(settings_, "Configure Letter Scores", VLKeys::kPool, 1, VLKeys::Score, {0, 50},
                    DefaultLetterScores);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Configure Letter Scores");
    EXPECT_EQ(ControlsOf<wxTextCtrl>(shown).at(0)->GetValue(), "Big");
    EXPECT_EQ(SliderValues(shown), TableOf(DefaultLetterScores));
    ControlsOf<wxSlider>(shown).at(16)->SetValue(12);
    ClickButton(shown, "Save Settings");
    ClickButton(shown, "Done");
  });
  scores.ShowModal();
  EXPECT_EQ(settings_.Ini().ReadInt("Pool1", "ScoreQ", -1), 12);
  // Saving scores leaves the Number keys the first save wrote; Q keeps its count of 1.
  EXPECT_EQ(settings_.Ini().ReadInt("Pool1", "NumberQ", -1), 1);
}

// The weights form: a "Player:" choice and no name.
TEST_F(CfgPoolDlgTest, LetterWeightsOfAStrategy) {
  // No default table and a range of -10 to 10; [Strategy3] has Q at -8 and the blank at 30. Index
  // 2 opens on player 2, which has no section, so every slider shows 0.
  CfgPoolDlg dialog(WithIni("[Strategy3]\nWeightQ=-8\nWeight_=30\n"), "Configure Letter Weights",
                    VLKeys::kStrategy, 2, VLKeys::Weight, {-10, 10}, std::nullopt);
  ModalScript script;
  script.Then([&dialog](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Configure Letter Weights");
    EXPECT_TRUE(ControlsOf<wxTextCtrl>(shown).empty());
    wxChoice* choice = ControlsOf<wxChoice>(shown).at(0);
    EXPECT_EQ(Labels(shown).at(0), "Player:");
    EXPECT_EQ(Items(*choice), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(SliderValues(shown), std::vector<int>(kLetterKinds, 0));
    EXPECT_EQ(ControlsOf<wxSlider>(shown).at(0)->GetMin(), -10);
    Choose(*choice, 2);
    EXPECT_EQ(dialog.SectionShown(), 3);
    EXPECT_EQ(ControlsOf<wxSlider>(shown).at(16)->GetValue(), -8);
    // The stored 30 lies past the range and shows at its end, 10.
    EXPECT_EQ(ControlsOf<wxSlider>(shown).at(kBlankIndex)->GetValue(), 10);  // at the end
    ControlsOf<wxSlider>(shown).at(0)->SetValue(3);
    ClickButton(shown, "Save Settings");
    ClickButton(shown, "Done");
  });
  dialog.ShowModal();
  EXPECT_EQ(settings_.ReadLetterWeights(3)[0], 3);
  // The blank is saved as the 10 shown, not the 30 the file held.
  EXPECT_EQ(settings_.ReadLetterWeights(3)[kBlankIndex], 10);
  // The weights form has no name field and writes no Name key.
  EXPECT_FALSE(settings_.Ini().HasKey("Strategy3", "Name"));
}

// Escape or the title bar after an edit gives kClosedWithoutButton and leaves the file empty.
TEST_F(CfgPoolDlgTest, ClosingWithoutSavingWritesNothing) {
  for (auto* close : {CloseFromTitleBar, PressEscape}) {
    const auto dialog = Counts(settings_, 1);
    ModalScript script;
    script.Then([close](wxDialog& shown) {
      ControlsOf<wxSlider>(shown).at(0)->SetValue(1);
      close(shown);
    });
    EXPECT_EQ(dialog->ShowModal(), GameDialog::kClosedWithoutButton);
    EXPECT_EQ(IniText(), "");
  }
}
