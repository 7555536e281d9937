#pragma once

#include "boardgame/app/VLSettings.h"
#include "gamewin/GameDialog.h"

class VLGame;
class wxCheckBox;
class wxRadioBox;
class wxTextCtrl;

// "Game Defaults": section [Misc]. "OK" loads the named dictionary into a
// new object: once it has loaded it replaces TheDictionary, the open game
// (if any) gets it and [Misc] is written; a dictionary that fails to load
// is reported, nothing is written, and the old one stays and so does the
// dialog. "Cancel" and the title bar write nothing.
class CfgMiscDlg : public GameDialog {
 public:
  enum : int { kCancel = 0, kOk = 1, kBrowse = 2 };

  // game: the open game, or nullptr; not owned.
  CfgMiscDlg(VLSettings settings, VLGame* game);

 protected:
  void OnButton(int id) override;

 private:
  MiscSettings ReadControls() const;
  // Writes [Misc] as the controls show it; a failed write is reported.
  void SaveDefaults(const MiscSettings& misc);
  void Browse();

  VLSettings settings_;
  VLGame* game_;
  wxRadioBox* playersBox_;
  wxCheckBox* hideRacksBox_;
  wxCheckBox* showRacksBox_;
  wxCheckBox* ownersBox_;
  wxTextCtrl* dictionaryText_;
};
