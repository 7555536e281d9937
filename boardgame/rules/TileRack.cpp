/*
 * Moves tiles between one player's rack and the shared pool: Fill and TakeTiles add to the rack
 * and record a draw item in the turn's move record, while Return and ReturnAll send tiles back.
 */
#include "boardgame/rules/TileRack.h"

#include <algorithm>
#include <cassert>

#include "boardgame/rules/MoveItem.h"
#include "boardgame/rules/MoveRecord.h"
#include "boardgame/rules/TurnState.h"

TileRack::TileRack(LetterPool& pool, int size) : pool_(&pool), size_(std::max(size, 0)) {}

void TileRack::Return(int letter, int n) {
  Remove(letter, n);
  pool_->Add(letter, n);
}

void TileRack::ReturnAll() {
  for (int i = 0; i < kLetterKinds; ++i) {
    if (counts_[i] != 0) Return(i, counts_[i]);
  }
}

// Rack size 7 holding 4 with 10 in the pool draws 3; with 2 in the pool, 2; a full rack draws 0.
int TileRack::NumToDraw() const { return std::max(0, std::min(pool_->Total(), size_ - total_)); }

int TileRack::Fill(TurnState& turn) {
  const int n = NumToDraw();
  std::string tiles;
  for (int i = 0; i < n; ++i) {
    const int letter = pool_->DrawRandom(turn);
    Add(letter, 1);
    tiles += TileChar(letter);
  }
  AppendMoveRecordItem(turn.TheMoveRecord, MoveItem::Tiles(MoveItemKind::Draw, tiles).RecordText());
  return total_;
}

int TileRack::TakeTiles(TurnState& turn, std::string_view text) {
  AppendMoveRecordItem(turn.TheMoveRecord, MoveItem::Tiles(MoveItemKind::Draw, text).RecordText());
  for (char ch : text) {
    const int letter = TileIndex(ch);
    Add(letter, 1);
    // Each character goes on the rack even when the pool has none of it; the pool loses only tiles
    // it holds.
    if (pool_->Count(letter) > 0) pool_->Remove(letter, 1);
  }
  return total_;
}
