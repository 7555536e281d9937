/*
 * Tests the pool dialog in its two forms. In the Contents form it shows one count label per letter
 * plus one for blanks, with no text field. In the ChooseTiles form it adds a text field, and
 * Tiles() hands back that field's text after OK. Each test builds a pool from the default count
 * and score tables and queues a ModalScript step that inspects and answers the shown dialog. It
 * then calls ShowModal and checks the returned code and Tiles().
 */
#include <gtest/gtest.h>

#include "boardgame/app/ShowPoolDlg.h"
#include "boardgame/rules/DefaultRules.h"
#include "boardgame/rules/LetterPool.h"
#include "tests/boardgame/app/DialogTestSupport.h"

namespace {

// Returned by value, so each test changes only its own copy of the default counts and scores.
LetterPool StandardPool() { return LetterPool(&DefaultLetterCounts, &DefaultLetterScores); }

}  // namespace

// Every count right-aligned in three places, four to a line.
TEST(ShowPoolDlg, ShowsTheCountsOfThePool) {
  LetterPool pool = StandardPool();
  // The default 12 E's less these 10 leave the 2 that label index 4 shows.
  pool.Remove('E', 10);
  ShowPoolDlg dialog(pool, ShowPoolDlg::Form::Contents);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Current Pool Contents");
    const std::vector<std::string> labels = Labels(shown);
    // One label per letter A to Z plus one for blanks gives 27.
    ASSERT_EQ(labels.size(), 27u);
    EXPECT_EQ(labels[0], "  9 A's   ");
    EXPECT_EQ(labels[4], "  2 E's   ");
    EXPECT_EQ(labels[25], "  1 Z's   ");
    EXPECT_EQ(labels[26], "  2 blanks");
    // The Contents form has no field to type in, so Tiles() stays empty after OK.
    EXPECT_TRUE(ControlsOf<wxTextCtrl>(shown).empty());
    // A, B, C, D share a line; E starts the next.
    const auto counts = ControlsOf<wxStaticText>(shown);
    // Index 3 is D and index 4 is E, so the fourth count shares the first's row and the fifth sits
    // lower.
    EXPECT_EQ(counts[3]->GetPosition().y, counts[0]->GetPosition().y);
    EXPECT_GT(counts[4]->GetPosition().y, counts[3]->GetPosition().y);
    ClickButton(shown, "OK");
  });
  EXPECT_EQ(dialog.ShowModal(), ShowPoolDlg::kOk);
  EXPECT_EQ(dialog.Tiles(), "");
}

// Fault: Choose Tiles did not say how many tiles to draw.
TEST(ShowPoolDlg, ChooseTilesHandsBackWhatWasTyped) {
  const LetterPool pool = StandardPool();
  // The third argument is the number to draw; it is printed in the prompt, and a count of 1
  // switches the prompt to "tile".
  ShowPoolDlg dialog(pool, ShowPoolDlg::Form::ChooseTiles, 3);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Choose Tiles");
    const std::vector<std::string> labels = Labels(shown);
    EXPECT_EQ(labels.front(), "Available Tiles:");
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[labels.size() - 2], "Choose 3 tiles to draw ('_' for a blank):");
    EXPECT_EQ(labels.back(), "Draw:");
    ControlsOf<wxTextCtrl>(shown).at(0)->ChangeValue("BE_");
    ClickButton(shown, "OK");
  });
  EXPECT_EQ(dialog.ShowModal(), ShowPoolDlg::kOk);
  EXPECT_EQ(dialog.Tiles(), "BE_");
  // The same ModalScript object queues the step for this second dialog.
  ShowPoolDlg one(pool, ShowPoolDlg::Form::ChooseTiles, 1);
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(Labels(shown).at(Labels(shown).size() - 2),
              "Choose 1 tile to draw ('_' for a blank):");
    ClickButton(shown, "OK");
  });
  one.ShowModal();
}

// Closing it answers nothing; the field holds at most 63 characters.
TEST(ShowPoolDlg, ChooseTilesClosedOrOverlongAnswers) {
  const LetterPool pool = StandardPool();
  {
    ShowPoolDlg dialog(pool, ShowPoolDlg::Form::ChooseTiles);
    ModalScript script;
    script.Then([](wxDialog& shown) {
      ControlsOf<wxTextCtrl>(shown).at(0)->ChangeValue("AB");
      CloseFromTitleBar(shown);
    });
    EXPECT_EQ(dialog.ShowModal(), GameDialog::kClosedWithoutButton);
    // Closing from the title bar drops the typed "AB", so Tiles() is empty.
    EXPECT_EQ(dialog.Tiles(), "");
  }
  ShowPoolDlg dialog(pool, ShowPoolDlg::Form::ChooseTiles);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    wxTextCtrl* draw = ControlsOf<wxTextCtrl>(shown).at(0);
    // The field is filled to 63 characters first, so the three appended B's fall beyond the limit
    // and are not handed back.
    draw->ChangeValue(wxString('A', 63));
    draw->AppendText("BBB");
    ClickButton(shown, "OK");
  });
  dialog.ShowModal();
  EXPECT_EQ(dialog.Tiles(), std::string(63, 'A'));
}
