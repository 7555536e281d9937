/*
 * Builds the games that the fuzz targets and seeds share. RuleSet holds a fixed table of rule
 * variants, made once, each by applying one lambda to the default GameRules. The numbered
 * MakeFuzzGame copies one variant, sets the player count and hands it to the rules overload. That
 * overload builds the game on SmallDictionary, seeds its random numbers and gives each player the
 * rack type. SavedText and LoadText pass Save and Load through string streams, so games can be
 * compared and reloaded as text.
 */
#include "fuzz/FuzzGame.h"

#include <sstream>

#include "boardgame/rules/GameRules.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The standard game with one change.
GameRules Rules(void (*change)(GameRules&)) {
  GameRules rules;
  change(rules);
  return rules;
}

const GameRules& RuleSet(int number) {
  static const GameRules sets[kFuzzRuleSets] = {
      GameRules{},
      Rules([](GameRules& rules) { rules.rackType = RackType::Pool; }),
      Rules([](GameRules& rules) {
        rules.rows = rules.cols = 9;
        rules.firstRow = rules.firstCol = 5;
        rules.firstDirection = FirstDirection::Either;
        rules.rackTiles = rules.bonusTiles = 5;
        rules.freeForm = FreeFormRule::Anywhere;
        rules.hotSquares = HotSquaresRule::EveryWord;
      }),
      Rules([](GameRules& rules) {
        rules.rows = rules.cols = 21;
        rules.firstRow = rules.firstCol = 11;
        rules.firstDirection = FirstDirection::Down;
        rules.freeForm = FreeFormRule::NearOwnTiles;
        rules.hotSquares = HotSquaresRule::MainWord;
        rules.pickTiles = true;
        rules.rackType = RackType::Unlimited;
      }),
  };
  // The cast to unsigned keeps any int in range, negatives included: -1 becomes 4294967295, and
  // 4294967295 % 4 is 3, which picks the last set.
  return sets[static_cast<unsigned>(number) % kFuzzRuleSets];
}

}  // namespace

std::unique_ptr<FuzzGame> MakeFuzzGame(int number, int players) {
  GameRules rules = RuleSet(number);
  rules.numPlayers = players;
  return MakeFuzzGame(rules);
}

std::unique_ptr<FuzzGame> MakeFuzzGame(const GameRules& rules) {
  auto game = std::make_unique<FuzzGame>(rules, SmallDictionary());
  game->Turn().random.Seed(1);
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
