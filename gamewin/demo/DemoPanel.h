#pragma once

#include "gamewin/GamePanel.h"
#include "gamewin/ProgramWindow.h"

class DemoFrame;
class DemoGame;

// The demonstration's side panel: "Clear" and "Sample" above four lines
// about the grid.
class DemoPanel : public ProgramWindow<GamePanel, DemoFrame> {
 public:
  enum : int { kClear = 0, kSample = 1 };

  DemoPanel(wxFrame* frame, int x, int width, int height);

  // Size, letter count and cursor of the game; blank lines without one.
  void ShowGame(const DemoGame* game);

 protected:
  void OnButton(int index) override;
};
