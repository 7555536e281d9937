#pragma once

#include "boardgame/app/VLSettings.h"
#include "gamewin/GameDialog.h"

class wxChoice;
class wxRadioBox;
class wxSlider;
class wxTextCtrl;

// "Board Settings": which layout [Board<b>] to edit, its name, size and
// first square. "OK" ends it with kOk and the answers ready; the title bar
// (or Escape) means no editing.
class CfgBoardDlg : public GameDialog {
 public:
  enum : int { kOk = 0 };

  explicit CfgBoardDlg(VLSettings settings);

  int BoardNumber() const { return boardNumber_; }
  // The first square is kept on the board.
  const BoardSettings& Settings() const { return chosen_; }

 protected:
  void OnButton(int id) override;

 private:
  void BoardCallback(wxCommandEvent& event);
  void LoadBoard(int board);
  void StoreValues();

  VLSettings settings_;
  wxChoice* boardChoice_;
  wxTextCtrl* nameText_;
  wxSlider* rowsSlider_;
  wxSlider* colsSlider_;
  wxSlider* firstRowSlider_;
  wxSlider* firstColSlider_;
  wxRadioBox* directionBox_;
  int boardNumber_ = 1;
  BoardSettings chosen_;
};
