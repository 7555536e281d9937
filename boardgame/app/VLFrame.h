#pragma once

#include <memory>
#include <string>

#include "boardgame/app/WinVLGame.h"
#include "boardgame/rules/SavedGame.h"
#include "gamewin/ProgramWindow.h"

class GameMenu;
class VLCanvas;
class VLEditBoard;
class VLEditPanel;
class VLGamePanel;
class VLSettings;

// The main window of winvl32: creates games from the rule sets of
// "winvl.ini" (asking which one at New), saves and loads them with their
// header line ("3 2": rule set and players) and the rules they are played
// under, runs the panel's buttons and
// the computer's turns on the cycle timer, and switches into and out of
// layout editing.
class VLFrame : public ProgramFrame<WinVLGame> {
 public:
  enum class Mode { Play, EditLayout };

  VLFrame();
  ~VLFrame() override;

  void CreateChildren() override;
  // File, New: asks for the rule set, then starts the game; declining
  // "Discard current game?" or closing "Choose Game" leaves everything as
  // it was.
  bool NewGame() override;
  // File, Load; the panel and status line show whichever game is current
  // afterwards. When replayed words scored otherwise than saved, a box
  // says so over the loaded game, and under which rules it was replayed.
  bool LoadGame() override;

  // The panel's buttons (VLGamePanel's indexes).
  void OnButton(int index);
  // One move of the player to move when that player is the computer;
  // nothing while another move or command is under way.
  void ComputerTurn();

  // The turn changed: the move entry starts afresh, then RefreshPlayer.
  void ShowPlayer(bool showSteps);
  // Board view, panel lines and prompt brought up to date.
  void RefreshPlayer(bool showSteps);
  void ShowPrompt();
  // The red marks of a bad cross word's square, drawn and erased.
  void MarkMessageSquare(const OverrideQuestion& question);
  void UnmarkMessageSquare(const OverrideQuestion& question);
  // The count tiles a player under the PickTiles rule draws ("AB_"); ""
  // draws at random.
  std::string ChooseTiles(int count);

  // Reload player's strategy or letter weights from [Strategy<player+1>];
  // player < 0 is the player to move. Nothing without a game.
  void LoadStrategy(int player);
  void LoadLetterWeights(int player);

  // Layout editing. Each switch happens after the menu command that asked
  // for it has returned, so no menu bar is replaced inside its own handler.
  void EnterEditMode();
  void EnterGameMode();
  // A layout that cannot be written is reported ("Save failed") and the
  // editor stays with the edits.
  void SaveLayoutAndExit();
  Mode GetMode() const { return mode_; }

  bool IsBusy() const { return busy_; }
  bool AllowCheating() const { return allowCheating_; }
  int GameNumber() const { return gameNumber_; }
  VLCanvas& Canvas() const;
  VLGamePanel& GamePanelOf() const { return *gamePanel_; }

 protected:
  void WriteGame(std::ostream& out) override;
  // Replays the file that CreateGameFromFile began, with its pass count.
  LoadFailure ReadGame(std::istream& in) override;
  wxString LoadFailureText(LoadFailure failure) const override;
  std::unique_ptr<Game> CreateGame() override;
  std::unique_ptr<Game> CreateGameFromFile(std::istream& in, LoadFailure& failure) override;
  GamePanel* CreatePanel(int x, int width, int height) override;
  GameCanvas* CreateCanvas(int width, int height) override;
  GameMenu* CreateMenuBar() override;

 private:
  // Holds the frame busy for the span of a move or command: buttons and
  // timer ticks that arrive meanwhile (inside a message box, a dialog) do
  // nothing, the menus are greyed.
  class BusyHold {
   public:
    BusyHold(VLFrame& frame, bool busyCursor);
    ~BusyHold();
    BusyHold(const BusyHold&) = delete;
    BusyHold& operator=(const BusyHold&) = delete;

   private:
    VLFrame& frame_;
    bool busyCursor_;
  };

  // A game of these rules, its players' strategies from the settings.
  std::unique_ptr<WinVLGame> BuildGame(const VLSettings& settings, const GameRules& rules);
  void PressButton(WinVLGame& game, int index);
  void Done(WinVLGame& game);
  void SetMode(Mode mode, GameMenu* menuBar, GamePanel* panel);

  VLGamePanel* gamePanel_ = nullptr;
  VLEditPanel* editPanel_ = nullptr;
  std::unique_ptr<VLEditBoard> editBoard_;
  bool busy_ = false;
  Mode mode_ = Mode::Play;
  // The rule set of the current game; -1 while New asks for one.
  int gameNumber_ = 1;
  int numPlayers_ = 2;
  bool allowCheating_ = true;
  // What the file being loaded holds before its history.
  SavedGameStart fileStart_;
};
