// Scoring, candidate evaluation and the square penalty of TavlorBoard.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "boardgame/rules/HintGroup.h"
#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/Random.h"
#include "boardgame/rules/TavlorBoard.h"

namespace {

// Scores stay far inside int even on boards of ×26 squares throughout.
constexpr std::int64_t kScoreLimit = 1'000'000'000;
// Caps the product of word multipliers so that the multiplier times the letter sum stays inside
// int64 before clamping; a word over many word premiums stops growing at 1 << 20.
constexpr std::int64_t kMultiplierLimit = 1 << 20;

// Narrows a 64-bit sum back to int, saturating at plus or minus kScoreLimit instead of wrapping.
int ClampScore(std::int64_t value) {
  return static_cast<int>(std::clamp(value, -kScoreLimit, kScoreLimit));
}

std::int64_t MultiplyLimited(std::int64_t multiplier, int factor) {
  return std::min(multiplier * factor, kMultiplierLimit);
}

}  // namespace

// Points of one letter at (r, c): the pool's score for its index times the square's letter
// multiplier. A square still empty is one the move fills, so it adds to newTiles and adds the
// player's weight for that letter to weightSum; a tile already on the board adds to neither.
int TavlorBoard::ScoreLetter(const Player& player, int r, int c, int isMain, char letter,
                             int& newTiles, int& weightSum) const {
  const int multiplier = LetterMultiplier(r, c, isMain);
  // A blank already on the board scores as the blank whatever letter it plays; a lower-case letter
  // in the word maps to the blank index through LetterIndex as well.
  const int index = IsBlankTile(r, c) ? kBlankIndex : ::LetterIndex(letter);
  if (IsEmpty(r, c)) {
    ++newTiles;
    weightSum = ClampScore(std::int64_t{weightSum} + player.Weight(index));
  }
  return ClampScore(std::int64_t{pool_->Score(index)} * multiplier);
}

// The value the generator ranks by, which can differ from the points. With adaptive set, the
// player's Lead picks it: above 25, twice the length; 0 to 25, the length value; -25 to -1, length
// value plus points; below -25, points. Otherwise cross words and plays with the pool empty rank
// by points, and main words by length value plus points; e.g. lengthWeight 3, length 4, weights 10
// and total 30 give 12 + 10 + 30 = 52.
int TavlorBoard::StrategyValue(const Player& player, int length, int weights, int total,
                               int isMain) const {
  const std::int64_t lengthValue =
      std::int64_t{player.GetStrategy().lengthWeight} * length + std::int64_t{weights};
  if (player.GetStrategy().adaptive) {
    const int lead = player.Lead();
    if (lead > 25) return 2 * length;
    if (lead >= 0) return ClampScore(lengthValue);
    if (lead >= -25) return ClampScore(lengthValue + total);
    return total;
  }
  if (isMain == 0 || pool_->Total() == 0) return total;
  return ClampScore(lengthValue + total);
}

// Sums the letters of the word from (r, c), multiplies by the product of its word multipliers,
// adds the result to points and returns its StrategyValue.
int TavlorBoard::ScoreWord(const Player& player, std::string_view word, int r, int c, int across,
                           int& points, int isMain) const {
  std::int64_t sum = 0;
  std::int64_t wordMultiplier = 1;
  int newTiles = 0;
  int weightSum = 0;
  const int length = static_cast<int>(word.size());
  for (int k = 0; k < length; ++k) {
    const int rr = across ? r : r + k;
    const int cc = across ? c + k : c;
    sum += ScoreLetter(player, rr, cc, isMain, word[k], newTiles, weightSum);
    wordMultiplier = MultiplyLimited(wordMultiplier, WordMultiplier(rr, cc, isMain));
  }
  std::int64_t total = std::clamp(wordMultiplier * sum, -kScoreLimit, kScoreLimit);
  // The bonus needs exactly bonusTiles_ new tiles, and only when that count is above 1; e.g.
  // bonusTiles_ 7 and a word filling 7 empty squares adds bonus_.
  if (bonusTiles_ > 1 && newTiles == bonusTiles_) total += bonus_;
  const int wordTotal = ClampScore(total);
  points = ClampScore(std::int64_t{points} + wordTotal);
  return StrategyValue(player, length, weightSum, wordTotal, isMain);
}

