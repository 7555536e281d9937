/*
 * Gives the layout editor a File menu with two items; both hand control back to the frame, and one
 * saves the layout first.
 */
#include "boardgame/app/EditMenuBar.h"

#include "boardgame/app/VLFrame.h"
#include "boardgame/app/VLProgram.h"
#include "boardgame/app/VLSettings.h"

EditMenuBar::EditMenuBar(GameCanvas* canvas)
    : ProgramWindow(kVLAppName, kVLTitle, kVLAboutText, IniFile(kVLIniFile), canvas, 0) {}

wxMenu* EditMenuBar::MakeFileMenu() {
  auto* menu = new wxMenu;
  menu->Append(kSaveGame, "&Save and Exit", "Save board and return to game");
  menu->Append(kQuit, "&Exit without Saving", "Return to game, discarding changes");
  return menu;
}

void EditMenuBar::OnSaveGame() { Frame().SaveLayoutAndExit(); }

// Leaves edit mode without saving the layout; 0 is returned to the base class's quit handling.
int EditMenuBar::OnQuit() {
  Frame().EnterGameMode();
  return 0;
}
