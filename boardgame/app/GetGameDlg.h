#pragma once

#include "gamewin/GameDialog.h"

class VLSettings;
class wxCheckBox;
class wxChoice;
class wxRadioBox;

// "Choose Game": the rule set, the number of players and whether cheating
// is allowed for a new game. "OK" ends it with kOk and the answers ready;
// closing it from the title bar (or Escape) means no new game.
//   GetGameDlg dialog(settings, gameNumber, numPlayers);
//   if (dialog.ShowModal() == GetGameDlg::kOk) gameNumber = dialog.GameNumber();
class GetGameDlg : public GameDialog {
 public:
  enum : int { kOk = 0 };

  // game: the rule set to preselect (1-based; below 1 the first); players:
  // the count to preselect, kept to 1-4.
  GetGameDlg(const VLSettings& settings, int game, int players);

  // The chosen rule set: 0 when the file lists none.
  int GameNumber() const { return gameNumber_; }
  int NumPlayers() const { return numPlayers_; }
  bool AllowCheating() const { return allowCheating_; }

 protected:
  void OnButton(int id) override;

 private:
  wxChoice* gameChoice_;
  wxRadioBox* playersBox_;
  wxCheckBox* cheatingBox_;
  int gameNumber_ = 0;
  int numPlayers_ = 1;
  bool allowCheating_ = true;
};
