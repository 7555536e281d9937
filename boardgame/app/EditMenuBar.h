#pragma once

#include "gamewin/GameMenu.h"
#include "gamewin/ProgramWindow.h"

class VLFrame;

// The menu bar while a board layout is edited: File holds only "Save and
// Exit" and "Exit without Saving" (neither quits the program), then the
// framework's Options and Help.
class EditMenuBar : public ProgramWindow<GameMenu, VLFrame> {
 public:
  explicit EditMenuBar(GameCanvas* canvas);

 protected:
  wxMenu* MakeFileMenu() override;
  void OnSaveGame() override;
  int OnQuit() override;
};
