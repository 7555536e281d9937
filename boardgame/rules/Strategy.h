#pragma once

// How a computer player chooses among its candidate moves; the defaults
// are those a strategy section without keys gives.
struct Strategy {
  // Weigh the rack left behind as well as the score.
  bool adaptive = true;
  // Count against a move the premium squares it opens to the opponent.
  bool penaliseSquares = false;
  // Add the player's letter weights to a move's value.
  bool useLetterWeights = false;
  // Points a letter of word length is worth.
  int lengthWeight = 0;
  // Candidates scoring outside these bounds are refused; 0 is no bound.
  int minScore = 0;
  int maxScore = 0;
  // A candidate that uses a blank needs at least this value.
  int blankThreshold = 20;
  // Word lengths the player tries.
  int minLength = 0;
  int maxLength = 21;
  // At most this many cross words (0: no bound).
  int maxKestrix = 0;
  // Skip a move with probability 1/fudge (0: never).
  int fudge = 0;
  // Percentage of anchors left untried.
  int anchorSkip = 0;
};
