/*
 * Builds the Solver and Grid menus, greys items out according to whether a grid is open and
 * locked, and routes menu commands. HandleCommand passes ids outside the program's own set to
 * GameMenu. It runs Configure Options, Consult and the lock toggle directly, and hands every other
 * own id to RunGridCommand only when a grid is open. It then always refreshes the frame over a
 * cleared canvas. kLockedItems and kGridItems drive the enabling, and kToggleAutomove, kConsult
 * and kConfigureOptions are in neither list, so they stay enabled without a grid.
 */
#include "crossword/app/KestrixMenuBar.h"

#include "crossword/app/KestrixDefaults.h"
#include "crossword/app/KestrixFrame.h"
#include "crossword/model/CrossWord.h"
#include "gamewin/ConsultDlg.h"

namespace {

// The items that a lock greys out.
constexpr int kLockedItems[] = {KestrixMenuBar::kFlipGrid, KestrixMenuBar::kReflectHorizontally,
                                KestrixMenuBar::kReflectVertically, KestrixMenuBar::kSetSymmetry};
// The items that need a grid, besides those.
constexpr int kGridItems[] = {
    KestrixMenuBar::kToggleLock,         KestrixMenuBar::kToggleConstraints,
    KestrixMenuBar::kComputeConstraints, KestrixMenuBar::kDiscardConstraints,
    KestrixMenuBar::kViewAcross,         KestrixMenuBar::kViewDown};

// The ids this menu bar handles itself; any other id goes to GameMenu::HandleCommand.
bool IsOwnCommand(int id) {
  switch (id) {
    case KestrixMenuBar::kConfigureOptions:
    case KestrixMenuBar::kConsult:
    case KestrixMenuBar::kFlipGrid:
    case KestrixMenuBar::kReflectHorizontally:
    case KestrixMenuBar::kReflectVertically:
    case KestrixMenuBar::kComputeConstraints:
    case KestrixMenuBar::kDiscardConstraints:
    case KestrixMenuBar::kToggleConstraints:
    case KestrixMenuBar::kViewAcross:
    case KestrixMenuBar::kViewDown:
    case KestrixMenuBar::kToggleLock:
    case KestrixMenuBar::kToggleAutomove:
    case KestrixMenuBar::kSetSymmetry:
      return true;
    default:
      return false;
  }
}

}  // namespace

KestrixMenuBar::KestrixMenuBar(GameCanvas* canvas)
    : ProgramWindow(kKestrixAppName, kKestrixTitle, KestrixAboutText(), IniFile(kKestrixIniFile),
                    canvas, 2) {}

wxMenu* KestrixMenuBar::MakeOptionsMenu() {
  // The framework's Options menu, with one item added at its end.
  wxMenu* menu = GameMenu::MakeOptionsMenu();
  menu->Append(kConfigureOptions, "&Configure Options", "Set the default options");
  return menu;
}

void KestrixMenuBar::AddMenus() {
  solverMenu_ = new wxMenu;
  solverMenu_->Append(kToggleConstraints, "&Enable Constraints",
                      "Compute square constraints each time cursor moves");
  solverMenu_->AppendSeparator();
  solverMenu_->Append(kComputeConstraints, "&Compute Constraints", "Try to solve crossword");
  solverMenu_->Append(kDiscardConstraints, "Discard Constraints",
                      "Discard current (partial) solution");
  solverMenu_->AppendSeparator();
  solverMenu_->Append(kViewAcross, "View &Across",
                      "Show all legitimate horizontal words for this square");
  solverMenu_->Append(kViewDown, "&View Down",
                      "Show all legitimate vertical words for this square");
  solverMenu_->Append(kConsult, "&Consult", "Consult dictionary");
  Append(solverMenu_, "&Solver");

  gridMenu_ = new wxMenu;
  gridMenu_->Append(kFlipGrid, "&Flip Grid", "Exchange top left with top right");
  gridMenu_->Append(kReflectHorizontally, "Reflect &Horizontally",
                    "Reflect top half to bottom half (inverted)");
  gridMenu_->Append(kReflectVertically, "Reflect &Vertically", "Copy left half to right half");
  gridMenu_->Append(kSetSymmetry, "Set Grid Symmetry", "Set the grid symmetry type");
  gridMenu_->Append(kToggleLock, "Lock Grid", "Toggle flip/reflect menu options on/off");
  gridMenu_->Append(kToggleAutomove, "Disable Automove", "Toggle automoving on/off");
  Append(gridMenu_, "&Grid");
}

