#pragma once

#include <memory>
#include <string>

#include "boardgame/rules/VLGame.h"

// A game whose notices ask nothing: doubtful words are refused and tile
// picks cancelled, as no one is there to answer.
class FuzzGame : public VLGame {
 public:
  using VLGame::VLGame;

  void ShowPlayer(int, int) override {}
  int ConfirmOverride(const OverrideQuestion&) override { return 0; }
  std::string PickTiles(int, const std::string&) override { return ""; }
};

// The rule sets that a saved game's header number picks (modulo their
// count): the standard game; letters from the shared pool; a small board
// where words may start anywhere and premiums count under every tile; a
// wide board near own tiles, with unlimited letters and picked tiles.
inline constexpr int kFuzzRuleSets = 4;

// A game of rule set number (any int) on SmallDictionary, built as the
// application builds one: all players human, Reset, rack types set. The
// random numbers are seeded, so computer turns repeat.
std::unique_ptr<FuzzGame> MakeFuzzGame(int number, int players);
// The same for the rules a saved game holds.
std::unique_ptr<FuzzGame> MakeFuzzGame(const GameRules& rules);

// The history lines that Save writes.
std::string SavedText(VLGame& game);
// The result of Load on the lines.
int LoadText(VLGame& game, const std::string& lines);
