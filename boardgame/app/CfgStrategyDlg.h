#pragma once

#include <array>

#include "boardgame/app/VLSettings.h"
#include "gamewin/GameDialog.h"

class VLGame;
class wxCheckBox;
class wxChoice;
class wxSlider;

// "Adjust Strategy and Level": the strategy [Strategy<k>] of player k
// (1-4). "Save Player" writes it and hands it at once to player k of the
// open game, when it has one; choosing another player drops unsaved
// changes. Letter weights are the weights dialog's.
class CfgStrategyDlg : public GameDialog {
 public:
  enum : int { kDone = 0, kSave = 1 };

  // game: the open game, or nullptr; player: the 0-based player to show
  // (the player to move, 0 without a game).
  CfgStrategyDlg(VLSettings settings, VLGame* game, int player);

  int StrategyShown() const { return number_; }

 protected:
  void OnButton(int id) override;

 private:
  void OnPlayerChoice(wxCommandEvent& event);
  void ShowStrategy(int number);
  void SaveStrategy();

  VLSettings settings_;
  VLGame* game_;
  wxChoice* playerChoice_;
  wxCheckBox* adaptiveBox_;
  wxCheckBox* penaliseBox_;
  wxCheckBox* weightsBox_;
  // In the order of the dialog's rows, as the strategy fields they show.
  std::array<wxSlider*, 9> sliders_{};
  int number_ = 1;
};
