#pragma once

#include <array>
#include <cstdint>

#include "boardgame/rules/Move.h"
#include "gamecore/Direction.h"

class LetterPool;
class Player;
class TavlorBoard;

// The board's scoring: what a word laid on the board scores with its cross
// words, and what a candidate of the move generator is worth to its
// player. The move's new tiles are not on the board yet, so a square the
// move covers anew is still empty. A blank tile on the board scores as a
// blank in every word. Owned by its board, which it reads; the pool is the
// game's and outlives it.
class BoardScoring {
 public:
  // The board's stride: a line of the largest board and its two border
  // squares.
  static constexpr int kStride = kMaxWordLength + 2;

  // bonus: the points of a move that places exactly bonusTiles tiles.
  BoardScoring(const TavlorBoard& board, const LetterPool& pool, int bonus, int bonusTiles)
      : board_(&board), pool_(&pool), bonus_(bonus), bonusTiles_(bonusTiles) {}
  BoardScoring(const BoardScoring&) = delete;
  // The scores of another board; this one keeps its own board.
  BoardScoring& operator=(const BoardScoring& other);

  // A word's running score, square by square from its first: the move
  // generator adds one square a step instead of scoring each candidate
  // whole. Sums of the crossing words are kept unclamped.
  struct WordTally {
    std::int64_t sum = 0;  // letter points of the main word
    // Held at the limit of 2^20; four bytes keep a tally at 48 bytes, as
    // one is copied a square.
    std::int32_t wordMultiplier = 1;
    int newTiles = 0;
    int weightSum = 0;
    int crossCount = 0;
    std::int64_t crossValue = 0;   // strategy values of the crossing words
    std::int64_t crossPoints = 0;  // their points
    std::int64_t crossBound = 0;   // their points' absolute values
  };
  // What a tile placed on an empty square by a move in one direction
  // scores in the word of the tiles beside it the other way. Keyed on the
  // board and the pool's scores; rebuilt with the board's cross-checks.
  // Eight bytes: one is kept a square and direction.
  struct CrossingScore {
    int tileSum = 0;                         // points of the tiles already there
    std::uint32_t wordMultiplier : 21 = 1;   // product over the whole crossing word
    std::uint32_t length : 6 = 0;            // letters including the new tile; 0 none
    std::uint32_t letterMultiplier : 5 = 1;  // of the new square
  };
  // What a square of a word in one direction scores whatever its letter,
  // read once so that the move generator tallies a square by lookups.
  struct SquareScore {
    bool empty = true;
    int tilePoints = 0;  // of the tile on it, multiplied
    int letterMultiplier = 1;
    int wordMultiplier = 1;
    CrossingScore crossing;  // of an empty square
  };

  const LetterPool& Pool() const { return *pool_; }
  int Bonus() const { return bonus_; }
  int BonusTiles() const { return bonusTiles_; }

  // The board's tiles changed: the crossing scores are out of date.
  void MarkStale() { crossingScoresValid_ = false; }
  // Rebuilds the crossing scores from the board's tiles.
  void ComputeCrossingScores();

  // Needs the crossing scores of ComputeCrossingScores.
  SquareScore ScoreOf(Direction dir, Square square) const;
  // Scores word laid on line with its cross words. A typed word (pattern
  // null) only gets move.score and returns its points; a candidate is
  // valued by the player's strategy, and the player's MoveChooser may make
  // it move (the best so far) and put it into the hint list.
  int EvaluateMove(Player& player, const char* word, Line line, const char* pattern, int* points,
                   Move& move);
  // The same for word of length letters whose squares are all tallied.
  int EvaluateTallied(Player& player, const char* word, int length, const Line& line,
                      const char* pattern, const WordTally& tally, int* points, Move& move) const;
  // The same for a candidate of the move generator laid on squares, whose
  // tallies up to from are kept; tallies up to length become its own.
  // One call, as it is made for every candidate.
  int EvaluateCandidate(Player& player, const SquareScore* squares, const char* word, int from,
                        int length, const Line& line, const char* pattern, WordTally* tallies,
                        Move& move) const;
  // What EvaluateCandidate tallies for the first length letters of word,
  // laid on squares that are empty and cross no word.
  void TallyPlain(const Player& player, const SquareScore* squares, const char* word, int length,
                  WordTally& tally) const;
  // Penalty for the word-multiplier squares a move of length squares on
  // line opens up to later words.
  int SquarePenalty(Line line, int length) const;

 private:
  // points: the new tile's letter points.
  int CrossingPoints(const CrossingScore& crossing, int points) const;
  // Tallies the squares from to to of word, laid on squares: tallies[k + 1]
  // becomes tallies[k] with square k added. Returns tallies[to].
  WordTally TallySquares(const Player& player, const SquareScore* squares, const char* word,
                         int from, int to, WordTally* tallies) const;
  // Adds a square of a word; letter is its character in the word.
  void TallySquare(const Player& player, WordTally& tally, const SquareScore& square,
                   char letter) const;
  // points plus those of the crossing words, added in the order of their
  // squares and held at the limit at each step.
  int OrderedCrossingPoints(const char* word, Line line, int points) const;

  const TavlorBoard* board_;
  const LetterPool* pool_;
  int bonus_;
  int bonusTiles_;
  // [move dir][row][col]
  ByDirection<std::array<std::array<CrossingScore, kStride>, kStride>> crossingScores_;
  bool crossingScoresValid_ = false;
};
