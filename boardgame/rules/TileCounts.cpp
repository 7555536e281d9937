/*
 * Converts between letter indexes and tile characters, and keeps a count per index with a running
 * total.
 */
#include "boardgame/rules/TileCounts.h"

#include <cassert>

char TileChar(int letterIndex) {
  return letterIndex >= 0 && letterIndex < kBlankIndex ? static_cast<char>('A' + letterIndex) : '_';
}

int TileIndex(char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' : kBlankIndex; }

void TileCounts::Add(int letter, int n) {
  counts_[LetterIndex(letter)] += n;
  total_ += n;
}

void TileCounts::Remove(int letter, int n) {
  [[maybe_unused]] const int count = counts_[LetterIndex(letter)];
  assert(count >= n && "POOL: tiles[ch]>=cnt");
  Add(letter, -n);
}

// A blank answers only when no tile of the letter is left: no 'Q' but two blanks turns letter into
// 'q' and returns 2.
int TileCounts::HasLetter(char& letter) const {
  if (const int count = Count(letter); count != 0) return count;
  if (const int blanks = counts_[kBlankIndex]; blanks != 0) {
    letter = static_cast<char>(letter - 'A' + 'a');
    return blanks;
  }
  return 0;
}
