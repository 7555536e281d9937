#pragma once

#include <string>

#include "gamecore/ConsultSearch.h"
#include "gamewin/GameDialog.h"
#include "gamewin/IniFile.h"

class wxRadioBox;
class wxSlider;
class wxTextCtrl;

// "Consult": a pattern search of TheDictionary with the settings of the
// last search (section "Consult" of the program's ini file). "OK" searches
// now, slice after slice under a "Searching" window whose Cancel stops it;
// "Background" a slice at a time on the cycle timer; either way the results
// open in a "Search Results" browser. Concept keys that filter less than
// they seem to ("ZZZZ unknown, none in common") are named before the
// search, which the user may then give up to mend them. Opening the dialog
// first finishes a pending background search.
class ConsultDlg : public GameDialog {
 public:
  explicit ConsultDlg(IniFile ini);

  enum : int { kCancel = 0, kOk = 1, kBackground = 2 };

 protected:
  void OnButton(int id) override;

 private:
  ConsultQuery ReadControls() const;
  // Keys the thesaurus does not know, or that leave no concept in common,
  // are named with a question whether to search all the same; false when
  // not (the keys' field then has the focus).
  bool ConfirmConceptKeys(const std::string& keys);
  // Creates the result file and runs or starts the search; false when the
  // file cannot be made (the dialog then stays open).
  bool StartSearch(bool background);

  IniFile ini_;
  wxRadioBox* typeBox_;
  wxTextCtrl* patternText_;
  wxTextCtrl* conceptText_;
  wxSlider* minLengthSlider_;
  wxSlider* maxLengthSlider_;
  wxSlider* minCountSlider_;
  wxSlider* maxCountSlider_;
};
