/*
 * Edits the defaults of [Misc]. The constructor fills each control from ReadMisc, and OnButton
 * decides by id whether to browse for a file, to load the named dictionary and then write and
 * close, or to close with kCancel. ReadControls turns the controls back into one MiscSettings, so
 * the dictionary loaded and the values written come from the same snapshot.
 */
#include "boardgame/app/CfgMiscDlg.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include <utility>

#include "boardgame/app/DialogControls.h"
#include "boardgame/rules/VLGame.h"
#include "dictionary/Dictionary.h"
#include "gamewin/DictionarySwap.h"
#include "gamewin/UserPrompts.h"

namespace {

// Paths may be long; the field keeps what a file system allows.
constexpr std::size_t kPathLimit = 4096;

}  // namespace

CfgMiscDlg::CfgMiscDlg(VLSettings settings, VLGame* game)
    : GameDialog("Game Defaults", 500, 500), settings_(std::move(settings)), game_(game) {
  const MiscSettings misc = settings_.ReadMisc();
  playersBox_ = AddRadioBox(Flow(), "Players", {"1", "2", "3", "4"}, Options::SideBySide);
  // Players 1 to 4 map to positions 0 to 3; ReadControls adds the one back.
  SelectOption(*playersBox_, misc.numPlayers - 1);
  Flow().NewLine();
  hideRacksBox_ = AddCheckBox(Flow(), "Hide Racks between Moves", misc.hideRacks);
  Flow().NewLine();
  showRacksBox_ = AddCheckBox(Flow(), "Show Auto-Player Racks", misc.showRacks);
  Flow().NewLine();
  ownersBox_ = AddCheckBox(Flow(), "Use Different Colours for Players", misc.showOwners);
  Flow().NewLine();
  dictionaryText_ = AddText(Flow(), "Dictionary", misc.dictionary, kPathLimit);
  Flow().NewLine();
  AddButton(kOk, "OK", true);
  Flow().Tab();
  AddButton(kBrowse, "Browse");
  Flow().Tab();
  AddButton(kCancel, "Cancel");
  Flow().Fit();
  WidenTo(*dictionaryText_, 9, 10);
  dictionaryText_->SetFocus();
}

void CfgMiscDlg::OnButton(int id) {
  switch (id) {
    case kBrowse:
      // Returns without ending the dialog, so the user can still press OK or Cancel.
      Browse();
      return;
    case kOk: {
      // Written only once the dictionary loaded, so that the file never
      // names one that fails at the next start.
      const MiscSettings misc = ReadControls();
      // Handed the newly loaded dictionary; without an open game it does nothing.
      const auto rebind = [this](Dictionary& fresh) {
        if (game_ != nullptr) game_->SetDictionary(fresh);
      };
      // On failure the dialog stays open with the user's edits, and [Misc] is left as it was.
      if (!LoadTheDictionary(misc.dictionary, this, rebind)) return;
      SaveDefaults(misc);
      EndDialogWith(kOk);
      return;
    }
    // Any id other than kOk and kBrowse, kCancel included, closes without writing.
    default:
      EndDialogWith(kCancel);
  }
}

MiscSettings CfgMiscDlg::ReadControls() const {
  MiscSettings misc;
  misc.numPlayers = playersBox_->GetSelection() + 1;
  misc.hideRacks = hideRacksBox_->GetValue();
  misc.showRacks = showRacksBox_->GetValue();
  misc.showOwners = ownersBox_->GetValue();
  misc.dictionary = TextOf(*dictionaryText_, kPathLimit);
  return misc;
}

void CfgMiscDlg::SaveDefaults(const MiscSettings& misc) {
  CheckSettingsSaved(settings_.WriteMisc(misc), this);
}

void CfgMiscDlg::Browse() {
  const wxString path =
      Prompts().SelectFile("Select Dictionary", "*.dic", wxFD_OPEN | wxFD_FILE_MUST_EXIST, this);
  // An empty path means the file dialog gave no file, so the typed text is kept.
  if (!path.empty()) dictionaryText_->ChangeValue(path);
}
