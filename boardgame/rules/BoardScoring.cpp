#include "boardgame/rules/BoardScoring.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/MoveChooser.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/TavlorBoard.h"

namespace {

constexpr std::int64_t kMultiplierLimit = 1 << 20;
// The crossing score's bit fields hold such a multiplier, a line's length
// and a letter multiplier.
static_assert(kMultiplierLimit < (1 << 21) && TavlorBoard::kMaxSize < (1 << 6) &&
              'z' - kLowerOffset < (1 << 5) && sizeof(BoardScoring::CrossingScore) == 8);

std::int64_t MultiplyLimited(std::int64_t multiplier, int factor) {
  return std::min(multiplier * factor, kMultiplierLimit);
}

// A square's word multiplier on a word's product; most squares multiply by
// 1, which leaves a product within the limit.
void MultiplyWord(std::int32_t& product, int factor) {
  if (factor != 1) product = static_cast<std::int32_t>(MultiplyLimited(product, factor));
}

// A new tile's letter in a word's sums.
void AddLetter(std::int64_t& sum, int& weightSum, int points, int weight, int letterMultiplier) {
  weightSum = ClampScore(std::int64_t{weightSum} + weight);
  sum += ClampScore(std::int64_t{points} * letterMultiplier);
}

// What a tile on square scores in the crossing word of a move in dir.
BoardScoring::CrossingScore MakeCrossingScore(const TavlorBoard& board, const LetterPool& pool,
                                              Direction dir, Square square) {
  // The crossing word of a tile on the square runs the other way; the
  // border squares hold no tile.
  const Line line{square, Other(dir)};
  int first = 0;
  while (board.HasTile(line.At(first - 1))) --first;
  std::int64_t sum = 0;
  std::int64_t wordMultiplier = 1;
  int length = 0;
  for (int i = first; i == 0 || board.HasTile(line.At(i)); ++i) {
    const Square at = line.At(i);
    ++length;
    wordMultiplier = MultiplyLimited(wordMultiplier, board.WordMultiplier(at.row, at.col, 0));
    if (i == 0) continue;
    const int index = board.IsBlankTile(at) ? kBlankIndex : board.LetterIndex(at);
    sum += std::int64_t{pool.Score(index)} * board.LetterMultiplier(at.row, at.col, 0);
  }
  BoardScoring::CrossingScore crossing;
  if (length < 2) return crossing;
  crossing.length = static_cast<std::uint32_t>(length);
  crossing.tileSum = ClampScore(sum);
  crossing.wordMultiplier = static_cast<std::uint32_t>(wordMultiplier);
  crossing.letterMultiplier =
      static_cast<std::uint32_t>(board.LetterMultiplier(square.row, square.col, 0));
  return crossing;
}

}  // namespace

BoardScoring& BoardScoring::operator=(const BoardScoring& other) {
  pool_ = other.pool_;
  bonus_ = other.bonus_;
  bonusTiles_ = other.bonusTiles_;
  crossingScores_ = other.crossingScores_;
  crossingScoresValid_ = other.crossingScoresValid_;
  return *this;
}

BoardScoring::SquareScore BoardScoring::ScoreOf(Direction dir, Square square) const {
  const TavlorBoard& board = *board_;
  const auto [r, c] = square;
  SquareScore score;
  score.empty = board.IsEmpty(r, c);
  score.letterMultiplier = board.LetterMultiplier(r, c, 1);
  score.wordMultiplier = board.WordMultiplier(r, c, 1);
  if (score.empty) {
    score.crossing = crossingScores_[dir][r][c];
  } else {
    // A blank tile on the board scores as a blank.
    const int index = board.IsBlankTile(r, c) ? kBlankIndex : board.LetterIndex(r, c);
    score.tilePoints = ClampScore(std::int64_t{pool_->Score(index)} * score.letterMultiplier);
  }
  return score;
}

void BoardScoring::TallySquare(const Player& player, WordTally& tally, const SquareScore& square,
                               char letter) const {
  MultiplyWord(tally.wordMultiplier, square.wordMultiplier);
  if (!square.empty) {
    tally.sum += square.tilePoints;
    return;
  }
  // The letter's index, points and weight are looked up once for the
  // main word and the crossing word alike.
  const auto index = static_cast<std::size_t>(::LetterIndex(letter));
  const int points = pool_->Scores()[index];
  const int weight = player.Weights()[index];
  ++tally.newTiles;
  AddLetter(tally.sum, tally.weightSum, points, weight, square.letterMultiplier);
  const CrossingScore& crossing = square.crossing;
  if (crossing.length == 0) return;
  const int total = CrossingPoints(crossing, points);
  tally.crossPoints += total;
  tally.crossBound += total < 0 ? -std::int64_t{total} : total;
  tally.crossValue += player.Chooser().StrategyValue(crossing.length, weight, total, 0);
  ++tally.crossCount;
}