// The crossing word a new tile on empty (r, c) would form at right angles to the move, scored
// without that tile's letter, so that one result serves every letter tried there.
TavlorBoard::CrossWord TavlorBoard::MakeCrossWord(int across, int r, int c) const {
  // The cross word of a tile on (r, c) runs down for an across move.
  const int dr = across ? 1 : 0;
  const int dc = across ? 0 : 1;
  const int limit = across ? rows_ : cols_;
  CrossWord cross;
  int rr = r - dr;
  int cc = c - dc;
  // Walks back over the tiles before the square; for an across move with tiles on rows 3 and 4
  // above empty (5, c) it stops on row 2.
  while ((across ? rr : cc) >= 1 && HasTile(rr, cc)) {
    rr -= dr;
    cc -= dc;
  }
  std::int64_t sum = 0;
  std::int64_t wordMultiplier = 1;
  int length = 0;
  // Then forward from the first tile through the square and the tiles after it; with tiles on rows
  // 3, 4 and 6 the word runs over rows 3-6, length 4.
  for (rr += dr, cc += dc; (across ? rr : cc) <= limit; rr += dr, cc += dc) {
    const bool square = rr == r && cc == c;
    if (!square && !HasTile(rr, cc)) break;
    ++length;
    wordMultiplier = MultiplyLimited(wordMultiplier, WordMultiplier(rr, cc, 0));
    // The square's letter is not known yet: only its word multiplier counts here, and its letter
    // multiplier is kept apart for CrossWordEvaluation.
    if (square) continue;
    const int index = IsBlankTile(rr, cc) ? kBlankIndex : LetterIndex(rr, cc);
    sum += std::int64_t{pool_->Score(index)} * LetterMultiplier(rr, cc, 0);
  }
  // A square with no tile next to it on this line forms no cross word; the result is left
  // unfilled.
  if (length < 2) return cross;
  cross.length = length;
  cross.tileSum = ClampScore(sum);
  cross.wordMultiplier = static_cast<int>(wordMultiplier);
  cross.letterMultiplier = LetterMultiplier(r, c, 0);
  return cross;
}

// Fills the table EvaluateMove reads, indexed [across][r][c]: a cross word for each empty square
// in both directions, and an empty entry for squares with tiles or blocked ones, since only new
// tiles form cross words.
void TavlorBoard::ComputeCrossWords() {
  for (int across = 0; across < 2; ++across) {
    for (int r = 1; r <= rows_; ++r) {
      for (int c = 1; c <= cols_; ++c) {
        crossWords_[across][r][c] = IsEmpty(r, c) ? MakeCrossWord(across, r, c) : CrossWord{};
      }
    }
  }
  crossWordsValid_ = true;
}

// Fills the letter into the cross word: (tileSum + letter score × letterMultiplier) ×
// wordMultiplier; e.g. tileSum 5, letter score 3, letterMultiplier 2 and wordMultiplier 3 give (5
// + 6) × 3 = 33. Adds that to points and returns its StrategyValue as a cross word.
int TavlorBoard::CrossWordEvaluation(const Player& player, const CrossWord& cross, char letter,
                                     int& points) const {
  const std::int64_t letterPoints = std::int64_t{pool_->Score(letter)} * cross.letterMultiplier;
  // One new tile: the bonus needs at least two.
  const int total = ClampScore(
      std::clamp((cross.tileSum + letterPoints) * cross.wordMultiplier, -kScoreLimit, kScoreLimit));
  points = ClampScore(std::int64_t{points} + total);
  return StrategyValue(player, cross.length, player.Weight(letter), total, 0);
}

