#pragma once

#include "crossword/model/CrossWord.h"
#include "gamewin/GameDialog.h"

class wxRadioBox;
class wxWindow;

// "Grid Symmetry": the symmetry type of the open grid. OK stores the
// chosen type in the caller's value; closing the dialog leaves it.
class SymmetryDlg : public GameDialog {
 public:
  enum : int { kOk = 1 };

  explicit SymmetryDlg(GridSymmetry& symmetry);

 protected:
  void OnButton(int id) override;

 private:
  wxRadioBox* typeBox_;
  GridSymmetry& symmetry_;
};

// The "Type:" box of the five symmetry types, in their stored order, one
// column; shared with the Default Options dialog.
wxRadioBox* MakeSymmetryBox(wxWindow* parent, GridSymmetry selected);
GridSymmetry SelectedSymmetry(const wxRadioBox& box);
