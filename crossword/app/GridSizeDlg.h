#pragma once

#include "gamewin/GameDialog.h"

// "Grid Size": rows and columns of a new grid, 7 to 25 each. OK stores
// them in the caller's values and ends the dialog with kOk; closing the
// dialog leaves them.
//   GridSizeDlg dialog(rows, cols);
//   if (dialog.ShowModal() == GridSizeDlg::kOk) ...
class GridSizeDlg : public GameDialog {
 public:
  enum : int { kOk = 1 };

  GridSizeDlg(int& rows, int& cols);

 protected:
  void OnButton(int id) override;

 private:
  int& rows_;
  int& cols_;
  wxSlider* rowsSlider_;
  wxSlider* colsSlider_;
};
