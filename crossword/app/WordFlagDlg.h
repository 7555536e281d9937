#pragma once

#include "crossword/app/LengthList.h"
#include "gamewin/GameDialog.h"

class CrossWord;
class wxCheckBox;
class wxTextCtrl;

// "Clue Settings" of the across and the down word that start at a square:
// dictionary bypass, the word lengths into which the entry is split,
// concept keys and an anagram. A group shows only for a direction in which
// a word starts there. Nothing reaches the grid before OK.
class WordFlagDlg : public GameDialog {
 public:
  enum : int { kCancel = 0, kOk = 1 };

  WordFlagDlg(CrossWord& grid, int row, int col);

 protected:
  void OnButton(int id) override;

 private:
  // The controls of one direction; all null when it is not shown.
  struct Group {
    wxCheckBox* bypass = nullptr;
    wxTextCtrl* lengths = nullptr;
    wxTextCtrl* conceptKeys = nullptr;
    wxTextCtrl* anagram = nullptr;
  };

  Group MakeGroup(ClueDirection direction);
  void Apply();
  void ApplyGroup(const Group& group, ClueDirection direction);

  int row_;
  int col_;
  Group across_;
  Group down_;
  CrossWord& grid_;
};
