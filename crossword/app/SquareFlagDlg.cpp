/*
 * Edits one square's bypass and word-start flags and its user letter set. The constructor adds a
 * bypass box and a start box only for a direction in which the square lies in a run, so the other
 * pair stays null. Apply clears all four flags and then sets those whose box exists and is ticked,
 * so a direction without boxes ends with both flags cleared. It then stores the letters text.
 */
#include "crossword/app/SquareFlagDlg.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "crossword/model/CrossWord.h"

namespace {

// A null box was never built, and it counts as unticked.
bool IsTicked(const wxCheckBox* box) { return box != nullptr && box->GetValue(); }

}  // namespace

SquareFlagDlg::SquareFlagDlg(CrossWord& grid, int row, int col)
    : GameDialog("Square Settings", 500, 500), row_(row), col_(col), grid_(grid) {
  if (grid_.InAcrossRun(row_, col_)) {
    bypassAcrossBox_ = AddCheckBox("Bypass dictionary across", grid_.BypassAcross(row_, col_));
    startAcrossBox_ = AddCheckBox("Start of new across word", grid_.StartsAcross(row_, col_));
  }
  if (grid_.InDownRun(row_, col_)) {
    bypassDownBox_ = AddCheckBox("Bypass dictionary down", grid_.BypassDown(row_, col_));
    startDownBox_ = AddCheckBox("Start of new down word", grid_.StartsDown(row_, col_));
  }
  // The box opens with the current user letters in capitals, alphabetically, and is sized for 27 X
  // characters.
  lettersText_ = new wxTextCtrl(this, wxID_ANY, wxString(grid_.PossibleLetters(row_, col_)));
  lettersText_->SetMinSize(
      lettersText_->GetSizeFromTextSize(lettersText_->GetTextExtent(wxString('X', 27))));
  Flow().AddLabelled("Possible Letters:", lettersText_);
  Flow().NewLine();
  AddButton(kOk, "OK", true);
  Flow().Tab();
  AddButton(kCancel, "Cancel");
  Flow().Fit();
}

wxCheckBox* SquareFlagDlg::AddCheckBox(const wxString& label, bool ticked) {
  auto* box = new wxCheckBox(this, wxID_ANY, label);
  box->SetValue(ticked);
  Flow().Add(box);
  Flow().NewLine();
  return box;
}

void SquareFlagDlg::OnButton(int id) {
  if (id == kOk) Apply();
  // OK applies first; both buttons then close with 0.
  GameDialog::OnButton(0);
}

void SquareFlagDlg::Apply() {
  // All flags are cleared before any are set, so unticking a box removes its flag.
  grid_.ClearSquareFlags(row_, col_);
  if (IsTicked(bypassAcrossBox_)) grid_.SetBypassAcross(row_, col_);
  if (IsTicked(bypassDownBox_)) grid_.SetBypassDown(row_, col_);
  if (IsTicked(startAcrossBox_)) grid_.SetAcrossStart(row_, col_);
  if (IsTicked(startDownBox_)) grid_.SetDownStart(row_, col_);
  // The text goes through SetPossibleLetters, so "aeiou" allows A E I O U and "" allows none.
  grid_.SetPossibleLetters(row_, col_, std::string(lettersText_->GetValue().utf8_str()));
}
