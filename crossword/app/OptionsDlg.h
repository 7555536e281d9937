#pragma once

#include <memory>

#include "gamewin/GameDialog.h"
#include "gamewin/IniFile.h"

class Dictionary;
class wxRadioBox;
class wxTextCtrl;

// "Default Options": the size and symmetry of the next new grid and the
// dictionary path, from and to the ini file. OK loads the dictionary into a
// new object; when that fails the error is shown, nothing is written and
// the dialog stays open (the program's dictionary is untouched), else the
// settings are written, it closes and the owner takes the loaded
// dictionary:
//   OptionsDlg dialog(ini);
//   dialog.ShowModal();
//   if (auto loaded = dialog.TakeDictionary()) ...  // hand it to the program
class OptionsDlg : public GameDialog {
 public:
  enum : int { kCancel = 0, kOk = 1, kBrowse = 2 };

  explicit OptionsDlg(IniFile ini);
  ~OptionsDlg() override;

  // The dictionary that OK loaded, or nullptr.
  std::unique_ptr<Dictionary> TakeDictionary();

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
  std::unique_ptr<Dictionary> loaded_;
};
