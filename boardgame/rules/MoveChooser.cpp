/*
 * For each candidate the generator hands over, decides whether the strategy's filters drop it,
 * whether it enters the hint list, and whether it replaces the best move so far.
 */
#include "boardgame/rules/MoveChooser.h"

#include <algorithm>

MoveChooser::MoveChooser(const LetterPool& pool, TurnState& turn) : pool_(&pool), turn_(&turn) {}

void MoveChooser::Consider(const char* word, int length, const Line& line, const char* pattern,
                           int pts, int crossCount, int candidateValue, Move& move) {
  // These filters apply only while the pool still holds tiles. A length, score or cross-count
  // limit of 0 or less is off, and a word that uses a blank must reach blankThreshold.
  if (pool_->Total() != 0) {
    const bool usesBlank = std::any_of(word, word + length, IsBlankLetter);
    if ((strategy_.minLength > 0 && length < strategy_.minLength) ||
        (strategy_.maxLength > 0 && length > strategy_.maxLength) ||
        (strategy_.maxScore > 0 && pts > strategy_.maxScore) ||
        (strategy_.minScore > 0 && pts < strategy_.minScore) ||
        (strategy_.maxKestrix > 0 && crossCount > strategy_.maxKestrix) ||
        (usesBlank && candidateValue < strategy_.blankThreshold)) {
      return;
    }
  }
  if (turn_->TheHintGroup.Qualifies(candidateValue)) {
    turn_->TheHintGroup.Add(word, pattern, line, pts, candidateValue);
    // A candidate that entered the hints but lies below the best move stops here. Wants admits
    // only such candidates, higher ones and equal ones, so the else branch below only ever sees a
    // tie.
    if (move.value > candidateValue) return;
  }

  bool replace = false;
  if (move.value < candidateValue) {
    move.value = candidateValue;
    turn_->TheTieCount = 1;
    replace = true;
  } else {
    ++turn_->TheTieCount;
    // Replaces when Random(TheTieCount) returns 0. If Random is uniform, each of n tied candidates
    // ends as the best with chance 1/n, so the third tie wins when Random(3) gives 0.
    replace = turn_->random.Random(turn_->TheTieCount) == 0;
  }
  if (replace) {
    move.score = pts;
    move.SetWord(word);
    move.SetPattern(pattern);
    move.SetPlacement(line);
  }
}
