#pragma once

#include "boardgame/app/VLEditBoard.h"
#include "boardgame/app/VLSettings.h"
#include "gamewin/GameDialog.h"

class wxChoice;
class wxRadioBox;
class wxSlider;
class wxTextCtrl;

// "Board Settings": which layout [Board<b>] to edit, its name, size and
// first square, and for "Create New" what the new layout starts from. The
// built-in layout is listed as "Standard" while layout 1 has no name, so a
// new layout never takes the number every rule set uses by default. "OK"
// ends it with kOk and the answers ready; the title bar (or Escape) means
// no editing.
class CfgBoardDlg : public GameDialog {
 public:
  enum : int { kOk = 0 };

  explicit CfgBoardDlg(VLSettings settings);

  int BoardNumber() const { return boardNumber_; }
  // The first square is kept on the board.
  const BoardSettings& Settings() const { return chosen_; }
  // A listed layout's missing rows read as games read them; a new one
  // starts as the user chose.
  LayoutStart StartFrom() const { return start_; }

 protected:
  void OnButton(int id) override;

 private:
  void BoardCallback(wxCommandEvent& event);
  void LoadBoard(int board);
  void StoreValues();
  bool CreatingNew() const;

  VLSettings settings_;
  wxChoice* boardChoice_;
  wxTextCtrl* nameText_;
  wxSlider* rowsSlider_;
  wxSlider* colsSlider_;
  wxSlider* firstRowSlider_;
  wxSlider* firstColSlider_;
  wxRadioBox* directionBox_;
  wxRadioBox* startBox_;
  int boardNumber_ = 1;
  BoardSettings chosen_;
  LayoutStart start_ = LayoutStart::Standard;
};