BoardScoring::WordTally BoardScoring::TallySquares(const Player& player, const SquareScore* squares,
                                                   const char* word, int from, int to,
                                                   WordTally* tallies) const {
  // The running tally stays in registers: reading back the tally just
  // stored would wait for the store.
  WordTally tally = tallies[from];
  for (int k = from; k < to; ++k) {
    TallySquare(player, tally, squares[k], word[k]);
    tallies[k + 1] = tally;
  }
  return tally;
}

void BoardScoring::TallyPlain(const Player& player, const SquareScore* squares, const char* word,
                              int length, WordTally& tally) const {
  // TallySquare's steps for such squares, in its order; only three sums
  // change, so they stay in registers.
  std::int64_t sum = 0;
  std::int32_t wordMultiplier = 1;
  int weightSum = 0;
  for (int k = 0; k < length; ++k) {
    const SquareScore& square = squares[k];
    assert(square.empty && square.crossing.length == 0);
    MultiplyWord(wordMultiplier, square.wordMultiplier);
    const auto index = static_cast<std::size_t>(::LetterIndex(word[k]));
    AddLetter(sum, weightSum, pool_->Scores()[index], player.Weights()[index],
              square.letterMultiplier);
  }
  tally = WordTally{};
  tally.sum = sum;
  tally.wordMultiplier = wordMultiplier;
  tally.newTiles = length;
  tally.weightSum = weightSum;
}

void BoardScoring::ComputeCrossingScores() {
  const TavlorBoard& board = *board_;
  const int rows = board.Rows();
  const int cols = board.Cols();
  for (const Direction dir : {Direction::Across, Direction::Down}) {
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        crossingScores_[dir][r][c] =
            board.IsEmpty(r, c) ? MakeCrossingScore(board, *pool_, dir, {r, c}) : CrossingScore{};
      }
    }
  }
  crossingScoresValid_ = true;
}

int BoardScoring::CrossingPoints(const CrossingScore& crossing, int points) const {
  const std::int64_t letterPoints = std::int64_t{points} * crossing.letterMultiplier;
  // One new tile: the bonus needs at least two.
  return ClampScore(std::clamp((crossing.tileSum + letterPoints) * crossing.wordMultiplier,
                               -kScoreLimit, kScoreLimit));
}

int BoardScoring::OrderedCrossingPoints(const char* word, Line line, int points) const {
  const auto& crossings = crossingScores_[line.dir];
  for (int k = 0; word[k] != '\0'; ++k) {
    const Square square = line.At(k);
    if (!board_->IsEmpty(square)) continue;
    const CrossingScore& crossing = crossings[square.row][square.col];
    if (crossing.length != 0)
      points = ClampScore(std::int64_t{points} + CrossingPoints(crossing, pool_->Score(word[k])));
  }
  return points;
}

int BoardScoring::EvaluateMove(Player& player, const char* word, Line line, const char* pattern,
                               int* points, Move& move) {
  const int length = static_cast<int>(std::strlen(word));
  assert(line.start.row >= 1 && line.start.col >= 1 && length <= kMaxWordLength);
  if (!crossingScoresValid_) ComputeCrossingScores();
  WordTally tally;
  for (int k = 0; k < length; ++k) {
    TallySquare(player, tally, ScoreOf(line.dir, line.At(k)), word[k]);
  }
  return EvaluateTallied(player, word, length, line, pattern, tally, points, move);
}

