/*
 * Keeps the board's squares as 16-bit cells holding a state, an owner and a letter, beside a
 * layout of square codes, and derives per-square cross-check masks from the dictionary. Placing or
 * clearing a tile only marks the crossing row and column stale. ComputeCrossChecks later
 * recomputes the masks of just those lines and then has the scoring part recompute crossing
 * scores. ResetCells restores the squares from the layout and marks everything stale, so
 * ComputeCrossChecks must run before the masks are used. The anchor tests apply the free-form rule
 * to decide which empty squares a new word may be built from.
 */
#include "boardgame/rules/TavlorBoard.h"

#include <algorithm>
#include <cassert>

#include "boardgame/rules/Player.h"
#include "dictionary/WordGraph.h"

// rows and cols are clamped to 1 to kMaxSize. Missing layout rows, and characters missing from
// short rows, become plain 'a' squares.
TavlorBoard::TavlorBoard(Dictionary& dictionary, LetterPool& pool, int rows, int cols, int firstRow,
                         int firstCol, FirstDirection firstDir, int bonus, int bonusTiles,
                         const std::vector<std::string>& layout, FreeFormRule freeForm,
                         HotSquaresRule hotSquares)
    : scoring_(*this, pool, bonus, bonusTiles),
      dictionary_(&dictionary),
      rows_(std::clamp(rows, 1, kMaxSize)),
      cols_(std::clamp(cols, 1, kMaxSize)),
      firstRow_(firstRow),
      firstCol_(firstCol),
      firstDir_(firstDir),
      freeForm_(freeForm),
      hotSquares_(hotSquares) {
  for (int r = 1; r <= rows_; ++r) {
    const std::string* row =
        static_cast<std::size_t>(r - 1) < layout.size() ? &layout[r - 1] : nullptr;
    for (int c = 1; c <= cols_; ++c) {
      const bool given = row != nullptr && static_cast<std::size_t>(c - 1) < row->size();
      // Indices start at 1. The squares around them form a border that never holds a tile.
      layout_[r][c] = given ? (*row)[c - 1] : 'a';
    }
  }
}

std::string TavlorBoard::LayoutRow(int r) const {
  std::string row;
  for (int c = 1; c <= cols_; ++c) {
    const char code = layout_[r][c];
    // Any code other than b-z, B-Z or '@' is written as 'a', so a stored '#' comes back as 'a'.
    const bool premium = (code >= 'b' && code <= 'z') || (code >= 'B' && code <= 'Z');
    row.push_back(premium || code == '@' ? code : 'a');
  }
  return row;
}

// The player index is masked to four bits, like the owner stored in a cell.
bool TavlorBoard::HasOwnTile(int playerIndex) const { return ownTiles_[playerIndex & 0xF] > 0; }

bool TavlorBoard::CrossCheckAllows(Direction dir, int r, int c, char letter) const {
  const int index = PlayedLetter(letter) - 'A';
  // A letter outside the alphabet is never allowed.
  if (index < 0 || index >= kLetterCount) return false;
  return (CrossMask(dir, r, c) >> index) & 1u;
}

bool TavlorBoard::NearOwnTile(int playerIndex, int r, int c) const {
  if (!HasOwnTile(playerIndex)) {
    // Before a player has a tile of its own, the middle third counts as near. With 15 rows that is
    // rows 5 to 10.
    return r >= rows_ / 3 && r <= (2 * rows_) / 3 && c >= cols_ / 3 && c <= (2 * cols_) / 3;
  }
  const int owner = playerIndex & 0xF;
  return (HasTileAbove(r, c) && Owner(r - 1, c) == owner) ||
         (HasTileBelow(r, c) && Owner(r + 1, c) == owner) ||
         (HasTileLeft(r, c) && Owner(r, c - 1) == owner) ||
         (HasTileRight(r, c) && Owner(r, c + 1) == owner);
}

bool TavlorBoard::IsAnchor(Player& player, int r, int c, bool allowSkip) const {
  if (!IsEmpty(r, c)) return false;
  // SkipAnchor is consulted only for empty squares, after the emptiness test.
  if (allowSkip && player.SkipAnchor()) return false;
  switch (freeForm_) {
    case FreeFormRule::TouchTiles:
      return TouchesTile(r, c);
    case FreeFormRule::NearOwnTiles:
      return NearOwnTile(player.Index(), r, c);
    default:  // Anywhere, and any other stored value
      return true;
  }
}

