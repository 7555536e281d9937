#pragma once

#include "crossword/model/LengthList.h"
#include "gamewin/GameDialog.h"

class CrossWord;
class wxCheckBox;
class wxTextCtrl;

// "Clue Settings" of the across and the down word that start at a square:
// dictionary bypass, the word lengths into which the entry is split,
// concept keys and an anagram. A group shows only for a direction in which
// a word starts there. Nothing reaches the grid before OK, and OK with a
// box as it opened leaves each square's bypass as it was.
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
    bool bypassShown = false;  // the box as it opened
    wxTextCtrl* lengths = nullptr;
    wxTextCtrl* conceptKeys = nullptr;
    wxTextCtrl* anagram = nullptr;
  };

  Group MakeGroup(Direction direction);
  void Apply();
  void ApplyGroup(const Group& group, Direction direction);

  int row_;
  int col_;
  Group across_;
  Group down_;
  CrossWord& grid_;
};
