#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include "boardgame/app/CfgBoardDlg.h"
#include "boardgame/app/EditSquareDlg.h"
#include "boardgame/app/VLEditPanel.h"
#include "tests/boardgame/app/DialogTestSupport.h"

namespace {

using CfgBoardDlgTest = DialogTest;

struct Controls {
  wxChoice* board;
  wxTextCtrl* name;
  std::vector<wxSlider*> sliders;
  wxRadioBox* direction;
};

Controls ControlsIn(wxDialog& dialog) {
  return {ControlsOf<wxChoice>(dialog).at(0), ControlsOf<wxTextCtrl>(dialog).at(0),
          ControlsOf<wxSlider>(dialog), ControlsOf<wxRadioBox>(dialog).at(0)};
}

}  // namespace

// Without a named layout the choice holds only "Create New", and OK edits
// layout 1 as the dialog shows it.
TEST_F(CfgBoardDlgTest, WithoutLayoutsOkEditsLayoutOne) {
  CfgBoardDlg dialog(settings_);
  ModalScript script;
  script.Then([](wxDialog& shown) {
    EXPECT_EQ(shown.GetTitle(), "Board Settings");
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(Items(*c.board), (std::vector<std::string>{"Create New"}));
    EXPECT_EQ(c.board->GetSelection(), 0);
    EXPECT_EQ(c.name->GetValue(), "Untitled");
    EXPECT_EQ(Labels(shown),
              (std::vector<std::string>{"Board:", "Name", "Board Size:", "Rows", "Cols",
                                        "First Move Must Cross:", "Row ", "Col "}));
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
  EXPECT_EQ(dialog.Settings().name, "Untitled");
  EXPECT_EQ(dialog.Settings().rows, 15);
  EXPECT_EQ(dialog.Settings().firstCol, 8);
}

TEST_F(CfgBoardDlgTest, ChoosingALayoutShowsItAndOkHandsItBack) {
  CfgBoardDlg dialog(
      WithIni("[Board1]\nName=Classic\n[Board2]\nName=Small\nRows=9\nCols=11\n"
              "FirstRow=5\nFirstCol=6\nFirstDir=2\n"));
  ModalScript script;
  script.Then([](wxDialog& shown) {
    const Controls c = ControlsIn(shown);
    EXPECT_EQ(Items(*c.board), (std::vector<std::string>{"Classic", "Small", "Create New"}));
    EXPECT_EQ(c.name->GetValue(), "Classic");
    Choose(*c.board, 1);
    EXPECT_EQ(c.name->GetValue(), "Small");
    EXPECT_EQ(SliderValues(shown), (std::vector<int>{9, 11, 5, 6}));
    EXPECT_EQ(c.direction->GetSelection(), 2);
    c.name->ChangeValue("Smaller");
    c.sliders[0]->SetValue(7);   // the first row 5 stays on 7 rows
    c.sliders[3]->SetValue(21);  // the first column is kept on 11 columns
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
}

// "Create New" is the first layout number without a name, with defaults.
TEST_F(CfgBoardDlgTest, CreateNewIsTheNextLayout) {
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
  const char codes[] = {'a', 'b', 'c', 'd', 'B', 'C', 'D', '@'};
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
  EXPECT_EQ(dialog.ShowModal(), GameDialog::kClosedWithoutButton);
  EXPECT_EQ(dialog.Code(), 'C');
}

TEST(VLEditPanel, HasNoButtonsAndNoLines) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Edit");
  auto* panel = new VLEditPanel(frame, 400, 200, 300);
  EXPECT_EQ(panel->GetMessageCount(), 0);
  EXPECT_TRUE(ControlsOf<wxButton>(*panel).empty());
  EXPECT_FALSE(panel->IsShown());
  frame->Destroy();
  PumpEvents(10);
}
