/*
 * Keeps, per letter, the tiles, the wildcards that allow it and how many are taken, and which
 * letter each wildcard holds. Take uses a letter's own tiles first. Otherwise FitWildcards runs a
 * search that may shift held letters between wildcards. Return frees a wildcard when the letter
 * had gone past its tiles. Both keep availableLetters_ current through UpdateAvailable.
 */
#include "dictionary/PatternTiles.h"

#include <cassert>

namespace {

constexpr LetterSet LetterBit(int letter) { return LetterSet{1} << letter; }

}  // namespace

void PatternTiles::Clear() {
  used_.fill(0);
  tiles_.fill(0);
  wildcardChoices_.fill(0);
  wildcardMasks_.fill(0);
  wildcardLetters_.fill(-1);
  freeWildcards_ = 0;
  wildcardCount_ = 0;
  availableLetters_ = 0;
}

void PatternTiles::AddTile(int letter) {
  ++tiles_[static_cast<std::size_t>(letter)];
  UpdateAvailable(letter);
}

void PatternTiles::AddWildcard(LetterSet letters) {
  assert(wildcardCount_ < kMaxWildcards);
  freeWildcards_ |= std::uint32_t{1} << wildcardCount_;
  wildcardMasks_[static_cast<std::size_t>(wildcardCount_++)] = letters;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (letters & LetterBit(letter)) {
      ++wildcardChoices_[static_cast<std::size_t>(letter)];
      UpdateAvailable(letter);
    }
  }
}

bool PatternTiles::Take(int letter) {
  const auto at = static_cast<std::size_t>(letter);
  // No more of a letter can be taken than its tiles plus the wildcards that allow it, whatever the
  // assignment.
  if (used_[at] >= tiles_[at] + wildcardChoices_[at]) return false;
  ++used_[at];
  std::uint32_t tried = 0;
  // used_ is raised first, so a letter still within its own tiles needs no wildcard.
  if (used_[at] <= tiles_[at] || FitWildcards(letter, tried)) {
    UpdateAvailable(letter);
    return true;
  }
  --used_[at];
  return false;
}

// Finds a wildcard for one more tile of letter, moving the letters that
// hold wildcards onto others where that frees one. The wildcards in use
// always cover every tile taken beyond the pool's, so one such search
// decides whether the new tile fits.
bool PatternTiles::FitWildcards(int letter, std::uint32_t& tried) {
  for (int k = 0; k < wildcardCount_; ++k) {
    const std::uint32_t bit = std::uint32_t{1} << k;
    if ((freeWildcards_ & bit) &&
        (wildcardMasks_[static_cast<std::size_t>(k)] & LetterBit(letter))) {
      freeWildcards_ &= ~bit;
      wildcardLetters_[static_cast<std::size_t>(k)] = letter;
      return true;
    }
  }
  // Worked case: wildcard 0 allows A or B and holds A, and wildcard 1 allows A and is free. Taking
  // B finds no free wildcard for B, so wildcard 0 is tried: its A moves to wildcard 1, and
  // wildcard 0 takes B.
  for (int k = 0; k < wildcardCount_; ++k) {
    const std::uint32_t bit = std::uint32_t{1} << k;
    const auto at = static_cast<std::size_t>(k);
    if ((tried & bit) || (freeWildcards_ & bit) || !(wildcardMasks_[at] & LetterBit(letter)))
      continue;
    // tried marks the wildcards already on the chain, so the search visits each at most once.
    tried |= bit;
    if (FitWildcards(wildcardLetters_[at], tried)) {
      wildcardLetters_[at] = letter;
      return true;
    }
  }
  return false;
}

void PatternTiles::Return(int letter) {
  const auto at = static_cast<std::size_t>(letter);
  if (used_[at] > tiles_[at]) {
    for (int k = wildcardCount_ - 1; k >= 0; --k) {
      if (wildcardLetters_[static_cast<std::size_t>(k)] == letter) {
        wildcardLetters_[static_cast<std::size_t>(k)] = -1;
        freeWildcards_ |= std::uint32_t{1} << k;
        break;
      }
    }
  }
  --used_[at];
  UpdateAvailable(letter);
}

void PatternTiles::UpdateAvailable(int letter) {
  const auto at = static_cast<std::size_t>(letter);
  if (used_[at] < tiles_[at] + wildcardChoices_[at]) {
    availableLetters_ |= LetterBit(letter);
  } else {
    availableLetters_ &= ~LetterBit(letter);
  }
}
