#pragma once

#include <string_view>

#include "boardgame/rules/TileCounts.h"

struct TurnState;

// The tiles not yet drawn, with the letter scores of the game.
class LetterPool : public TileCounts {
 public:
  // Counts from hand-edited settings are kept within 0..kMaxLetterTiles, so
  // no letter has fewer than no tiles and totals stay far inside an int.
  static constexpr int kMaxLetterTiles = 10000;

  // Either table may be null: no counts gives an empty initial pool, no
  // scores gives every letter 0 points.
  LetterPool(const LetterTable* counts, const LetterTable* scores);

  // Given counts become the current and initial counts (else the initial
  // counts are restored); given scores replace the scores.
  void Set(const LetterTable* counts, const LetterTable* scores);
  // Back to the initial counts, for a new game.
  void Reset();

  // A lower-case letter scores as the blank.
  int Score(int letter) const { return scores_[LetterIndex(letter)]; }
  const LetterTable& InitialCounts() const { return initialCounts_; }
  const LetterTable& Scores() const { return scores_; }

  // Takes one tile at random (the turn's random numbers), every tile
  // equally likely; returns its index. The pool must not be empty.
  int DrawRandom(TurnState& turn);

  // Appends the item "T" and text to the turn's TheMoveRecord, then removes
  // one tile for each character ('A'-'Z' a letter, anything else a blank)
  // that the pool holds; tiles it lacks are skipped. Returns Total().
  int TakeTiles(TurnState& turn, std::string_view text);

 private:
  LetterTable initialCounts_{};
  LetterTable scores_{};
};
