#pragma once

#include <array>

// Letter indexes: 0-25 for 'A'-'Z', 26 for the blank. As many tiles as
// there are kinds are also the most a rack holds: a rack of the pool or
// unlimited type holds one of each, and an own rack is kept to as many, so
// that the move entry names every tile by its index below kLetterKinds.
inline constexpr int kLetterKinds = 27;
inline constexpr int kBlankIndex = 26;

// One integer per letter index, e.g. the 27 tile counts of a pool.
using LetterTable = std::array<int, kLetterKinds>;

// Maps a letter to its index: 'A'-'Z' give 0-25, an index 0-25 passes
// unchanged, and everything else ('a'-'z' for a blank playing a letter,
// '[', '_', 26) gives the blank's 26; never an index outside the tables.
// Inline: scoring looks it up for every square of every candidate.
constexpr int LetterIndex(int c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 0 && c < kBlankIndex) return c;
  return kBlankIndex;
}

// The tile character of a letter index in tile texts: 'A'-'Z', '_' for 26.
char TileChar(int letterIndex);
// The letter index of a tile-text character ("AB_"): 'A'-'Z' a letter,
// anything else the blank.
int TileIndex(char ch);

// Tiles by letter index: what a pool or a rack holds.
class TileCounts {
 public:
  // letter: an index 0-26, 'A'-'Z', '[' or 'a'-'z' (see LetterIndex).
  int Count(int letter) const { return counts_[LetterIndex(letter)]; }
  int Total() const { return total_; }
  const LetterTable& Counts() const { return counts_; }

  void Add(int letter, int n);
  // Removing more tiles than there are is a programming error.
  void Remove(int letter, int n);

  // For the generator: letter is 'A'-'Z'. Returns its count when not 0;
  // else, when there is a blank, turns letter into lower case (a blank
  // playing it) and returns the blank count; else 0.
  int HasLetter(char& letter) const;

 protected:
  LetterTable counts_{};
  int total_ = 0;
};
