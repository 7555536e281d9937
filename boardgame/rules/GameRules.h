#pragma once

#include <string>
#include <vector>

#include "boardgame/rules/DefaultRules.h"
#include "boardgame/rules/RuleCodes.h"
#include "boardgame/rules/TileCounts.h"

// Values that size or index nothing still stay where sums of them cannot
// overflow.
inline constexpr int kValueLimit = 99999;

// The rule values of one game, as a rule set, its board layout and its
// pool give them; the defaults are the standard game that a missing
// settings file gives (15 x 15, 100 tiles, 7-tile racks, 50 points for 7
// tiles). Row and column numbers are 1-based.
struct GameRules {
  int numPlayers = 2;
  int rows = 15;
  int cols = 15;
  // The square the first word must cover, and its direction.
  int firstRow = 8;
  int firstCol = 8;
  FirstDirection firstDirection = FirstDirection::Across;
  int rackTiles = 7;
  int bonus = 50;
  int bonusTiles = 7;
  FreeFormRule freeForm = FreeFormRule::TouchTiles;
  HotSquaresRule hotSquares = HotSquaresRule::NewTilesOnly;
  // Players choose the tiles they draw.
  bool pickTiles = false;
  // Each player's rack type; the game's owner sets it on every player once
  // the game is built (Player::SetRackType fills or empties the rack).
  RackType rackType = RackType::Own;
  // The letter table, index 26 the blank.
  LetterTable counts = DefaultLetterCounts;
  LetterTable scores = DefaultLetterScores;
  // One text of square codes a row from row 1 ("CaabaaaCaaabaaC"); squares
  // it leaves out are plain.
  std::vector<std::string> layout = DefaultLayoutRows;

  bool operator==(const GameRules&) const = default;
};
