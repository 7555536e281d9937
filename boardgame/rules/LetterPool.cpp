/*
 * Holds the undrawn tiles as a count per letter kind, together with the game's letter scores. Set
 * loads new counts or restores the initial ones, and both DrawRandom and TakeTiles remove tiles
 * through Add. TakeTiles also appends its draw to the turn's move record.
 */
#include "boardgame/rules/LetterPool.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "boardgame/rules/MoveItem.h"
#include "boardgame/rules/MoveRecord.h"
#include "boardgame/rules/TurnState.h"

LetterPool::LetterPool(const LetterTable* counts, const LetterTable* scores) {
  Set(counts, scores);
}

void LetterPool::Set(const LetterTable* counts, const LetterTable* scores) {
  if (counts != nullptr) {
    for (int i = 0; i < kLetterKinds; ++i) {
      // A count outside 0..kMaxLetterTiles is cut to that range, so -3 becomes 0.
      initialCounts_[i] = std::clamp((*counts)[i], 0, kMaxLetterTiles);
    }
  }
  counts_ = initialCounts_;
  // total_ sums every kind, blanks included, and DrawRandom draws against it.
  total_ = std::accumulate(counts_.begin(), counts_.end(), 0);
  if (scores != nullptr) scores_ = *scores;
}

void LetterPool::Reset() { Set(nullptr, nullptr); }

int LetterPool::DrawRandom(TurnState& turn) {
  assert(total_ > 0 && "POOL: Total()>0");
  // r picks one tile, and the loop subtracts each kind's count in index order. Example: with A at
  // 9, B at 2 and r = 10, 10 is not below 9, so r becomes 1, which is below 2, so B is drawn.
  int r = turn.random.Random(total_);
  for (int i = 0; i < kLetterKinds; ++i) {
    if (r < counts_[i]) {
      Add(i, -1);
      return i;
    }
    r -= counts_[i];
  }
  return kBlankIndex;  // only reached with negative counts
}

int LetterPool::TakeTiles(TurnState& turn, std::string_view text) {
  // The draw is recorded before any tile is removed, using the full text, including letters the
  // pool lacks.
  AppendMoveRecordItem(turn.TheMoveRecord, MoveItem::Tiles(MoveItemKind::Draw, text).RecordText());
  for (char ch : text) {
    const int letter = TileIndex(ch);
    if (counts_[letter] > 0) Add(letter, -1);
  }
  return total_;
}
