/*
 * Collects the rule set, player count and cheating flag for a new game. OnButton copies them out
 * of the controls, so the getters hold answers only after a button ends the dialog.
 */
#include "boardgame/app/GetGameDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>

#include <algorithm>

#include "boardgame/app/DialogControls.h"
#include "boardgame/app/VLSettings.h"

GetGameDlg::GetGameDlg(const VLSettings& settings, int game, int players)
    : GameDialog("Choose Game", 500, 500) {
  gameChoice_ = AddChoice(Flow(), "Game:", settings.ReadNames(VLKeys::kGame, kUnnamedRuleSet));
  // Turns the 1-based game into a 0-based entry: 0 or below picks the first, and a game past the
  // list selects nothing.
  SelectEntry(*gameChoice_, std::max(game, 1) - 1);
  Flow().NewLine();
  playersBox_ = AddRadioBox(Flow(), "Players", {"1", "2", "3", "4"}, Options::SideBySide);
  // Clamped, then made 0-based: with the 1-4 range, 6 players becomes 4 and option index 3.
  SelectOption(*playersBox_,
               std::clamp(players, VLKeys::NumPlayers.minimum, VLKeys::NumPlayers.maximum) - 1);
  Flow().NewLine();
  cheatingBox_ = AddCheckBox(Flow(), "Allow Cheating", true);
  Flow().NewLine();
  AddButton(kOk, "OK", true);
  Flow().Fit();
}

void GetGameDlg::OnButton(int id) {
  // A choice without a selection gives -1: rule set 0.
  gameNumber_ = std::max(gameChoice_->GetSelection(), -1) + 1;
  // SelectOption always leaves an option selected, so this gives 1-4.
  numPlayers_ = playersBox_->GetSelection() + 1;
  allowCheating_ = cheatingBox_->GetValue();
  GameDialog::OnButton(id);
}
