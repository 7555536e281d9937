#pragma once

#include <array>
#include <cstdint>

#include "dictionary/LetterSet.h"
#include "dictionary/PatternTiles.h"

// A parsed search pattern with its limits: per position a fixed letter set,
// or a place filled from the pool ("c.T": two pool places, then T).
struct SearchPattern {
  static constexpr int kMaxPositions = 20;

  bool IsPoolPosition(int position) const {
    return (poolPositions & (std::uint32_t{1} << position)) != 0;
  }
  std::uint32_t FixedPositions() const {
    return ((std::uint32_t{1} << positionCount) - 1) & ~poolPositions;
  }

  // The letters of each fixed position (0 at pool positions; a fixed set
  // may also be empty and fit nothing).
  std::array<LetterSet, kMaxPositions> positionMasks{};
  std::uint32_t poolPositions = 0;
  int positionCount = 0;
  PatternTiles pool;
  // After set-up: least and most letters of a word and words of a phrase.
  int minLength = 1;
  int maxLength = 1;
  int minCount = 1;
  int maxCount = 1;
};
