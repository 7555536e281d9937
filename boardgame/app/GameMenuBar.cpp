/*
 * Builds the in-game menu bar and routes its commands. HandleCommand maps each board-game id to a
 * handler and passes any other id to GameMenu. Each settings handler makes its own VLSettings and
 * opens a modal dialog. Some then push the saved values into the running game or the canvas.
 * RuleSetNumber and PlayerToMove give the current game's context and fall back to 0 when there is
 * no game.
 */
#include "boardgame/app/GameMenuBar.h"

#include "boardgame/app/CfgGameDlg.h"
#include "boardgame/app/CfgMiscDlg.h"
#include "boardgame/app/CfgPoolDlg.h"
#include "boardgame/app/CfgStrategyDlg.h"
#include "boardgame/app/ShowPoolDlg.h"
#include "boardgame/app/VLCanvas.h"
#include "boardgame/app/VLFrame.h"
#include "boardgame/app/VLProgram.h"
#include "boardgame/app/VLSettings.h"
#include "boardgame/rules/DefaultRules.h"
#include "gamewin/ConsultDlg.h"

GameMenuBar::GameMenuBar(GameCanvas* canvas)
    : ProgramWindow(kVLAppName, kVLTitle, kVLAboutText, IniFile(kVLIniFile), canvas, 1) {}

void GameMenuBar::AddMenus() {
  auto* tools = new wxMenu;
  tools->Append(kShowPool, "&Show Pool", "Show current pool contents");
  tools->Append(kConsult, "&Consult", "Dictionary consultations");
  Append(tools, "&Tools");
}

wxMenu* GameMenuBar::MakeOptionsMenu() {
  // Extends the base Options menu, so the framework's entries come first and these follow.
  wxMenu* menu = GameMenu::MakeOptionsMenu();
  menu->Append(kGameDefaults, "&Game Defaults", "Dictionary, tile display options, etc");
  menu->Append(kBoardLayouts, "&Board Layouts", "Configure board size and layout");
  menu->Append(kPoolCounts, "&Letter Pool Counts", "Set number of letters in pool");
  menu->Append(kPoolScores, "&Letter Pool Scores", "Set letter scores");
  menu->Append(kLetterWeights, "&Letter Pool Weights", "Set autoplay letter weights");
  menu->Append(kAutoPlayerLevels, "&Auto Player Levels",
               "Change other autoplay move selection controls");
  menu->Append(kGames, "&Games", "Change the game rule sets");
  return menu;
}

int GameMenuBar::RuleSetNumber() const {
  const WinVLGame* game = CurrentGame();
  // 0 stands for no game; handlers pass it on as the rule set unchanged.
  return game != nullptr ? game->GameNumber() : 0;
}

int GameMenuBar::PlayerToMove() const {
  const WinVLGame* game = CurrentGame();
  return game != nullptr ? game->CurrentPlayer() : 0;
}

int GameMenuBar::HandleCommand(int id) {
  switch (id) {
    case kShowPool:
      OnShowPool();
      return 0;
    case kConsult:
      OnConsult();
      return 0;
    case kGameDefaults:
      OnGameDefaults();
      return 0;
    case kBoardLayouts:
      // Layout editing is not a dialog: the frame's edit mode takes over from here.
      Frame().EnterEditMode();
      return 0;
    case kPoolCounts:
      OnPoolCounts(RuleSetNumber());
      return 0;
    case kPoolScores:
      OnPoolScores(RuleSetNumber());
      return 0;
    case kLetterWeights:
      OnLetterWeights(RuleSetNumber());
      return 0;
    case kAutoPlayerLevels:
      OnAutoPlayerLevels();
      return 0;
    case kGames:
      OnGames(RuleSetNumber());
      return 0;
    default:
      return GameMenu::HandleCommand(id);
  }
}

void GameMenuBar::OnConsult() {
  const WinVLGame* game = CurrentGame();
  // Consult is refused only for a game that forbids cheating; with no game it always opens.
  if (game != nullptr && !game->AllowCheating()) return;
  ConsultDlg dialog(GetIniFile());
  dialog.ShowModal();
}

void GameMenuBar::OnShowPool() {
  const WinVLGame* game = CurrentGame();
  // Without a game there is no pool to show, so nothing opens.
  if (game == nullptr) return;
  ShowPoolDlg dialog(game->GetPool(), ShowPoolDlg::Form::Contents);
  dialog.ShowModal();
}

void GameMenuBar::OnGameDefaults() {
  const VLSettings settings;
  {
    CfgMiscDlg dialog(settings, CurrentGame());
    dialog.ShowModal();
  }
  Frame().Canvas().SetShowOwners(settings.ReadMisc().showOwners);
}

void GameMenuBar::OnPoolCounts(int ruleSet) {
  const VLSettings settings;
  // Starts on the pool that the current rule set names; with no game, rule set 0's section is
  // read.
  const int pool = settings.Read(SectionName(VLKeys::kGame, ruleSet), VLKeys::PoolNumber);
  CfgPoolDlg dialog(settings, "Configure Pool Size", VLKeys::kPool, pool, VLKeys::Number, {0, 99},
                    DefaultLetterCounts);
  dialog.ShowModal();
}

void GameMenuBar::OnPoolScores(int ruleSet) {
  const VLSettings settings;
  const int pool = settings.Read(SectionName(VLKeys::kGame, ruleSet), VLKeys::PoolNumber);
  // The same pool lookup as OnPoolCounts, but it edits the Score key within 0-50.
  CfgPoolDlg dialog(settings, "Configure Letter Scores", VLKeys::kPool, pool, VLKeys::Score,
                    {0, 50}, DefaultLetterScores);
  dialog.ShowModal();
}

void GameMenuBar::OnLetterWeights(int ruleSet) {
  const VLSettings settings;
  {
    // Weights live in strategy sections; ReadWeightsStrategy picks which one for this rule set and
    // player, and std::nullopt starts the sliders at 0.
    CfgPoolDlg dialog(settings, "Configure Letter Weights", VLKeys::kStrategy,
                      settings.ReadWeightsStrategy(ruleSet, PlayerToMove()), VLKeys::Weight,
                      {-10, 10}, std::nullopt);
    dialog.ShowModal();
  }
  // The dialog may have saved any strategy section, so every player's weights are reloaded into
  // the open game.
  if (WinVLGame* game = CurrentGame()) {
    for (int i = 0; i < game->NumPlayers(); ++i) settings.LoadLetterWeights(*game, i);
  }
}

void GameMenuBar::OnAutoPlayerLevels() {
  // The dialog itself loads a saved strategy into the open game, so nothing is reloaded here.
  CfgStrategyDlg dialog(VLSettings(), CurrentGame(), PlayerToMove());
  dialog.ShowModal();
}

void GameMenuBar::OnGames(int ruleSet) {
  CfgGameDlg dialog(VLSettings(), ruleSet);
  dialog.ShowModal();
}
