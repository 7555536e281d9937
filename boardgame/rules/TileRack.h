#pragma once

#include <string_view>

#include "LetterPool.h"

// The tiles of one player, drawn from the game's pool (not owned).
class TileRack {
 public:
  TileRack(LetterPool& pool, int size);

  // letter: an index 0-26, 'A'-'Z', '[' or 'a'-'z' (see LetterIndex).
  int Count(int letter) const { return counts_[LetterIndex(letter)]; }
  int Total() const { return total_; }
  int Size() const { return size_; }
  const LetterTable& Counts() const { return counts_; }

  void Add(int letter, int n);
  // Removing more tiles than the rack holds is a programming error.
  void Remove(int letter, int n);
  // As LetterPool::HasLetter, over the rack.
  int HasLetter(char& letter) const;

  // n tiles of the letter go from the rack back into the pool.
  void Return(int letter, int n);
  void ReturnAll();
  void Clear() { ReturnAll(); }

  // min(tiles in the pool, free places on the rack).
  int NumToDraw() const;
  // Draws NumToDraw() tiles at random and records them as the item "T"
  // with the tiles drawn ("TEQONI_"); returns the tiles on the rack.
  int Fill();
  // Records "T" and text, then puts one tile on the rack for each
  // character ('A'-'Z' a letter, anything else a blank), taking it from the
  // pool when the pool holds one. Returns the tiles on the rack.
  int TakeTiles(std::string_view text);

 private:
  LetterTable counts_{};
  LetterPool* pool_;
  int size_;
  int total_ = 0;
};
