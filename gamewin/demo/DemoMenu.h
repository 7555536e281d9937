#pragma once

#include "gamewin/GameMenu.h"

// The demonstration's menu bar: the framework's menus around "&Tools" with
// the consult dialog.
class DemoMenu : public GameMenu {
 public:
  enum : int { kConsult = 110 };

  explicit DemoMenu(GameCanvas* canvas);

  int HandleCommand(int id) override;

 protected:
  void AddMenus() override;
};
