#pragma once

#include <string_view>

#include "boardgame/rules/LetterPool.h"

// The tiles of one player, drawn from the game's pool (not owned).
class TileRack : public TileCounts {
 public:
  // A negative size (hand-edited settings) is a rack of none.
  TileRack(LetterPool& pool, int size);

  int Size() const { return size_; }

  // n tiles of the letter go from the rack back into the pool.
  void Return(int letter, int n);
  void ReturnAll();
  void Clear() { ReturnAll(); }

  // min(tiles in the pool, free places on the rack).
  int NumToDraw() const;
  // Draws NumToDraw() tiles at random and records them in the turn's
  // TheMoveRecord as the item "T" with the tiles drawn ("TEQONI_"); returns
  // the tiles on the rack.
  int Fill(TurnState& turn);
  // Records "T" and text, then puts one tile on the rack for each
  // character ('A'-'Z' a letter, anything else a blank), taking it from the
  // pool when the pool holds one. Returns the tiles on the rack.
  int TakeTiles(TurnState& turn, std::string_view text);

 private:
  LetterPool* pool_;
  int size_;
};
