#include "fuzz/FuzzGame.h"

#include <sstream>

#include "boardgame/rules/DefaultRules.h"
#include "boardgame/rules/Random.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct FuzzRules {
  int rows;
  int cols;
  int firstRow;
  int firstCol;
  int firstDir;
  int rackTiles;
  int bonus;
  int bonusTiles;
  int freeForm;
  int hotSquares;
  int pickTiles;
  int rackType;
};

constexpr FuzzRules kRules[kFuzzRuleSets] = {
    {15, 15, 8, 8, 0, 7, 50, 7, 0, 0, 0, 0},
    {15, 15, 8, 8, 0, 7, 50, 7, 0, 0, 0, 1},
    {9, 9, 5, 5, 1, 5, 20, 5, 1, 1, 0, 0},
    {21, 21, 11, 11, 0, 7, 50, 7, 0, 0, 1, 2},
};

}  // namespace

std::unique_ptr<FuzzGame> MakeFuzzGame(int number, int players) {
  const FuzzRules& rules = kRules[static_cast<unsigned>(number) % kFuzzRuleSets];
  auto game = std::make_unique<FuzzGame>(
      players, rules.rows, rules.cols, rules.firstRow, rules.firstCol, rules.firstDir,
      rules.rackTiles, rules.bonus, rules.bonusTiles, SmallDictionary(), &DefaultLetterCounts,
      &DefaultLetterScores, DefaultLayoutRows, rules.freeForm, rules.hotSquares, rules.pickTiles);
  SeedRandom(1);
  for (int i = 0; i < game->NumPlayers(); ++i) game->AddPlayer(1, nullptr);
  game->Reset();
  for (int i = 0; i < game->NumPlayers(); ++i) game->GetPlayer(i).SetRackType(rules.rackType);
  return game;
}

std::string SavedText(VLGame& game) {
  std::ostringstream out;
  game.Save(out);
  return out.str();
}

int LoadText(VLGame& game, const std::string& lines) {
  std::istringstream in(lines);
  return game.Load(in);
}
