/*
 * Builds the shared symmetry radio box and the Grid Symmetry dialog that uses it. Box positions
 * are the GridSymmetry numbers 0 to 4, so a selection and a type convert directly through
 * SetSelection and ToGridSymmetry.
 */
#include "crossword/app/SymmetryDlg.h"

#include <wx/radiobox.h>

wxRadioBox* MakeSymmetryBox(wxWindow* parent, GridSymmetry selected) {
  const wxString labels[] = {"None", "Mirror left to right", "Mirror top to bottom",
                             "Top left to other quadrants", "Mirror and flip"};
  auto* box = new wxRadioBox(parent, wxID_ANY, "Type:", wxDefaultPosition, wxDefaultSize,
                             WXSIZEOF(labels), labels, 1, wxRA_SPECIFY_COLS);
  box->SetSelection(static_cast<int>(selected));
  return box;
}

GridSymmetry SelectedSymmetry(const wxRadioBox& box) { return ToGridSymmetry(box.GetSelection()); }

SymmetryDlg::SymmetryDlg(GridSymmetry& symmetry)
    : GameDialog("Grid Symmetry", 500, 500), symmetry_(symmetry) {
  // The round trip through ToGridSymmetry turns a value outside 0 to 4 into None before it becomes
  // a selection.
  typeBox_ = MakeSymmetryBox(this, ToGridSymmetry(static_cast<int>(symmetry)));
  Flow().Add(typeBox_);
  Flow().NewLine();
  AddButton(kOk, "OK", true);
  Flow().Fit();
}

void SymmetryDlg::OnButton(int id) {
  // Only OK writes back to the caller's value.
  if (id == kOk) symmetry_ = SelectedSymmetry(*typeBox_);
  GameDialog::OnButton(0);
}
