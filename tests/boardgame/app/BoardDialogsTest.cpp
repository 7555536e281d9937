/*
 * Drives the board-layout dialog, the square-type dialog and the edit panel through scripted modal
 * sessions, and checks what each shows and hands back. Each test builds a dialog from the
 * fixture's settings or from an ini text given to WithIni. It queues one step on a ModalScript,
 * which receives the shown dialog, reads and changes its controls, and ends the session with a
 * button, the title bar or Escape. After ShowModal returns, the test checks the result code and
 * the dialog's accessors. ControlsIn finds controls by type and position, so the tests depend on
 * the order in which the dialog creates them.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include "boardgame/app/CfgBoardDlg.h"
#include "boardgame/app/EditSquareDlg.h"
#include "boardgame/app/VLEditPanel.h"
#include "tests/boardgame/app/DialogTestSupport.h"

namespace {

using CfgBoardDlgTest = DialogTest;

// The controls a test reads or sets. Direction is the first radio box and start the second. The
// sliders are rows, columns, first row and first column, in that order, as the values {15, 15, 8,
// 8} and the edits below show.
struct Controls {
  wxChoice* board;
  wxTextCtrl* name;
  std::vector<wxSlider*> sliders;
  wxRadioBox* direction;
  wxRadioBox* start;
};

// Takes the first choice and text control, every slider and the first two radio boxes; at() throws
// when the dialog has fewer, so a missing control fails the test.
Controls ControlsIn(wxDialog& dialog) {
  const auto boxes = ControlsOf<wxRadioBox>(dialog);
  return {ControlsOf<wxChoice>(dialog).at(0), ControlsOf<wxTextCtrl>(dialog).at(0),
          ControlsOf<wxSlider>(dialog), boxes.at(0), boxes.at(1)};
}

}  // namespace

// Without a named layout the built-in one is listed as "Standard", and OK
// edits it (layout 1) as games read it.
TEST_F(CfgBoardDlgTest, WithoutLayoutsOkEditsTheStandardLayout) {
  // settings_ holds no named layout, so only the built-in layout and Create New are listed.
  CfgBoardDlg dialog(settings_);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Board Settings");
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(Items(*c.board), (std::vector<std::string>{"Standard", "Create New"}));
    EXPECT_EQ(c.board->GetSelection(), 0);
    EXPECT_EQ(c.name->GetValue(), "Standard");
    EXPECT_FALSE(c.start->IsEnabled()) << "only a new layout chooses its start";
    EXPECT_EQ(Labels(shown),
              (std::vector<std::string>{"Board:", "Name", "Board Size:", "Rows", "Cols",
                                        "First Move Must Cross:", "Row ", "Col "}));
    // A 15 x 15 board whose first move must cross square 8, 8, the middle of 15.
    EXPECT_EQ(SliderValues(shown), (std::vector<int>{15, 15, 8, 8}));
    EXPECT_EQ(c.sliders[0]->GetMin(), 7);
    EXPECT_EQ(c.sliders[1]->GetMax(), 21);
    EXPECT_EQ(c.sliders[2]->GetMin(), 1);
    EXPECT_EQ(c.sliders[3]->GetMax(), 21);
    EXPECT_EQ(c.direction->GetLabel(), "First Move Direction:");
    EXPECT_EQ(Items(*c.direction), (std::vector<std::string>{"Across", "Down", "Either"}));
    EXPECT_EQ(c.direction->GetSelection(), 0);
    ClickButton(shown, "OK");
  });
  EXPECT_EQ(dialog.ShowModal(), CfgBoardDlg::kOk);
  EXPECT_EQ(dialog.BoardNumber(), 1);
  EXPECT_EQ(dialog.Settings().name, "Standard");
  EXPECT_EQ(dialog.Settings().rows, 15);
  EXPECT_EQ(dialog.Settings().firstCol, 8);
  EXPECT_EQ(dialog.StartFrom(), LayoutStart::Standard);
}

// Guards against "Create New" on a fresh file taking layout 1, which every
// rule set uses by default: it is layout 2, and it starts from the built-in
// layout or, when chosen, from plain squares.
TEST_F(CfgBoardDlgTest, CreateNewOnAFreshFileIsLayoutTwo) {
  // One dialog per starting choice; option is that choice's index in the start box (Standard
  // Layout 0, Plain Squares 1).
  for (const LayoutStart start : {LayoutStart::Standard, LayoutStart::Plain}) {
    const int option = start == LayoutStart::Plain ? 1 : 0;
    SCOPED_TRACE(option);
    CfgBoardDlg dialog(settings_);
    ModalScript script;
    script.Then([option](wxDialog& shown) {
      const Controls c = ControlsIn(shown);
      // Index 1 is Create New, since only Standard comes before it.
      Choose(*c.board, 1);
      EXPECT_EQ(c.name->GetValue(), "Untitled");
      EXPECT_TRUE(c.start->IsEnabled());
      EXPECT_EQ(c.start->GetLabel(), "New Layout Starts from:");
      EXPECT_EQ(Items(*c.start), (std::vector<std::string>{"Standard Layout", "Plain Squares"}));
      // The start box opens on Standard Layout whatever is chosen afterwards.
      EXPECT_EQ(c.start->GetSelection(), 0);
      Choose(*c.start, option);
      ClickButton(shown, "OK");
    });
    EXPECT_EQ(dialog.ShowModal(), CfgBoardDlg::kOk);
    EXPECT_EQ(dialog.BoardNumber(), 2);
    EXPECT_EQ(dialog.StartFrom(), start);
  }
}

TEST_F(CfgBoardDlgTest, ChoosingALayoutShowsItAndOkHandsItBack) {
  // Board2 sets every field, while Board1 sets only a name, so Classic's size and first square
  // come from the defaults.
  CfgBoardDlg dialog(
      WithIni("[Board1]\nName=Classic\n[Board2]\nName=Small\nRows=9\nCols=11\n"
              "FirstRow=5\nFirstCol=6\nFirstDir=2\n"));
  ModalScript script;
  script.Then([](wxDialog& shown) {
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(Items(*c.board), (std::vector<std::string>{"Classic", "Small", "Create New"}));
    EXPECT_EQ(c.name->GetValue(), "Classic");
    // Choosing Small loads rows 9, columns 11, first square 5, 6 and Either (index 2) into the
    // controls.
    Choose(*c.board, 1);
    EXPECT_EQ(c.name->GetValue(), "Small");
    EXPECT_EQ(SliderValues(shown), (std::vector<int>{9, 11, 5, 6}));
    EXPECT_EQ(c.direction->GetSelection(), 2);
    c.name->ChangeValue("Smaller");
    c.sliders[0]->SetValue(7);   // the first row 5 stays on 7 rows
    c.sliders[3]->SetValue(21);  // the first column is kept on 11 columns
    EXPECT_FALSE(c.start->IsEnabled());
    Choose(*c.start, 1);  // a listed layout's missing rows read as games read them
    ClickButton(shown, "OK");
  });
  EXPECT_EQ(dialog.ShowModal(), CfgBoardDlg::kOk);
  EXPECT_EQ(dialog.BoardNumber(), 2);
  EXPECT_EQ(dialog.Settings().name, "Smaller");
  EXPECT_EQ(dialog.Settings().rows, 7);
  EXPECT_EQ(dialog.Settings().cols, 11);
  EXPECT_EQ(dialog.Settings().firstRow, 5);
  EXPECT_EQ(dialog.Settings().firstCol, 11);
  EXPECT_EQ(dialog.Settings().firstDirection, FirstDirection::Either);
  // The start box was disabled for a listed layout, so its change to Plain Squares is not handed
  // back.
  EXPECT_EQ(dialog.StartFrom(), LayoutStart::Standard);
}

// "Create New" is the first layout number without a name, with defaults.
TEST_F(CfgBoardDlgTest, CreateNewIsTheNextLayout) {
  // Layout 1 is named, so Create New takes number 2; its 17 rows show first, and choosing Create
  // New resets the rows slider to 15.
  CfgBoardDlg dialog(WithIni("[Board1]\nName=Classic\nRows=17\n"));
  ModalScript script;
  script.Then([](wxDialog& shown) {
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(c.sliders[0]->GetValue(), 17);
    Choose(*c.board, 1);
    EXPECT_EQ(c.name->GetValue(), "Untitled");
    EXPECT_EQ(c.sliders[0]->GetValue(), 15);
    ClickButton(shown, "OK");
  });
  dialog.ShowModal();
  EXPECT_EQ(dialog.BoardNumber(), 2);
}

// The title bar starts no editing: the caller sees no answer.
TEST_F(CfgBoardDlgTest, TitleBarOrEscapeIsNoAnswer) {
  // Each way of closing gets a fresh dialog and must return kClosedWithoutButton rather than kOk.
  for (auto* close : {CloseFromTitleBar, PressEscape}) {
    CfgBoardDlg dialog(settings_);
    ModalScript script;
    script.Then(close);
    EXPECT_EQ(dialog.ShowModal(), GameDialog::kClosedWithoutButton);
  }
}

TEST(EditSquareDlg, OpensOnTheSquaresKindAndHandsBackTheChosenCode) {
  const std::vector<std::string> kinds = {"Normal Square",    "Double Letter", "Triple Letter",
                                          "Quadruple Letter", "Double Word",   "Triple Word",
                                          "Quadruple Word",   "Unplayable"};
  // codes[i] is the code handed back for kinds[i].
  const char codes[] = {'a', 'b', 'c', 'd', 'B', 'C', 'D', '@'};
  // Each starting code opens the box on its kind, and codes outside the table ('e', 'x') open on
  // Normal Square. Choosing index 1 or 7 then hands back 'b' or '@' whatever the start.
  const struct {
    char code;
    int kind;
  } cases[] = {{'a', 0}, {'c', 2}, {'d', 3}, {'B', 4}, {'D', 6}, {'@', 7}, {'e', 0}, {'x', 0}};
  for (const auto& c : cases) {
    for (int chosen : {1, 7}) {
      SCOPED_TRACE(testing::Message() << c.code << " to " << chosen);
      EditSquareDlg dialog(c.code);
      ModalScript script;
      script.Then([&](wxDialog& shown) {
        EXPECT_EQ(shown.GetTitle(), "Edit Square");
        wxRadioBox* box = ControlsOf<wxRadioBox>(shown).at(0);
        EXPECT_EQ(box->GetLabel(), "Square Type:");
        EXPECT_EQ(Items(*box), kinds);
        EXPECT_EQ(box->GetSelection(), c.kind);
        Choose(*box, chosen);
        ClickButton(shown, "OK");
      });
      EXPECT_EQ(dialog.ShowModal(), EditSquareDlg::kOk);
      EXPECT_EQ(dialog.Code(), codes[chosen]);
    }
  }
}

TEST(EditSquareDlg, TitleBarKeepsTheSquare) {
  EditSquareDlg dialog('C');
  ModalScript script;
  script.Then([](wxDialog& shown) {
    Choose(*ControlsOf<wxRadioBox>(shown).at(0), 7);
    CloseFromTitleBar(shown);
  });
  // Choosing Unplayable and then closing from the title bar leaves Code() at the 'C' the dialog
  // was given.
  EXPECT_EQ(dialog.ShowModal(), GameDialog::kClosedWithoutButton);
  EXPECT_EQ(dialog.Code(), 'C');
}

TEST(VLEditPanel, HasNoButtonsAndNoLines) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Edit");
  auto* panel = new VLEditPanel(frame, 400, 200, 300);
  EXPECT_EQ(panel->GetMessageCount(), 0);
  EXPECT_TRUE(ControlsOf<wxButton>(*panel).empty());
  EXPECT_FALSE(panel->IsShown());
  // wxWidgets defers destroying a frame, so events are pumped to delete the frame and its panel
  // within the test.
  frame->Destroy();
  PumpEvents(10);
}
