#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/LetterSet.h"
#include "dictionary/PatternTiles.h"

// A parsed search pattern with its limits: per position a fixed letter set,
// or a place filled from the pool ("c.T": two pool places, then T).
struct SearchPattern {
  // Positions are bits of one 32-bit word; the pool's packed counts and
  // sub-multiset numbers of the phrase search have room for 32 tiles.
  static constexpr int kMaxPositions = 32;
  static_assert(PatternTiles::kMaxWildcards >= kMaxPositions, "every position may be a wildcard");

  // Reads a pattern such as "c.t" or "C[AEIOU]T" afresh: upper-case letters,
  // '*' ':' '=' and [A..] sets are fixed positions; lower-case letters are
  // pool tiles, '.' '+' '-' and [a..] sets pool wildcards, each filling one
  // open position; other characters are skipped. Returns "" or why the
  // pattern is refused, for the user to read: a malformed set ("c[a-",
  // "[ab") or more than kMaxPositions positions. A refused pattern keeps no
  // position, so it finds nothing. The limits below are left to the caller.
  std::string Parse(std::string_view text);

  bool IsPoolPosition(int position) const {
    return (poolPositions & (std::uint32_t{1} << position)) != 0;
  }
  std::uint32_t FixedPositions() const {
    return static_cast<std::uint32_t>((std::uint64_t{1} << positionCount) - 1) & ~poolPositions;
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
