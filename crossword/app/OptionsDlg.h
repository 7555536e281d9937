#pragma once

#include "gamewin/DictionarySwap.h"
#include "gamewin/GameDialog.h"
#include "gamewin/IniFile.h"

class wxRadioBox;
class wxTextCtrl;

// "Default Options": the size and symmetry of the next new grid and the
// dictionary path, from and to the ini file. OK loads the dictionary into a
// new object; when that fails the error is shown, nothing is written and
// the dialog stays open (the program's dictionary is untouched), else it
// becomes the program's one, rebind hands it to the open grid, the
// settings are written and the dialog closes.
class OptionsDlg : public GameDialog {
 public:
  enum : int { kCancel = 0, kOk = 1, kBrowse = 2 };

  OptionsDlg(IniFile ini, DictionaryRebind rebind);

 protected:
  void OnButton(int id) override;

 private:
  void Browse();
  void Accept();

  IniFile ini_;
  wxSlider* rowsSlider_;
  wxSlider* colsSlider_;
  wxRadioBox* typeBox_;
  wxTextCtrl* dictionaryText_;
  DictionaryRebind rebind_;
};