// The solver items are enabled whatever the lock state; only the four grid-changing items follow
// the lock.
void KestrixMenuBar::EnableGameItems() {
  // A locked grid given back (a failed Load keeps the open one) keeps its
  // lock items.
  if (const CrossWord* grid = CurrentGame(); grid != nullptr && grid->IsLocked()) {
    LockGridItems();
  } else {
    UnlockGridItems();
  }
  EnableSolverItems(true);
}

void KestrixMenuBar::DisableGameItems() {
  // LockGridItems also relabels the lock item "Unlock Grid" while no grid is open.
  LockGridItems();
  EnableSolverItems(false);
}

void KestrixMenuBar::EnableSolverItems(bool enable) {
  for (const int id : kGridItems) Enable(id, enable);
}

void KestrixMenuBar::EnableGridItems(bool enable) {
  for (const int id : kLockedItems) Enable(id, enable);
}

void KestrixMenuBar::LockGridItems() {
  EnableGridItems(false);
  // The label names what the item will do next: a locked grid offers "Unlock Grid".
  SetLabel(kToggleLock, "Unlock Grid");
}

void KestrixMenuBar::UnlockGridItems() {
  EnableGridItems(true);
  SetLabel(kToggleLock, "Lock Grid");
}

void KestrixMenuBar::SetConstraintsLabel(bool on) {
  SetLabel(kToggleConstraints, on ? "&Disable Constraints" : "&Enable Constraints");
}

int KestrixMenuBar::HandleCommand(int id) {
  if (!IsOwnCommand(id)) return GameMenu::HandleCommand(id);
  switch (id) {
    case kConfigureOptions:
      Frame().ConfigureOptions();
      break;
    case kConsult: {
      ConsultDlg dialog(GetIniFile());
      dialog.ShowModal();
      break;
    }
    case kToggleLock:
      Frame().ToggleLock();
      break;
    default:
      // Without an open grid, these commands do nothing but the refresh below.
      if (CrossWord* grid = CurrentGame()) RunGridCommand(id, *grid);
      break;
  }
  // Every own command, Consult and Configure Options included, ends with a full redraw over a
  // cleared canvas; returning 0 ends the command's handling here.
  Frame().RefreshGrid(true);
  return 0;
}

void KestrixMenuBar::RunGridCommand(int id, CrossWord& grid) {
  switch (id) {
    case kFlipGrid:
      grid.Flip();
      break;
    case kReflectHorizontally:
      // Reflections go through the frame, which may ask before letters are lost.
      Frame().Reflect(Reflection::Horizontally);
      break;
    case kReflectVertically:
      Frame().Reflect(Reflection::Vertically);
      break;
    case kComputeConstraints:
      Frame().Solve();
      break;
    case kDiscardConstraints:
      grid.ResetConstraints(true, false);
      break;
    case kToggleConstraints: {
      // The label is set to the new state first, and it names the next action: turning constraints
      // on shows "&Disable Constraints".
      const bool on = !grid.ConstraintsEnabled();
      SetConstraintsLabel(on);
      grid.SetConstraintsEnabled(on);
      break;
    }
    case kViewAcross:
      Frame().ViewMatches(Direction::Across);
      break;
    case kViewDown:
      Frame().ViewMatches(Direction::Down);
      break;
    case kToggleAutomove:
      grid.Cursor().ToggleAutomove();
      break;
    case kSetSymmetry:
      Frame().AskSymmetry();
      break;
    default:
      break;
  }
}
