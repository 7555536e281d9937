#pragma once

#include <array>
#include <cstdint>

#include "dictionary/LetterSet.h"

// The letter tiles and wildcards of a search pattern ("ca." has one C, one
// A and a wildcard for any letter), and the letters taken from them by the
// word under way. A letter is taken from its own tiles first, else from a
// wildcard that may stand for it; taking moves letters between wildcards
// where that frees one, so a letter is refused only when no assignment of
// all taken letters to tiles and wildcards exists. Letters go back in the
// reverse order of taking.
class PatternTiles {
 public:
  // Wildcards are bits of one 32-bit word.
  static constexpr int kMaxWildcards = 32;

  // No tiles, no wildcards, nothing taken.
  void Clear();
  void AddTile(int letter);
  // At most kMaxWildcards of them.
  void AddWildcard(LetterSet letters);

  bool Take(int letter);
  void Return(int letter);

  // The letters of which one more could be taken now (ignoring what that
  // would cost others).
  LetterSet Available() const { return availableLetters_; }
  bool HasWildcards() const { return wildcardCount_ > 0; }
  int TilesOf(int letter) const { return tiles_[static_cast<std::size_t>(letter)]; }

 private:
  bool FitWildcards(int letter, std::uint32_t& tried);
  void UpdateAvailable(int letter);

  std::array<int, kLetterCount> used_{};
  std::array<int, kLetterCount> tiles_{};
  std::array<int, kLetterCount> wildcardChoices_{};
  std::array<LetterSet, kMaxWildcards> wildcardMasks_{};
  // The letter each wildcard holds, -1 while it is free (bit k of
  // freeWildcards_); every letter taken beyond tiles_ holds one.
  std::array<int, kMaxWildcards> wildcardLetters_{};
  std::uint32_t freeWildcards_ = 0;
  int wildcardCount_ = 0;
  LetterSet availableLetters_ = 0;
};
