/*
 * Adds a Tools menu with Consult to the framework menus and handles that command by showing the
 * consult dialog modally; every other id goes to GameMenu.
 */
#include "gamewin/demo/DemoMenu.h"

#include "gamewin/ConsultDlg.h"
#include "gamewin/demo/DemoFrame.h"

DemoMenu::DemoMenu(GameCanvas* canvas)
    : GameMenu(kDemoAppName, kDemoTitle, wxString(kDemoTitle) + " v1.0", IniFile(kDemoIniFile),
               canvas, 1) {}

void DemoMenu::AddMenus() {
  auto* tools = new wxMenu;
  tools->Append(kConsult, "&Consult", "Dictionary consultations");
  Append(tools, "&Tools");
}

int DemoMenu::HandleCommand(int id) {
  if (id != kConsult) return GameMenu::HandleCommand(id);
  ConsultDlg dialog(GetIniFile());
  dialog.ShowModal();
  return 0;
}
