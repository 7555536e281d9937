/*
 * Shows one rule set at a time from the settings and writes it back on request. Choosing an entry
 * reloads every control through ShowRuleSet, and "Save this Game" gathers the controls into a
 * RuleSet written under the number shown. shown_ keeps what was last read, so a board or pool list
 * with no selection writes its old number back unchanged. Entry numbers map to section numbers by
 * adding one throughout.
 */
#include "boardgame/app/CfgGameDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <utility>
#include <vector>

#include "boardgame/app/DialogControls.h"
#include "gamewin/UserPrompts.h"

namespace {

// An entry of a list of numbered sections stands for section entry + 1;
// an entry beyond the list (none selected) keeps the number it had.
int NumberOf(const wxChoice& choice, int stored) {
  const int entry = choice.GetSelection();
  // With stored 4 and no selection this returns 4; selection 0 returns 1.
  return entry == wxNOT_FOUND ? stored : entry + 1;
}

}  // namespace

CfgGameDlg::CfgGameDlg(VLSettings settings, int game)
    : GameDialog("Configure Games", 500, 500), settings_(std::move(settings)) {
  // "Create New" follows the n named rule sets, so choosing it shows rule set n + 1.
  std::vector<std::string> ruleSets = settings_.ReadNames(VLKeys::kGame, kUnnamedRuleSet);
  ruleSets.emplace_back("Create New");
  gameChoice_ = AddChoice(Flow(), "Game:", ruleSets);
  gameChoice_->Bind(wxEVT_CHOICE, &CfgGameDlg::OnGameChoice, this);
  // Game 0 asks for entry -1, which leaves the list with no selection.
  SelectEntry(*gameChoice_, game - 1);
  Flow().NewLine();
  nameText_ = AddText(Flow(), "Name", kUnnamedRuleSet, kNameLimit);
  Flow().NewLine();
  boardChoice_ = AddChoice(Flow(), "Board", settings_.ReadChoosableNames(VLKeys::kBoard));
  Flow().NewLine();
  poolChoice_ = AddChoice(Flow(), "Pool", settings_.ReadChoosableNames(VLKeys::kPool));
  Flow().NewLine();
  newWordsBox_ = AddRadioBox(
      Flow(), "New Words:",
      {"must build on existing ones", "must build on same player's", "can be placed anywhere     "},
      Options::OnePerLine);
  Flow().Tab();
  multipliersBox_ =
      AddRadioBox(Flow(), "Word/Letter Multipliers:",
                  {"apply when first covered only       ", "apply on main move even when covered",
                   "apply continuously                  "},
                  Options::OnePerLine);
  Flow().NewLine();
  playFromBox_ = AddRadioBox(Flow(), "Play letters from:", {"Tile Rack", "Tile Pool", "Unlimited"},
                             Options::SideBySide);
  Flow().NewLine();
  rackTilesSlider_ = AddSlider("Number of Tiles in Draw ", 7, 5, 25, true);
  bonusTilesSlider_ = AddSlider("Number to Play for Bonus", 7, 5, 15, true);
  bonusSlider_ = AddSlider("Bonus Score             ", 50, 0, 99, true);
  pickTilesBox_ = AddCheckBox(Flow(), "Can choose Tiles to Draw", false);
  Flow().NewLine();
  AddButton(kSave, "Save this Game");
  Flow().Tab();
  AddButton(kDone, "Done", true);
  // Called once every control exists, since ShowRuleSet sets each of them.
  ShowRuleSet(game);
  Flow().Fit();
  WidenTo(*nameText_, 1, 2);
  WidenTo(*gameChoice_, 1, 2);
  nameText_->SetFocus();
}

void CfgGameDlg::OnButton(int id) {
  // The save happens before the base handler sees the id; any other id goes straight to the base.
  if (id == kSave) SaveRuleSet();
  GameDialog::OnButton(id);
}

// Same mapping as NumberOf, but after a choice event a selection always exists.
void CfgGameDlg::OnGameChoice(wxCommandEvent&) { ShowRuleSet(gameChoice_->GetSelection() + 1); }

void CfgGameDlg::ShowRuleSet(int game) {
  gameNumber_ = game;
  // Replacing shown_ here is what drops unsaved edits of the rule set shown before.
  shown_ = settings_.ReadRuleSet(game, kUnnamedRuleSet);
  nameText_->ChangeValue(wxString::FromUTF8(shown_.name));
  SelectEntry(*boardChoice_, shown_.board - 1);
  SelectEntry(*poolChoice_, shown_.pool - 1);
  // Radio positions are the enum values themselves; SaveRuleSet casts the positions back the same
  // way.
  SelectOption(*newWordsBox_, static_cast<int>(shown_.freeForm));
  SelectOption(*multipliersBox_, static_cast<int>(shown_.hotSquares));
  SelectOption(*playFromBox_, static_cast<int>(shown_.rackType));
  SetSliderValue(*rackTilesSlider_, shown_.rackTiles);
  SetSliderValue(*bonusTilesSlider_, shown_.bonusTiles);
  SetSliderValue(*bonusSlider_, shown_.bonus);
  pickTilesBox_->SetValue(shown_.pickTiles);
}

void CfgGameDlg::SaveRuleSet() {
  RuleSet rules;
  rules.name = TextOf(*nameText_, kNameLimit);
  rules.freeForm = static_cast<FreeFormRule>(newWordsBox_->GetSelection());
  rules.hotSquares = static_cast<HotSquaresRule>(multipliersBox_->GetSelection());
  rules.rackType = static_cast<RackType>(playFromBox_->GetSelection());
  rules.rackTiles = rackTilesSlider_->GetValue();
  rules.bonusTiles = bonusTilesSlider_->GetValue();
  rules.bonus = bonusSlider_->GetValue();
  // Unlike the radio boxes, board and pool fall back to shown_ when their list has no selection.
  rules.board = NumberOf(*boardChoice_, shown_.board);
  rules.pool = NumberOf(*poolChoice_, shown_.pool);
  rules.pickTiles = pickTilesBox_->GetValue();
  // Written under gameNumber_, so after "Create New" the rule set lands after the last one; the
  // write's result goes to CheckSettingsSaved with this dialog as parent.
  CheckSettingsSaved(settings_.WriteRuleSet(gameNumber_, rules), this);
}
