#pragma once

#include <wx/menu.h>

#include <string>

#include "gamewin/IniFile.h"

class Game;
class GameCanvas;
class GameFrame;

// The main frame's menu bar: File, the program's own menus, Options, Help.
// It carries the framework's commands and hands every command, the
// program's own included, to HandleCommand.
class GameMenu : public wxMenuBar {
 public:
  // The framework's command ids. The programs' own ids lie between 101 and
  // 138.
  enum : int {
    kQuit = 21723,
    kLoadGame = 21724,
    kSaveGame = 21725,
    kNewGame = 21726,
    kAbout = 21727,
    kHelpIndex = 21728,
    kSearchHelp = 21729,
    kUsingHelp = 21730,
    kConfigureColours = 21731,
  };

  // appName ("winvl") names the help book, title ("Velloria for Windows")
  // the About box; the colour dialog edits canvas's colours in ini.
  // extraMenus: how many top menus AddMenus appends. Not built yet: the
  // frame calls Build and attaches it.
  GameMenu(std::string appName, wxString title, wxString aboutText, IniFile ini, GameCanvas* canvas,
           int extraMenus);

  // Appends File, the program's menus, Options and Help, then shows the
  // state without a game.
  void Build();
  // The framework's commands; non-zero means quit the program. The
  // programs handle their own ids first and pass every other one here.
  virtual int HandleCommand(int id);

  // The current game (not owned) or nullptr; enables or disables the game
  // items to match.
  void SetGame(Game* game);
  Game* GetGame() const { return game_; }

  // Greys out or enables every top menu (while the computer moves).
  void EnableAll();
  void DisableAll();

  // The frame the menu bar is attached to, or nullptr.
  GameFrame* GetGameFrame() const;

  const std::string& GetAppName() const { return appName_; }
  const wxString& GetProgramTitle() const { return title_; }
  const IniFile& GetIniFile() const { return ini_; }
  GameCanvas* GetCanvas() const { return canvas_; }
  int GetTopMenuCount() const { return topMenuCount_; }

 protected:
  virtual wxMenu* MakeFileMenu();
  virtual wxMenu* MakeOptionsMenu();
  virtual wxMenu* MakeHelpMenu();
  // The program's own top menus; base: none.
  virtual void AddMenus();
  virtual void OnNewGame();
  virtual void OnLoadGame();
  virtual void OnSaveGame();
  // Non-zero quits the program; base: 1.
  virtual int OnQuit();
  // Enable or disable the items that need a game; base: nothing.
  virtual void EnableGameItems();
  virtual void DisableGameItems();

 private:
  void EnableTopMenus(bool enable);
  void ShowAbout();
  void AskHelpKeyword();
  void ConfigureColours();

  const std::string appName_;
  const wxString title_;
  const wxString aboutText_;
  IniFile ini_;
  GameCanvas* const canvas_;
  Game* game_ = nullptr;
  const int topMenuCount_;
};
