/*
 * Shows one numbered layout at a time and collects the user's edits without writing them. The
 * constructor builds the controls and shows layout 1, choosing an entry reloads the controls from
 * the settings, and each button first copies the controls into chosen_ and start_ before the base
 * dialog handles it.
 */
#include "boardgame/app/CfgBoardDlg.h"

#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>
#include <vector>

#include "boardgame/app/DialogControls.h"
#include "gamewin/DialogFlow.h"

CfgBoardDlg::CfgBoardDlg(VLSettings settings)
    : GameDialog("Board Settings", 500, 500), settings_(std::move(settings)) {
  using namespace VLKeys;
  // Entry i stands for layout i + 1, so "Create New" after n names stands for layout n + 1: with
  // two names it is entry 2, layout 3.
  std::vector<std::string> boards = settings_.ReadChoosableNames(kBoard);
  boards.emplace_back("Create New");
  boardChoice_ = AddChoice(Flow(), "Board:", boards);
  boardChoice_->Bind(wxEVT_CHOICE, &CfgBoardDlg::BoardCallback, this);
  boardChoice_->SetSelection(0);
  Flow().NewLine();
  nameText_ = AddText(Flow(), "Name", "", kNameLimit);
  Flow().NewLine();
  Flow().Add(new wxStaticText(this, wxID_ANY, "Board Size:"));
  Flow().NewLine();
  rowsSlider_ = AddSlider("Rows", Rows.defaultValue, Rows.minimum, Rows.maximum, true);
  colsSlider_ = AddSlider("Cols", Cols.defaultValue, Cols.minimum, Cols.maximum, true);
  Flow().Add(new wxStaticText(this, wxID_ANY, "First Move Must Cross:"));
  Flow().NewLine();
  firstRowSlider_ =
      AddSlider("Row ", FirstRow.defaultValue, FirstRow.minimum, FirstRow.maximum, true);
  firstColSlider_ =
      AddSlider("Col ", FirstCol.defaultValue, FirstCol.minimum, FirstCol.maximum, true);
  directionBox_ = AddRadioBox(Flow(), "First Move Direction:", {"Across", "Down", "Either"},
                              Options::SideBySide);
  Flow().NewLine();
  startBox_ = AddRadioBox(Flow(), "New Layout Starts from:", {"Standard Layout", "Plain Squares"},
                          Options::SideBySide);
  Flow().NewLine();
  AddButton(kOk, "OK", true);
  // Matches the selection 0 set above; SetSelection raises no choice event, so the first layout is
  // loaded by hand.
  LoadBoard(1);
  Flow().Fit();
  nameText_->SetFocus();
}

void CfgBoardDlg::OnButton(int id) {
  // Runs for every button, so the accessors hold the controls' values however the dialog is ended
  // here.
  StoreValues();
  GameDialog::OnButton(id);
}

void CfgBoardDlg::BoardCallback(wxCommandEvent&) { LoadBoard(boardChoice_->GetSelection() + 1); }

void CfgBoardDlg::LoadBoard(int board) {
  boardNumber_ = board;
  const BoardSettings shown = settings_.ReadBoard(board, kUnnamedSection);
  nameText_->ChangeValue(wxString::FromUTF8(settings_.ReadChoosableName(VLKeys::kBoard, board)));
  SetSliderValue(*rowsSlider_, shown.rows);
  SetSliderValue(*colsSlider_, shown.cols);
  SetSliderValue(*firstRowSlider_, shown.firstRow);
  SetSliderValue(*firstColSlider_, shown.firstCol);
  SelectOption(*directionBox_, static_cast<int>(shown.firstDirection));
  // The start choice only applies to a new layout, so it is enabled only while the last entry is
  // selected.
  startBox_->Enable(CreatingNew());
}

bool CfgBoardDlg::CreatingNew() const {
  // True only for the last entry: with three entries, selection 2 gives 3, which equals the count.
  return boardChoice_->GetSelection() + 1 == static_cast<int>(boardChoice_->GetCount());
}

void CfgBoardDlg::StoreValues() {
  chosen_.name = TextOf(*nameText_, kNameLimit);
  chosen_.rows = rowsSlider_->GetValue();
  chosen_.cols = colsSlider_->GetValue();
  chosen_.firstRow = firstRowSlider_->GetValue();
  chosen_.firstCol = firstColSlider_->GetValue();
  // Positions 0, 1 and 2 (Across, Down, Either) are cast straight to FirstDirection, as LoadBoard
  // casts the other way.
  chosen_.firstDirection = static_cast<FirstDirection>(directionBox_->GetSelection());
  KeepOnBoard(chosen_);
  // Plain only for a new layout with "Plain Squares" (position 1) chosen; a listed layout always
  // reports Standard.
  start_ =
      CreatingNew() && startBox_->GetSelection() == 1 ? LayoutStart::Plain : LayoutStart::Standard;
}
