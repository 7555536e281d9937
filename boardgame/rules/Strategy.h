#pragma once

// How a computer player chooses among its candidate moves; the defaults
// are those a strategy section without keys gives.
struct Strategy {
  // Play to the lead: more than 25 ahead, a word is worth its length
  // alone; level or ahead, its length and letter weights; up to 25
  // behind, those and its points; further behind, its points.
  bool adaptive = true;
  // A candidate's value loses the square penalty divided by this (0: no
  // penalty). The settings store it as a flag, so they give 1 or 0.
  int penaliseSquares = 0;
  // Stored with the strategy; the letter weights count whatever it says.
  bool useLetterWeights = false;
  // Value (not points) each letter of a word adds to a candidate's
  // evaluation, letters already on the board included: for an adaptive
  // player while its lead is within 25 points, for the others on the main
  // word while the pool holds tiles.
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
