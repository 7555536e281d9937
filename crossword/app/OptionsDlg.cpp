/*
 * Shows the default grid size, symmetry and dictionary path from the ini file and saves them on
 * OK. Accept gathers the controls into a KestrixDefaults value and loads its dictionary through
 * LoadTheDictionary with the rebind callback before anything is written. A failed load returns
 * with the dialog still open. Browse only fills the path box, while Cancel and any other button
 * close through GameDialog::OnButton(0).
 */
#include "crossword/app/OptionsDlg.h"

#include <wx/filedlg.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <utility>

#include "crossword/app/KestrixDefaults.h"
#include "crossword/app/SymmetryDlg.h"
#include "gamewin/UserPrompts.h"

OptionsDlg::OptionsDlg(IniFile ini, DictionaryRebind rebind)
    : GameDialog("Default Options", 500, 500), ini_(std::move(ini)), rebind_(std::move(rebind)) {
  const KestrixDefaults defaults = KestrixDefaults::Read(ini_);
  // Both sliders span kMinGridSize to kMaxGridSize, the range a new grid is offered.
  rowsSlider_ = AddSlider("Rows", defaults.rows, kMinGridSize, kMaxGridSize, true);
  colsSlider_ = AddSlider("Cols", defaults.cols, kMinGridSize, kMaxGridSize, true);
  typeBox_ = MakeSymmetryBox(this, defaults.symmetry);
  Flow().Add(typeBox_);
  Flow().NewLine();
  dictionaryText_ = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(defaults.dictionary));
  dictionaryText_->SetMinSize(
      dictionaryText_->GetSizeFromTextSize(dictionaryText_->GetTextExtent(wxString('X', 30))));
  Flow().AddLabelled("Dictionary:", dictionaryText_);
  Flow().NewLine();
  AddButton(kOk, "OK", true);
  Flow().Tab();
  AddButton(kCancel, "Cancel");
  Flow().Tab();
  AddButton(kBrowse, "Browse");
  Flow().Fit();
}

void OptionsDlg::OnButton(int id) {
  switch (id) {
    case kBrowse:
      Browse();
      break;
    case kOk:
      Accept();
      break;
    default:
      // The base handler gets 0 whatever the button, which is how Cancel closes.
      GameDialog::OnButton(0);
      break;
  }
}

void OptionsDlg::Browse() {
  const wxString path =
      Prompts().SelectFile("Select Dictionary", "*.dic", wxFD_OPEN | wxFD_FILE_MUST_EXIST, this);
  // An empty result leaves the typed path as it was.
  if (!path.empty()) dictionaryText_->SetValue(path);
}

// The settings are written only once their dictionary loaded, so the file
// never names one that does not.
void OptionsDlg::Accept() {
  KestrixDefaults values;
  values.rows = rowsSlider_->GetValue();
  values.cols = colsSlider_->GetValue();
  values.symmetry = SelectedSymmetry(*typeBox_);
  values.dictionary = std::string(dictionaryText_->GetValue().utf8_str());
  if (!LoadTheDictionary(values.dictionary, this, rebind_)) return;
  // The dialog closes after this whatever Write returned; only a failed dictionary load keeps it
  // open.
  CheckSettingsSaved(values.Write(ini_), this);
  GameDialog::OnButton(0);
}
