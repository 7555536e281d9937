#pragma once

#include "gamewin/GameMenu.h"
#include "gamewin/ProgramWindow.h"

class VLFrame;

// The menu bar while playing: File, Tools (Show Pool, Consult), Options
// (colours, then the board game's settings dialogs and layout editing) and
// Help.
class GameMenuBar : public ProgramWindow<GameMenu, VLFrame> {
 public:
  enum : int {
    kBoardLayouts = 106,
    kGames = 108,
    kConsult = 110,
    kAutoPlayerLevels = 114,
    kPoolCounts = 115,
    kPoolScores = 116,
    kLetterWeights = 117,
    kShowPool = 135,
    kGameDefaults = 138,
  };

  explicit GameMenuBar(GameCanvas* canvas);

  int HandleCommand(int id) override;

 protected:
  wxMenu* MakeOptionsMenu() override;
  void AddMenus() override;

 private:
  // The rule set of the current game, 0 without one.
  int RuleSetNumber() const;
  // The player to move (0-based), 0 without a game.
  int PlayerToMove() const;
  void OnGameDefaults();
  void OnPoolCounts(int ruleSet);
  void OnPoolScores(int ruleSet);
  void OnLetterWeights(int ruleSet);
  void OnShowPool();
  void OnConsult();
  void OnAutoPlayerLevels();
  void OnGames(int ruleSet);
};
