/*
 * Builds a dialog that edits one letter table of a numbered section. It has a section choice
 * (named pools with a name field, or players 1-4 for strategies), one slider for each letter kind,
 * and Save and Done buttons. ShowTable records number_, reloads the name and reads the section's
 * values. SaveTable writes the name and the slider values under Section() in one change set.
 * Section() depends on number_, so ShowTable must run before any save.
 */
#include "boardgame/app/CfgPoolDlg.h"

#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <utility>
#include <vector>

#include "boardgame/app/DialogControls.h"
#include "gamewin/UserPrompts.h"

CfgPoolDlg::CfgPoolDlg(VLSettings settings, const wxString& title, std::string sectionStem,
                       int number, const IntKey& keyStem, Range range,
                       const std::optional<LetterTable>& defaults)
    : GameDialog(title, 600, 500),
      settings_(std::move(settings)),
      sectionStem_(std::move(sectionStem)),
      keyStem_(keyStem) {
  // Strategy sections get a fixed Player list and no name field, so nameText_ stays nullptr, which
  // later methods test to skip the name.
  if (IsPool()) {
    std::vector<std::string> pools = settings_.ReadChoosableNames(sectionStem_);
    // Appended after the named pools, so choosing it yields the next number: with three listed
    // pools it becomes section 4.
    pools.emplace_back("Create New");
    numberChoice_ = AddChoice(Flow(), "Pool:", pools);
    Flow().NewLine();
    nameText_ = AddText(Flow(), "Name:", "", kNameLimit);
  } else {
    numberChoice_ = AddChoice(Flow(), "Player:", {"1", "2", "3", "4"});
  }
  numberChoice_->Bind(wxEVT_CHOICE, &CfgPoolDlg::OnNumberChoice, this);
  // number is 1-based and the choice 0-based; a number past the list selects nothing, yet
  // ShowTable below still shows that section.
  SelectEntry(*numberChoice_, number - 1);
  Flow().NewLine();
  // Three to a row (the blank last, after Z), so that the dialog fits a
  // small screen.
  constexpr int kPerRow = 3;
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    // Without defaults every slider starts at 0; these are only fallbacks for keys the first
    // section lacks.
    const int value = defaults ? (*defaults)[letter] : 0;
    // Ends a row after every third letter (index 2 for C gives 2 % 3 == 2) and after the blank.
    const bool lastOfRow = letter % kPerRow == kPerRow - 1 || letter == kBlankIndex;
    const wxString label =
        letter == kBlankIndex ? wxString("Blank   ") : wxString::Format("Letter %c", 'A' + letter);
    sliders_[letter] = AddSlider(label, value, range.min, range.max, lastOfRow);
  }
  Flow().NewLine();
  AddButton(kSave, "Save Settings");
  Flow().Tab();
  AddButton(kDone, "Done", true);
  // Must follow the slider loop, because ShowTable reads SliderValues() as fallbacks.
  ShowTable(number);
  Flow().Fit();
  if (nameText_ != nullptr) nameText_->SetFocus();
}

void CfgPoolDlg::OnButton(int id) {
  // Only kSave writes; every id, Save included, then goes to GameDialog::OnButton.
  if (id == kSave) SaveTable();
  GameDialog::OnButton(id);
}

bool CfgPoolDlg::IsPool() const { return sectionStem_ != VLKeys::kStrategy; }

std::string CfgPoolDlg::Section() const { return SectionName(sectionStem_, number_); }

LetterTable CfgPoolDlg::SliderValues() const {
  LetterTable values{};
  for (int letter = 0; letter < kLetterKinds; ++letter)
    values[letter] = sliders_[letter]->GetValue();
  return values;
}

// Selection index 0 maps to section 1; unsaved values of the old section are not written.
void CfgPoolDlg::OnNumberChoice(wxCommandEvent&) { ShowTable(numberChoice_->GetSelection() + 1); }

void CfgPoolDlg::ShowTable(int number) {
  number_ = number;
  if (nameText_ != nullptr) {
    nameText_->ChangeValue(wxString::FromUTF8(settings_.ReadChoosableName(sectionStem_, number)));
  }
  // The current slider values are the fallbacks, so a key the new section lacks keeps the value
  // already shown.
  const LetterTable values = settings_.ReadLetters(Section(), keyStem_, SliderValues());
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    // Out-of-range stored values are clamped: with a 0-99 range a stored 120 shows as 99.
    SetSliderValue(*sliders_[letter], values[letter]);
  }
}

void CfgPoolDlg::SaveTable() {
  IniFile::Changes changes;
  // The name is cut to kNameLimit bytes, the same limit the field was created with.
  if (nameText_ != nullptr) VLSettings::AddName(changes, Section(), TextOf(*nameText_, kNameLimit));
  VLSettings::AddLetters(changes, Section(), keyStem_, SliderValues());
  CheckSettingsSaved(settings_.Ini().Write(changes), this);
}
