/*
 * Builds a dialog that edits one player's autoplay strategy: a player choice, three check boxes
 * and nine sliders. Each slider is tied to a Strategy member through the member pointers in
 * kSliderRows. ShowStrategy reads the chosen player's Strategy into the controls. SaveStrategy
 * builds a Strategy from the controls and writes it under number_. With a game open, it then loads
 * that strategy into the game's player. The constructor creates every control before calling
 * ShowStrategy, which sets them all.
 */
#include "boardgame/app/CfgStrategyDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>

#include <algorithm>
#include <utility>

#include "boardgame/app/DialogControls.h"
#include "boardgame/rules/VLGame.h"
#include "gamewin/UserPrompts.h"

namespace {

// The slider rows: label (padded as shown), the field, its range.
struct SliderRow {
  const char* label;
  // A pointer to member, so one loop can read and write any of the nine int fields by row index.
  int Strategy::*field;
  int min;
  int max;
};
// sliders_[row] pairs with kSliderRows[row] in every loop, so the order here is the order of the
// rows, and the count must equal sliders_'s size.
constexpr std::array<SliderRow, 9> kSliderRows{{
    {"Minimum Allowed Score      ", &Strategy::minScore, 0, 99},
    {"Maximum Allowed Score      ", &Strategy::maxScore, 0, 99},
    {"Minimum Score to play Blank", &Strategy::blankThreshold, 0, 50},
    {"Minimum Allowed Length     ", &Strategy::minLength, 0, 16},
    {"Maximum Allowed Length     ", &Strategy::maxLength, 2, 21},
    {"Word Length Weight         ", &Strategy::lengthWeight, 0, 10},
    {"Maximum new Cross Words    ", &Strategy::maxKestrix, 0, 10},
    {"Dictionary Filter Factor   ", &Strategy::fudge, 0, 99},
    {"Anchor Filter Factor       ", &Strategy::anchorSkip, 0, 99},
}};

}  // namespace

CfgStrategyDlg::CfgStrategyDlg(VLSettings settings, VLGame* game, int player)
    : GameDialog("Adjust Strategy and Level", 500, 500),
      settings_(std::move(settings)),
      game_(game) {
  const int last = VLKeys::NumPlayers.maximum;
  // Turns the 0-based player into a 1-based number within the allowed players: with a maximum of
  // 4, player 7 gives 4 and player -1 gives 1.
  const int number = std::clamp(player, 0, last - 1) + 1;
  playerChoice_ = AddChoice(Flow(), "Player:", {"1", "2", "3", "4"});
  playerChoice_->Bind(wxEVT_CHOICE, &CfgStrategyDlg::OnPlayerChoice, this);
  SelectEntry(*playerChoice_, number - 1);
  Flow().NewLine();
  const Strategy defaults;
  adaptiveBox_ = AddCheckBox(Flow(), "Use Adaptive Strategy", defaults.adaptive);
  Flow().NewLine();
  // penaliseSquares is an int shown as a tick: any non-zero value ticks it, and saving writes back
  // 1 or 0.
  penaliseBox_ = AddCheckBox(Flow(), "Avoid opening up Hot Squares", defaults.penaliseSquares != 0);
  Flow().NewLine();
  weightsBox_ = AddCheckBox(Flow(), "Use Letter Weights", defaults.useLetterWeights);
  Flow().NewLine();
  Flow().NewLine();
  // Two to a row, so that the dialog fits a small screen.
  for (std::size_t row = 0; row < kSliderRows.size(); ++row) {
    const SliderRow& r = kSliderRows[row];
    // Two sliders a row; with nine rows the ninth (row 8) would sit alone, so the last row is
    // closed explicitly.
    const bool lastOfRow = row % 2 == 1 || row + 1 == kSliderRows.size();
    // Default values only until ShowStrategy below reads the saved strategy.
    sliders_[row] = AddSlider(r.label, defaults.*r.field, r.min, r.max, lastOfRow);
  }
  Flow().NewLine();
  AddButton(kSave, "Save Player");
  Flow().Tab();
  AddButton(kDone, "Done", true);
  ShowStrategy(number);
  Flow().Fit();
}

void CfgStrategyDlg::OnButton(int id) {
  if (id == kSave) SaveStrategy();
  GameDialog::OnButton(id);
}

void CfgStrategyDlg::OnPlayerChoice(wxCommandEvent&) {
  ShowStrategy(playerChoice_->GetSelection() + 1);
}

void CfgStrategyDlg::ShowStrategy(int number) {
  number_ = number;
  // Values outside a slider's range are clamped when shown, so a later save writes the clamped
  // value.
  const Strategy strategy = settings_.ReadStrategy(number);
  adaptiveBox_->SetValue(strategy.adaptive);
  penaliseBox_->SetValue(strategy.penaliseSquares != 0);
  weightsBox_->SetValue(strategy.useLetterWeights);
  for (std::size_t row = 0; row < kSliderRows.size(); ++row) {
    SetSliderValue(*sliders_[row], strategy.*kSliderRows[row].field);
  }
}

void CfgStrategyDlg::SaveStrategy() {
  // Starts from a default Strategy; only the members with a control here are then set from the
  // dialog.
  Strategy strategy;
  strategy.adaptive = adaptiveBox_->GetValue();
  strategy.penaliseSquares = penaliseBox_->GetValue() ? 1 : 0;
  strategy.useLetterWeights = weightsBox_->GetValue();
  for (std::size_t row = 0; row < kSliderRows.size(); ++row) {
    strategy.*kSliderRows[row].field = sliders_[row]->GetValue();
  }
  CheckSettingsSaved(settings_.WriteStrategy(number_, strategy), this);
  // number_ is 1-based and the game's players 0-based, hence number_ - 1; this load runs after the
  // write whatever its outcome.
  if (game_ != nullptr) settings_.LoadStrategy(*game_, number_ - 1);
}
