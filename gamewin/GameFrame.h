#pragma once

#include <wx/frame.h>

#include <iosfwd>
#include <memory>
#include <string>

#include "gamecore/Game.h"
#include "gamecore/LoadFailure.h"

class GameCanvas;
class GameMenu;
class GamePanel;

// The main window of both programs: the grid canvas, the side panel at the
// right edge, the menu bar and a one-field status line (a StatusLine: a
// notice that its width cuts shows whole as its tooltip). It owns the
// current game and runs the File menu's New, Load, Save and Quit. A
// program derives its frame from it, supplies the five factories, then
// calls CreateChildren once:
//   auto* frame = new KestrixFrame;  // GameFrame(title, 650, 600, "winkx", "*.grd")
//   frame->CreateChildren();
class GameFrame : public wxFrame {
 public:
  // appName ("winvl") names the icon files ("winvl_icn_32.png", found
  // like every program file: gamewin/ProgramFile.h); fileWildcard
  // ("*.gam") is the pattern of the file selectors. Not shown yet.
  GameFrame(const wxString& title, int width, int height, std::string appName,
            std::string fileWildcard);
  ~GameFrame() override;

  // Builds canvas, panel and menu bar through the factories, then shows the
  // frame with "Welcome!" in the status line.
  virtual void CreateChildren();
  // The File menu's commands. New and Load ask "Discard current game?"
  // while the game holds work that is not saved (Game::CanDiscard); the
  // current game stays until a new one exists (made, or loaded in full),
  // and they return true when it replaced the current one. A failed Load
  // says why in the program's words. Save adds the program's extension to
  // a name without one and asks before it replaces a file; a failed Save
  // is reported, and never leaves a half-written file. The game that is
  // new, loaded or saved counts as kept.
  virtual bool NewGame();
  virtual bool LoadGame();
  virtual void SaveGame();

  Game* GetGame() const { return game_.get(); }
  GameCanvas* GetCanvas() const { return canvas_; }
  GamePanel* GetPanel() const { return panel_; }
  GameMenu* GetGameMenu() const { return menuBar_; }
  const std::string& GetAppName() const { return appName_; }
  const std::string& GetFileWildcard() const { return fileWildcard_; }

  // Gives the keyboard to the canvas, so that typed letters reach the board
  // after a panel button, a menu command or the dialog it opened.
  void FocusCanvas();

  // Puts the panel at the right edge, a third of the width but at least its
  // least width and at most 250 or its longest line, and gives the canvas
  // the rest; runs on every size change.
  void LayoutChildren();
  // Shows panel in place of the current one (the board game's edit panel).
  void SwitchPanel(GamePanel* panel);
  // Builds menuBar, attaches it in place of the current one and gives it the
  // game. Safe inside the old bar's own command handler: the old bar lives
  // on until the next switch.
  void SwitchMenuBar(GameMenu* menuBar);

 protected:
  wxStatusBar* OnCreateStatusBar(int fields, long style, wxWindowID id,
                                 const wxString& name) override;

  // Writes or replays the game through its Save and Load; the board game
  // adds its header line. ReadGame returns why it failed, or None.
  virtual void WriteGame(std::ostream& out);
  virtual LoadFailure ReadGame(std::istream& in);
  // The message of a file that does not load; the framework's one text
  // unless the program words its own.
  virtual wxString LoadFailureText(LoadFailure failure) const;

  // A new game, asking the user whatever the program needs; nullptr when the
  // user gave up. The old game is still the current one meanwhile.
  virtual std::unique_ptr<Game> CreateGame() = 0;
  // An empty game for ReadGame after reading what WriteGame wrote before the
  // game's own records; nullptr when the file is not one of ours, with why
  // in failure (NotOurs unless set). The old game is still the current one
  // meanwhile; the new one is current while ReadGame runs.
  virtual std::unique_ptr<Game> CreateGameFromFile(std::istream& in, LoadFailure& failure) = 0;
  // The children, made as children of this frame: the panel at (x, 0), the
  // canvas at (0, 0), and a menu bar that is not built yet (the canvas
  // exists already, for the colour dialog).
  virtual GamePanel* CreatePanel(int x, int width, int height) = 0;
  virtual GameCanvas* CreateCanvas(int width, int height) = 0;
  virtual GameMenu* CreateMenuBar() = 0;

  // True when there is no game, the game may be dropped, or the user said
  // Yes to "Discard current game?".
  bool ConfirmDiscard();
  // True when nothing is at path, or the user said Yes to replacing it.
  bool ConfirmReplace(const wxString& path);

 private:
  // The game becomes the current one of frame, canvas and menu bar, which
  // let go of the previous one first; SetCurrentGame deletes it then,
  // ReplaceCurrentGame hands it back.
  void SetCurrentGame(std::unique_ptr<Game> game);
  std::unique_ptr<Game> ReplaceCurrentGame(std::unique_ptr<Game> game);
  void ShowGameOnCanvas();
  // The frame's least size: the panel's least size beside a small board.
  void KeepChildrenUsable();
  void SetFrameIcon();

  void OnMenuEvent(wxCommandEvent& event);
  void OnSizeEvent(wxSizeEvent& event);
  void OnCloseEvent(wxCloseEvent& event);
  void OnActivateEvent(wxActivateEvent& event);

  const std::string appName_;
  const std::string fileWildcard_;
  std::unique_ptr<Game> game_;
  GamePanel* panel_ = nullptr;
  GameCanvas* canvas_ = nullptr;
  GameMenu* menuBar_ = nullptr;
  std::unique_ptr<GameMenu> retiredMenuBar_;
};