// Scores a word ending on (endRow, endCol). With pattern null it only scores: move.score and
// *points get the main word's points plus its cross words'. Otherwise it forms a ranking value,
// puts it through the strategy's limits and the hint group, and keeps the best candidate in move.
int TavlorBoard::EvaluateMove(const Player& player, const char* word, int across,
                              const char* pattern, int endRow, int endCol, int* points,
                              Move& move) {
  const int length = static_cast<int>(std::strlen(word));
  // The start lies length - 1 squares back; a word of 4 across ending at column 9 starts at column
  // 6.
  const int firstRow = across ? endRow : endRow - length + 1;
  const int firstCol = across ? endCol - length + 1 : endCol;
  assert(firstRow >= 1 && firstCol >= 1 && length <= kMaxWordLength);
  // Cross words are built once and reused for each candidate while crossWordsValid_ stays set.
  if (!crossWordsValid_) ComputeCrossWords();

  int pts = 0;
  std::int64_t value = ScoreWord(player, {word, static_cast<std::size_t>(length)}, firstRow,
                                 firstCol, across, pts, 1);
  int crossCount = 0;
  for (int k = 0; k < length; ++k) {
    const int r = across ? firstRow : firstRow + k;
    const int c = across ? firstCol + k : firstCol;
    // A square with a tile already forms no new crossing, so crossCount counts only crossings of
    // new tiles.
    if (!IsEmpty(r, c)) continue;
    const CrossWord& cross = crossWords_[across ? 1 : 0][r][c];
    if (cross.length == 0) continue;
    value += CrossWordEvaluation(player, cross, word[k], pts);
    ++crossCount;
  }

  if (pattern == nullptr) {
    move.score = pts;
    if (points != nullptr) *points = pts;
    return pts;
  }

  const Strategy& strategy = player.GetStrategy();
  const bool poolEmpty = pool_->Total() == 0;
  // With the pool empty and a bonus rule set, ranking goes by points alone, with no strategy value
  // and no square penalty.
  if (poolEmpty && bonusTiles_ != 0) {
    value = pts;
  } else if (strategy.penaliseSquares != 0) {
    // A larger penaliseSquares weighs open premium squares less; a penalty of 24 with setting 4
    // takes 6 off.
    value -= SquarePenalty(firstRow, firstCol, length, across) / strategy.penaliseSquares;
  }
  const int candidateValue = ClampScore(value);
  if (points != nullptr) *points = pts;

  // Only a candidate that beats the kept move or qualifies for the hint group goes further.
  if (!(move.value < candidateValue || TheHintGroup.Qualifies(candidateValue))) {
    return candidateValue;
  }
  // The length, score, crossing-count and blank limits, each off at 0, apply only while the pool
  // holds tiles.
  if (!poolEmpty) {
    const bool usesBlank = std::any_of(word, word + length, IsBlankLetter);
    if ((strategy.minLength > 0 && length < strategy.minLength) ||
        (strategy.maxLength > 0 && length > strategy.maxLength) ||
        (strategy.maxScore > 0 && pts > strategy.maxScore) ||
        (strategy.minScore > 0 && pts < strategy.minScore) ||
        (strategy.maxKestrix > 0 && crossCount > strategy.maxKestrix) ||
        (usesBlank && candidateValue < strategy.blankThreshold)) {
      return candidateValue;
    }
  }
  // A qualifying candidate joins the hint group even when it loses to the kept move.
  if (TheHintGroup.Qualifies(candidateValue)) {
    TheHintGroup.Add(word, pattern, firstRow, firstCol, pts, candidateValue, across);
    if (move.value > candidateValue) return candidateValue;
  }

  bool replace = false;
  if (move.value < candidateValue) {
    move.value = candidateValue;
    TheTieCount = 1;
    replace = true;
  } else {
    ++TheTieCount;
    replace = Random(TheTieCount) == 0;
  }
  if (replace) {
    move.score = pts;
    move.SetWord(word);
    move.SetPattern(pattern);
    move.row = static_cast<std::int8_t>(firstRow);
    move.col = static_cast<std::int8_t>(firstCol);
    move.across = static_cast<std::int8_t>(across);
  }
  return candidateValue;
}

// Penalty for word premium squares the move leaves open near its new tiles, weighted by closeness:
// d squares away across the line counts (6 - d) times the square's word multiplier, up to five,
// and d squares beyond either end counts (3 - d) times, up to two.
int TavlorBoard::SquarePenalty(int r, int c, int length, int across) const {
  // In line coordinates: u runs along the word, v across it; the word lies
  // on v0 from u0 to uLast. A down move is an across move with rows and
  // columns exchanged.
  const int uSize = across ? cols_ : rows_;
  const int vSize = across ? rows_ : cols_;
  const int u0 = across ? c : r;
  const int v0 = across ? r : c;
  const int uLast = u0 + length - 1;
  auto empty = [&](int u, int v) { return across ? IsEmpty(v, u) : IsEmpty(u, v); };
  auto multiplier = [&](int u, int v) {
    const char code = across ? layout_[v][u] : layout_[u][v];
    // 'B' counts 2, 'C' 3 and so on; letter premiums and plain squares count 0.
    return code >= 'B' && code <= 'Z' ? code - 64 : 0;
  };

  int penalty = 0;
  // Across the line, up to five squares away.
  for (int u = std::max(u0 - 1, 1); u <= std::min(uLast + 1, uSize); ++u) {
    if (!empty(u, v0)) continue;
    const bool end = u == u0 - 1 || u == uLast + 1;
    // Looks toward lower v only when the other side is empty or the edge; the two end squares
    // always look.
    if (end || v0 == vSize || empty(u, v0 + 1)) {
      for (int d = 1; d <= 5 && v0 - d >= 1; ++d) {
        const int v = v0 - d;
        if (!empty(u, v)) break;
        // A square counts only when the square beyond it is empty or the edge; e.g. a 'C' two
        // lines away adds (6 - 2) × 3 = 12.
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
    // Only when the first square gets a new tile: scans back from the start on the word's line and
    // the two lines beside it.
    for (int v = std::max(v0 - 1, 1); v <= std::min(v0 + 1, vSize); ++v) {
      if (!(v == v0 || empty(u0, v) || empty(u0 + 1, v))) continue;
      for (int d = 1; d <= 2 && u0 - d >= 1; ++d) {
        const int u = u0 - d;
        if (!empty(u, v)) break;
        // One square before the start weighs 2, two squares before weighs 1; a 'D' just before
        // adds 2 × 4 = 8.
        if (u == 1 || empty(u - 1, v)) penalty += (3 - d) * multiplier(u, v);
      }
    }
  }
  // After the word, up to two squares.
  if (empty(uLast, v0)) {
    // The same past the word's last square when that square gets a new tile.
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
