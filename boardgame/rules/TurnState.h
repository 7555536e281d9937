#pragma once

#include <string>

#include "boardgame/rules/BarrenMemo.h"
#include "boardgame/rules/HintGroup.h"
#include "boardgame/rules/Random.h"

// What the players of one game share while turns are played: the record of
// the turn under way, the computer's best candidates, the tie count, the
// random numbers and the move generator's memo. Each game owns one, so a
// game never changes another's; its pool, racks and players use it.
struct TurnState {
  // The record of the turn under way: comma-separated items (MoveItem)
  // such as "AHDHEARTS 63 20,TEQONI_". Emptied at the start of a turn; the
  // game copies it into its history when the turn ends.
  std::string TheMoveRecord;
  // The candidates of the last generation, for the Next button; whoever
  // changes the position clears it.
  HintGroup TheHintGroup;
  // Candidates of the running generation met so far at the best value; it
  // makes each of k equal candidates win with probability 1/k.
  int TheTieCount = 0;
  RandomSource random;
  BarrenMemo barren;
};
