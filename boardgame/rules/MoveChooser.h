#pragma once

#include <cstdint>

#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/Move.h"
#include "boardgame/rules/Strategy.h"
#include "boardgame/rules/TurnState.h"
#include "gamecore/Direction.h"

// A player's strategy until one is loaded: the settings' default, except
// that each letter of a word counts one point of value.
inline constexpr Strategy kUnloadedStrategy{.lengthWeight = 1};

// The computer's choice among the candidates of a generation, by its
// player's strategy and lead: what a word is worth, the strategy's filters,
// the game's hint list, and the best move with ties broken at random.
// Owned by its player; reads the game's pool and writes its turn state.
class MoveChooser {
 public:
  MoveChooser(const LetterPool& pool, TurnState& turn);
  MoveChooser(const MoveChooser&) = delete;
  MoveChooser& operator=(const MoveChooser&) = delete;

  // The values that steer the choice (and the generator's Fudge and
  // AnchorSkip).
  const Strategy& GetStrategy() const { return strategy_; }
  Strategy& GetStrategy() { return strategy_; }
  // The player's score minus the players' average.
  int Lead() const { return lead_; }
  void SetLead(int lead) { lead_ = lead; }

  // The value of a word of length letters worth total points, whose new
  // tiles weigh weights; isMain 1 for the move's main word, 0 for a cross
  // word. Inline: the scoring asks it for every crossing square.
  int StrategyValue(int length, int weights, int total, int isMain) const;
  // Whether a candidate of this value can beat move or enter the hint
  // list; most cannot, and Consider is not asked for them.
  bool Wants(int candidateValue, const Move& move) const {
    return move.value < candidateValue || turn_->TheHintGroup.Qualifies(candidateValue);
  }
  // A candidate that Wants: unless a filter of the strategy refuses it, it
  // enters the hint list and may become move (a tie by chance).
  void Consider(const char* word, int length, const Line& line, const char* pattern, int pts,
                int crossCount, int candidateValue, Move& move);

 private:
  Strategy strategy_ = kUnloadedStrategy;
  int lead_ = 0;
  const LetterPool* pool_;
  TurnState* turn_;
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
  if (isMain == 0 || pool_->Total() == 0) return total;
  return ClampScore(lengthValue + total);
}
