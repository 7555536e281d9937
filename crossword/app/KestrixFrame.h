#pragma once

#include <memory>

#include "crossword/model/CrossWord.h"
#include "gamecore/Direction.h"
#include "gamewin/ProgramWindow.h"

class Dictionary;
class KestrixCanvas;
class KestrixMenuBar;
class KestrixPanel;

// The crossword program's main window ("Kestrix for Windows"): new and
// loaded grids (*.grd), the lock state of the Grid menu, solving, the
// word-list panel and the commands of the Solver and Grid menus. Every
// grid starts unlocked with constraints off.
class KestrixFrame : public ProgramFrame<CrossWord> {
 public:
  KestrixFrame();

  KestrixCanvas* GetKestrixCanvas() const { return canvas_; }
  KestrixPanel* GetKestrixPanel() const { return panel_; }
  KestrixMenuBar* GetKestrixMenuBar() const { return menuBar_; }
  bool IsLocked() const;

  // The framework's New and Load; a new grid starts unlocked with
  // constraints off, and the panel and status line show the current grid.
  bool NewGame() override;
  bool LoadGame() override;
  // The size of a new grid: the ini's defaults, then "Grid Size". False
  // when the dialog was closed without OK.
  bool AskGridSize(int& rows, int& cols);
  // The panel, then the grid (over a cleared canvas when clearFirst).
  void RefreshGrid(bool clearFirst);
  // Propagates the constraints over the whole grid, placing forced letters.
  void Solve();
  void ToggleLock();
  // Counts and first matches of the cursor square when constraints are on
  // and it is empty, with "Valid choices: ..." in the status line; blank
  // otherwise. The status line also names the square where the Solve whose
  // results stand met a contradiction, and an anagram that this square's
  // computation, or that Solve, left out.
  void UpdatePanel();
  // Every word that fits the cursor square across or down, in a browser
  // window; the match file is gone once the window has read it.
  void ViewMatches(Direction direction);
  // The reflection of the open grid's block pattern; where it would lose
  // typed letters, it says how many and asks first.
  void Reflect(Reflection reflection);
  // "Grid Symmetry" for the open grid.
  void AskSymmetry();
  // "Default Options"; a dictionary it loaded becomes the program's one and
  // the open grid's.
  void ConfigureOptions();
  // Binds the open grid to the program's new dictionary, which it then
  // answers with (the old one still lives meanwhile).
  void UseDictionary(Dictionary& fresh);

 protected:
  std::unique_ptr<Game> CreateGame() override;
  std::unique_ptr<Game> CreateGameFromFile(std::istream& in, LoadFailure& failure) override;
  LoadFailure ReadGame(std::istream& in) override;
  wxString LoadFailureText(LoadFailure failure) const override;
  GamePanel* CreatePanel(int x, int width, int height) override;
  GameCanvas* CreateCanvas(int width, int height) override;
  GameMenu* CreateMenuBar() override;

 private:
  // After New or Load; newGrid when it replaced the grid. Returns newGrid.
  bool ShowCurrentGrid(bool newGrid);

  KestrixPanel* panel_ = nullptr;
  KestrixCanvas* canvas_ = nullptr;
  KestrixMenuBar* menuBar_ = nullptr;
};