LetterSet TavlorBoard::CrossCheck(Square square, Direction run) const {
  if (IsBlocked(square.row, square.col)) return 0;
  // An occupied square allows only its own letter.
  if (HasTile(square)) return LetterSet{1} << LetterIndex(square);

  // The run of tiles through the square: letters before the square, then
  // after it. The border squares hold no tile.
  const Line line{square, run};
  int before[kMaxSize];
  int after[kMaxSize];
  int beforeCount = 0;
  int afterCount = 0;
  int first = 0;
  while (HasTile(line.At(first - 1))) --first;
  // Letters are stored one higher, as dictionary nodes number letters from 1; GetLetter() - 1
  // below undoes this.
  for (int i = first; i < 0; ++i) before[beforeCount++] = LetterIndex(line.At(i)) + 1;
  for (int i = 1; HasTile(line.At(i)); ++i) after[afterCount++] = LetterIndex(line.At(i)) + 1;
  // No tile on either side means no cross word, so every letter fits.
  if (beforeCount == 0 && afterCount == 0) return kAllLetters;

  const DictNode* nodes = NodeArray(*dictionary_);
  if (nodes == nullptr) return 0;
  int node = 1;
  for (int i = 0; i < beforeCount; ++i) {
    const int found = FindSibling(nodes, node, before[i]);
    // No word begins with the letters before the square, so no letter can fill it.
    if (found == 0) return 0;
    node = nodes[found].GetFirstChild();
  }
  LetterSet mask = 0;
  // Siblings are consecutive entries, so ++i steps through each letter that can follow the prefix
  // until the last sibling.
  for (int i = node; i != 0; ++i) {
    const DictNode& place = nodes[i];
    // Without tiles after the square, the letter itself must end a word. Otherwise all the letters
    // after it must follow and the last must end a word. For "C_T", 'A' is allowed when the walk
    // through C, A, T ends on a word end.
    bool word = afterCount == 0 ? place.IsWordEnd() : false;
    int next = place.GetFirstChild();
    for (int k = 0; k < afterCount && next != 0; ++k) {
      const int found = FindSibling(nodes, next, after[k]);
      if (found == 0) break;
      if (k == afterCount - 1) word = nodes[found].IsWordEnd();
      next = nodes[found].GetFirstChild();
    }
    if (word) mask |= LetterSet{1} << (place.GetLetter() - 1);
    if (place.IsLastSibling()) break;
  }
  return mask & kAllLetters;
}

void TavlorBoard::SetDictionary(Dictionary& dictionary) {
  dictionary_ = &dictionary;
  // Every line is marked stale, because every mask depends on the dictionary.
  staleLines_.ways.fill(~0u);
  ComputeCrossChecks();
}

void TavlorBoard::MarkStale(int r, int c) {
  // A tile at (r,c) changes the Down run of column c, from which the Across masks there are
  // derived, and the Across run of row r for the Down masks.
  staleLines_[Direction::Across] |= 1u << c;
  staleLines_[Direction::Down] |= 1u << r;
  scoring_.MarkStale();
}

void TavlorBoard::ComputeCrossChecks() {
  // The border squares keep mask 0.
  for (const Direction dir : {Direction::Across, Direction::Down}) {
    const Direction run = Other(dir);
    std::uint32_t& stale = staleLines_[dir];
    for (int k = 1; k <= LineCount(run); ++k) {
      // Only lines marked stale are recomputed. Bit k of stale stands for line k.
      if (((stale >> k) & 1u) == 0) continue;
      const Line line = BoardLine(run, k);
      for (int i = 1; i <= LineLength(run); ++i) {
        MaskOf(*this, dir, line.At(i)) = CrossCheck(line.At(i), run);
      }
    }
    stale = 0;
  }
  // Crossing scores are recomputed after the masks are up to date.
  scoring_.ComputeCrossingScores();
}

void TavlorBoard::PlaceTile(int playerIndex, int r, int c, char letter) {
  assert(IsEmpty(r, c) && "POOL: IsEmpty(r,c)");
  const bool blank = letter >= 'a';
  // A lowercase letter is a blank played as that letter. Either case gives an index from 0 to 25.
  const int index = (letter - (blank ? 'a' : 'A')) & 0xFF;
  const int owner = playerIndex & 0xF;
  cells_[r][c] =
      static_cast<std::uint16_t>((cells_[r][c] & 0xC000) | (blank ? kStateBlankTile : kStateTile) |
                                 (owner << kOwnerShift) | (index << kLetterShift));
  // The count per owner is what HasOwnTile and the near-own-tile anchors read.
  ++ownTiles_[owner];
  MarkStale(r, c);
}

void TavlorBoard::ClearSquare(int r, int c) {
  // The count goes down before the cell is cleared, because Owner reads the cell.
  if (HasTile(r, c)) --ownTiles_[Owner(r, c)];
  cells_[r][c] = static_cast<std::uint16_t>(cells_[r][c] & ~kStateMask);
  MarkStale(r, c);
}

void TavlorBoard::ResetCells() {
  for (int r = 1; r <= rows_; ++r) {
    for (int c = 1; c <= cols_; ++c) {
      // '@' squares of the layout start blocked, and all others start empty.
      const std::uint16_t state = layout_[r][c] == '@' ? kStateBlocked : kStateEmpty;
      cells_[r][c] = static_cast<std::uint16_t>((cells_[r][c] & ~kStateMask) | state);
    }
  }
  std::fill(std::begin(ownTiles_), std::end(ownTiles_), 0);
  // All lines and scores are marked stale. The masks stay old until ComputeCrossChecks runs.
  staleLines_.ways.fill(~0u);
  scoring_.MarkStale();
}
