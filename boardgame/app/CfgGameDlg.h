#pragma once

#include "boardgame/app/VLSettings.h"
#include "gamewin/GameDialog.h"

class wxCheckBox;
class wxChoice;
class wxRadioBox;
class wxSlider;
class wxTextCtrl;

// "Configure Games": one rule set [Game<n>] at a time. "Save this Game"
// writes it and the dialog stays; choosing another rule set drops unsaved
// changes; "Create New" shows the defaults as the rule set after the last;
// "Done" (or the title bar) closes.
class CfgGameDlg : public GameDialog {
 public:
  enum : int { kDone = 0, kSave = 1 };

  // game: the rule set to show, 0 when no game is open (nothing selected).
  CfgGameDlg(VLSettings settings, int game);

  int RuleSetShown() const { return gameNumber_; }

 protected:
  void OnButton(int id) override;

 private:
  void OnGameChoice(wxCommandEvent& event);
  void ShowRuleSet(int game);
  void SaveRuleSet();

  VLSettings settings_;
  wxChoice* gameChoice_;
  wxTextCtrl* nameText_;
  wxChoice* boardChoice_;
  wxChoice* poolChoice_;
  wxRadioBox* newWordsBox_;
  wxRadioBox* multipliersBox_;
  wxRadioBox* playFromBox_;
  wxSlider* rackTilesSlider_;
  wxSlider* bonusTilesSlider_;
  wxSlider* bonusSlider_;
  wxCheckBox* pickTilesBox_;
  int gameNumber_ = 0;
  // What the file held when the rule set was shown: a board or pool number
  // that no entry stands for is saved as it was.
  RuleSet shown_;
};