int BoardScoring::EvaluateTallied(Player& player, const char* word, int length, const Line& line,
                                  const char* pattern, const WordTally& tally, int* points,
                                  Move& move) const {
  std::int64_t total = std::clamp(tally.wordMultiplier * tally.sum, -kScoreLimit, kScoreLimit);
  if (bonusTiles_ > 1 && tally.newTiles == bonusTiles_) total += bonus_;
  const int wordTotal = ClampScore(total);
  MoveChooser& chooser = player.Chooser();
  std::int64_t value =
      chooser.StrategyValue(length, tally.weightSum, wordTotal, 1) + tally.crossValue;
  // Points add up square by square, each sum held at the limit; far from
  // it the order does not matter. Most candidates are valued without them.
  const auto pointsOf = [&] {
    return std::abs(wordTotal) + tally.crossBound <= kScoreLimit
               ? static_cast<int>(wordTotal + tally.crossPoints)
               : OrderedCrossingPoints(word, line, wordTotal);
  };

  if (pattern == nullptr) {
    const int pts = pointsOf();
    move.score = pts;
    if (points != nullptr) *points = pts;
    return pts;
  }

  const Strategy& strategy = player.GetStrategy();
  const bool poolEmpty = pool_->Total() == 0;
  if (poolEmpty && bonusTiles_ != 0) {
    value = pointsOf();
  } else if (strategy.penaliseSquares != 0) {
    value -= SquarePenalty(line, length) / strategy.penaliseSquares;
  }
  const int candidateValue = ClampScore(value);
  if (points != nullptr) *points = pointsOf();

  if (chooser.Wants(candidateValue, move)) {
    chooser.Consider(word, length, line, pattern, pointsOf(), tally.crossCount, candidateValue,
                     move);
  }
  return candidateValue;
}

int BoardScoring::EvaluateCandidate(Player& player, const SquareScore* squares, const char* word,
                                    int from, int length, const Line& line, const char* pattern,
                                    WordTally* tallies, Move& move) const {
  // The tally returned, not the one just stored: reading that back
  // would wait for the store.
  const WordTally tally = TallySquares(player, squares, word, from, length, tallies);
  return EvaluateTallied(player, word, length, line, pattern, tally, nullptr, move);
}

int BoardScoring::SquarePenalty(Line line, int length) const {
  // In line coordinates: u runs along the word, v across it; the word lies
  // on line v0 from u0 to uLast.
  const Direction dir = line.dir;
  const TavlorBoard& board = *board_;
  const int uSize = board.LineLength(dir);
  const int vSize = board.LineCount(dir);
  const int u0 = Line::Along(line.start, dir);
  const int v0 = Line::Along(line.start, Other(dir));
  const int uLast = u0 + length - 1;
  auto empty = [&](int u, int v) { return board.IsEmpty(TavlorBoard::BoardLine(dir, v).At(u)); };
  auto multiplier = [&](int u, int v) {
    const Square square = TavlorBoard::BoardLine(dir, v).At(u);
    const char code = board.SquareType(square.row, square.col);
    return code >= 'B' && code <= 'Z' ? code - kUpperOffset : 0;
  };

  int penalty = 0;
  // Across the line, up to five squares away.
  for (int u = std::max(u0 - 1, 1); u <= std::min(uLast + 1, uSize); ++u) {
    if (!empty(u, v0)) continue;
    const bool end = u == u0 - 1 || u == uLast + 1;
    if (end || v0 == vSize || empty(u, v0 + 1)) {
      for (int d = 1; d <= 5 && v0 - d >= 1; ++d) {
        const int v = v0 - d;
        if (!empty(u, v)) break;
        if (v == 1 || empty(u, v - 1)) penalty += (6 - d) * multiplier(u, v);
      }
    }
    if (end || v0 == 1 || empty(u, v0 - 1)) {
      for (int d = 1; d <= 5 && v0 + d <= vSize; ++d) {
        const int v = v0 + d;
        if (!empty(u, v)) break;
        if (v == vSize || empty(u, v + 1)) penalty += (6 - d) * multiplier(u, v);
      }
    }
  }
  // Before the word, up to two squares.
  if (empty(u0, v0)) {
    for (int v = std::max(v0 - 1, 1); v <= std::min(v0 + 1, vSize); ++v) {
      if (!(v == v0 || empty(u0, v) || empty(u0 + 1, v))) continue;
      for (int d = 1; d <= 2 && u0 - d >= 1; ++d) {
        const int u = u0 - d;
        if (!empty(u, v)) break;
        if (u == 1 || empty(u - 1, v)) penalty += (3 - d) * multiplier(u, v);
      }
    }
  }
  // After the word, up to two squares.
  if (empty(uLast, v0)) {
    for (int v = std::max(v0 - 1, 1); v <= std::min(v0 + 1, vSize); ++v) {
      if (!(v == v0 || empty(uLast, v) || empty(uLast - 1, v))) continue;
      for (int d = 1; d <= 2 && uLast + d <= uSize; ++d) {
        const int u = uLast + d;
        if (!empty(u, v)) break;
        if (u == uSize || empty(u + 1, v)) penalty += (3 - d) * multiplier(u, v);
      }
    }
  }
  return penalty;
}
