/*
 * Sets up two sliders, bounded by the grid size limits, and an OK button; only OK writes the
 * slider values back into the caller's variables.
 */
#include "crossword/app/GridSizeDlg.h"

#include <wx/slider.h>

#include "crossword/app/KestrixDefaults.h"

GridSizeDlg::GridSizeDlg(int& rows, int& cols)
    : GameDialog("Grid Size", 500, 500), rows_(rows), cols_(cols) {
  rowsSlider_ = AddSlider("Rows", rows, kMinGridSize, kMaxGridSize, true);
  colsSlider_ = AddSlider("Cols", cols, kMinGridSize, kMaxGridSize, true);
  AddButton(kOk, "OK", true);
  Flow().Fit();
}

void GridSizeDlg::OnButton(int id) {
  // Any other button leaves the caller's values unchanged.
  if (id != kOk) return;
  rows_ = rowsSlider_->GetValue();
  cols_ = colsSlider_->GetValue();
  EndDialogWith(kOk);
}
