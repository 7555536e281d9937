/*
 * Builds the menu bar shared by both programs and routes its commands. HandleCommand maps each
 * fixed id to an action: the File commands go to the owning GameFrame, while the Options and Help
 * commands are handled here. Build must run once before the bar is attached; it appends File, the
 * derived menus, Options and Help in that order. SetGame tells the bar whether a game exists and
 * switches the derived menus' game items to match.
 */
#include "gamewin/GameMenu.h"

#include <wx/frame.h>

#include <utility>

#include "gamewin/ConfigureColoursDlg.h"
#include "gamewin/GameFrame.h"
#include "gamewin/HelpBook.h"
#include "gamewin/UserPrompts.h"

// topMenuCount_ is extraMenus plus File, Options and Help, so one extra menu gives 4 top menus for
// EnableTopMenus.
GameMenu::GameMenu(std::string appName, wxString title, wxString aboutText, IniFile ini,
                   GameCanvas* canvas, int extraMenus)
    : appName_(std::move(appName)),
      title_(std::move(title)),
      aboutText_(std::move(aboutText)),
      ini_(std::move(ini)),
      canvas_(canvas),
      topMenuCount_(extraMenus + 3) {
  // The help book for appName_ is opened as soon as the menu exists, before any help command can
  // run.
  OpenHelpBook(appName_);
}

void GameMenu::Build() {
  Append(MakeFileMenu(), "&File");
  AddMenus();
  Append(MakeOptionsMenu(), "&Options");
  Append(MakeHelpMenu(), "&Help");
  // No game is set when the bar is built, so the game items start disabled.
  DisableGameItems();
}

wxMenu* GameMenu::MakeFileMenu() {
  auto* menu = new wxMenu;
  menu->Append(kNewGame, "&New game", "Start a new game");
  menu->Append(kLoadGame, "&Load game", "Load a saved game");
  menu->Append(kSaveGame, "&Save game", "Save the current game");
  menu->AppendSeparator();
  menu->Append(kQuit, "&Quit", "Quit program");
  return menu;
}

wxMenu* GameMenu::MakeOptionsMenu() {
  auto* menu = new wxMenu;
  menu->Append(kConfigureColours, "&Configure Colours", "Change the colour of things");
  return menu;
}

wxMenu* GameMenu::MakeHelpMenu() {
  auto* menu = new wxMenu;
  menu->Append(kHelpIndex, "&Help Index", "View help table of contents");
  menu->Append(kSearchHelp, "&Search for Help On...", "Search help using a keyword");
  menu->Append(kUsingHelp, "&Using Help", "About the help system");
  menu->AppendSeparator();
  menu->Append(kAbout, "&About " + title_, "About " + title_);
  return menu;
}

void GameMenu::AddMenus() {}

// Returns 1 only for Quit, through OnQuit, and the frame then closes after ConfirmDiscard; every
// other id, unknown ones included, returns 0 after its action.
int GameMenu::HandleCommand(int id) {
  switch (id) {
    case kQuit:
      return OnQuit();
    case kLoadGame:
      OnLoadGame();
      break;
    case kSaveGame:
      OnSaveGame();
      break;
    case kNewGame:
      OnNewGame();
      break;
    case kAbout:
      ShowAbout();
      break;
    case kHelpIndex:
      ShowHelpContents();
      break;
    case kSearchHelp:
      AskHelpKeyword();
      break;
    case kUsingHelp:
      SearchHelp("Help");
      break;
    case kConfigureColours:
      ConfigureColours();
      break;
    default:
      break;
  }
  return 0;
}

void GameMenu::SetGame(Game* game) {
  game_ = game;
  if (game != nullptr) {
    EnableGameItems();
  } else {
    DisableGameItems();
  }
}

void GameMenu::EnableAll() { EnableTopMenus(true); }

void GameMenu::DisableAll() { EnableTopMenus(false); }

void GameMenu::EnableTopMenus(bool enable) {
  // Both counts bound the loop, so before Build nothing changes, and menus appended past
  // topMenuCount_ are left as they are.
  for (int pos = 0; pos < topMenuCount_ && pos < static_cast<int>(GetMenuCount()); ++pos) {
    EnableTop(pos, enable);
  }
}

void GameMenu::OnNewGame() {
  // GetGameFrame gives nullptr when the bar's frame is not a GameFrame, and the command then does
  // nothing.
  if (GameFrame* frame = GetGameFrame()) frame->NewGame();
}

void GameMenu::OnLoadGame() {
  if (GameFrame* frame = GetGameFrame()) frame->LoadGame();
}

void GameMenu::OnSaveGame() {
  if (GameFrame* frame = GetGameFrame()) frame->SaveGame();
}

int GameMenu::OnQuit() { return 1; }

void GameMenu::EnableGameItems() {}

void GameMenu::DisableGameItems() {}

GameFrame* GameMenu::GetGameFrame() const { return dynamic_cast<GameFrame*>(GetFrame()); }

void GameMenu::ShowAbout() {
  Prompts().Message(aboutText_, "About " + title_, wxOK | wxCENTRE, nullptr);
}

void GameMenu::AskHelpKeyword() {
  wxString keyword;
  // The keyword starts empty; the help is searched only when AskText reports that the user
  // confirmed.
  if (Prompts().AskText("Keyword", "Input Text", keyword, nullptr)) SearchHelp(keyword);
}

void GameMenu::ConfigureColours() {
  // Without a canvas there are no colour slots to edit; the modal dialog is destroyed once
  // ShowModal returns.
  if (canvas_ == nullptr) return;
  ConfigureColoursDlg dialog(*canvas_, ini_);
  dialog.ShowModal();
}
