#pragma once

#include "gamewin/GameDialog.h"

class CrossWord;
class wxCheckBox;
class wxTextCtrl;

// "Square Settings" of one square: dictionary bypass and an explicit word
// start in each direction in which the square lies in a run, and the
// letters the user allows there. Nothing reaches the grid before OK.
class SquareFlagDlg : public GameDialog {
 public:
  enum : int { kCancel = 0, kOk = 1 };

  SquareFlagDlg(CrossWord& grid, int row, int col);

 protected:
  void OnButton(int id) override;

 private:
  wxCheckBox* AddCheckBox(const wxString& label, bool ticked);
  void Apply();

  int row_;
  int col_;
  wxCheckBox* bypassAcrossBox_ = nullptr;
  wxCheckBox* bypassDownBox_ = nullptr;
  wxCheckBox* startAcrossBox_ = nullptr;
  wxCheckBox* startDownBox_ = nullptr;
  wxTextCtrl* lettersText_;
  CrossWord& grid_;
};
