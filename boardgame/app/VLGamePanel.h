#pragma once

#include "gamewin/GamePanel.h"
#include "gamewin/ProgramWindow.h"

class VLFrame;
class VLGame;

// The side panel while playing: eight buttons two to a row and six lines
// (round and move, tiles left, one line a player).
class VLGamePanel : public ProgramWindow<GamePanel, VLFrame> {
 public:
  enum : int { kPass, kDone, kAuto, kNext, kRun, kStop, kUndo, kRedo };

  VLGamePanel(wxFrame* frame, int x, int width, int height);

  // The lines of the game; empty lines without one.
  void ShowGameStatus(VLGame* game);
  // Empties the four player lines.
  void ClearPlayerFields();

 protected:
  void OnButton(int index) override;
};
