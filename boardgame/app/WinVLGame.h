#pragma once

#include <string>

#include "boardgame/rules/VLGame.h"

class VLFrame;

// The game of the main window: a VLGame whose notices reach the frame (the
// display), the user (the "Override" question) and the tile-picking
// dialog. It remembers the rule set it was built from and whether the
// player allowed cheating.
class WinVLGame : public VLGame {
 public:
  WinVLGame(VLFrame& frame, int gameNumber, bool allowCheating, const GameRules& rules,
            Dictionary& dictionary);

  int GameNumber() const { return gameNumber_; }
  bool AllowCheating() const { return allowCheating_; }

  void ShowPlayer(int player, int flag) override;
  // "ZZZ is not in the dictionary! - accept anyway?" with Yes, No, Cancel;
  // the square of a bad cross word is marked while it is asked.
  int ConfirmOverride(const OverrideQuestion& question) override;
  // The pool dialog in its tile-choosing form, asking for count tiles; a
  // refused answer is shown first. Each call starts from an empty answer.
  std::string PickTiles(int count, const std::string& message) override;

 private:
  VLFrame& frame_;
  int gameNumber_;
  bool allowCheating_;
};
