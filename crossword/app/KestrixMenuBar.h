#pragma once

#include "gamewin/GameMenu.h"
#include "gamewin/ProgramWindow.h"

class CrossWord;
class KestrixFrame;

// The crossword's menu bar: File, Solver, Grid, Options (with "Configure
// Options"), Help. The Solver and Grid items that need a grid are greyed
// out without one; locking greys out Flip, the Reflects and Set Grid
// Symmetry, and so does a locked grid whenever it becomes the menu's.
class KestrixMenuBar : public ProgramWindow<GameMenu, KestrixFrame> {
 public:
  enum : int {
    kConfigureOptions = 101,
    kConsult = 110,
    kFlipGrid = 119,
    kReflectHorizontally = 120,
    kReflectVertically = 121,
    kComputeConstraints = 122,
    kDiscardConstraints = 123,
    kToggleConstraints = 124,
    kViewAcross = 126,
    kViewDown = 127,
    kToggleLock = 135,
    kToggleAutomove = 136,
    kSetSymmetry = 137,
  };

  explicit KestrixMenuBar(GameCanvas* canvas);

  // The program's own commands, then a refresh of the frame; every other id
  // goes to the framework.
  int HandleCommand(int id) override;

  void LockGridItems();
  void UnlockGridItems();
  // "&Disable Constraints" while on, "&Enable Constraints" while off.
  void SetConstraintsLabel(bool on);

 protected:
  wxMenu* MakeOptionsMenu() override;
  void AddMenus() override;
  void EnableGameItems() override;
  void DisableGameItems() override;

 private:
  void RunGridCommand(int id, CrossWord& grid);
  void EnableGridItems(bool enable);
  void EnableSolverItems(bool enable);

  wxMenu* solverMenu_ = nullptr;
  wxMenu* gridMenu_ = nullptr;
};
