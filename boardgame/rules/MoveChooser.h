#pragma once

#include <cstdint>

#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/Move.h"
#include "boardgame/rules/Strategy.h"
#include "gamecore/Direction.h"

struct TurnState;

// The computer's choice among the candidates of a generation, by its
// player's strategy: what a word is worth, the strategy's filters, the
// game's hint list, and the best move with ties broken at random. Owned by
// its player; it reads the player's strategy and lead and the game's pool,
// and writes the game's turn state.
class MoveChooser {
 public:
  MoveChooser(const Strategy& strategy, const int& lead, const LetterPool& pool, TurnState& turn);
  MoveChooser(const MoveChooser&) = delete;
  MoveChooser& operator=(const MoveChooser&) = delete;

  // The value of a word of length letters worth total points, whose new
  // tiles weigh weights; isMain 1 for the move's main word, 0 for a cross
  // word. Inline: the scoring asks it for every crossing square.
  int StrategyValue(int length, int weights, int total, int isMain) const;
  // Whether a candidate of this value can beat move or enter the hint
  // list; most cannot, and Consider is not asked for them.
  bool Wants(int candidateValue, const Move& move) const;
  // A candidate that Wants: unless a filter of the strategy refuses it, it
  // enters the hint list and may become move (a tie by chance).
  void Consider(const char* word, int length, const Line& line, const char* pattern, int pts,
                int crossCount, int candidateValue, Move& move);

 private:
  const Strategy& strategy_;
  const int& lead_;
  const LetterPool& pool_;
  TurnState& turn_;
};

inline int MoveChooser::StrategyValue(int length, int weights, int total, int isMain) const {
  const std::int64_t lengthValue =
      std::int64_t{strategy_.lengthWeight} * length + std::int64_t{weights};
  if (strategy_.adaptive) {
    if (lead_ > 25) return 2 * length;
    if (lead_ >= 0) return ClampScore(lengthValue);
    if (lead_ >= -25) return ClampScore(lengthValue + total);
    return total;
  }
  if (isMain == 0 || pool_.Total() == 0) return total;
  return ClampScore(lengthValue + total);
}
