/*
 * Provides Move's bounded text copies and placement setter, 64-bit saturated addition of points,
 * and the bit mask of a pattern's new tiles.
 */
#include "boardgame/rules/Move.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

void CopyText(char* target, std::string_view text) {
  // Longer text is cut to kMaxWordLength characters, so the target needs room for one more
  // character, the terminator.
  const std::size_t n = std::min<std::size_t>(text.size(), kMaxWordLength);
  std::memcpy(target, text.data(), n);
  target[n] = '\0';
}

}  // namespace

void Move::SetWord(std::string_view text) { CopyText(word, text); }

void Move::SetPattern(std::string_view text) { CopyText(pattern, text); }

void Move::SetPlacement(Line line) {
  row = static_cast<std::int8_t>(line.start.row);
  col = static_cast<std::int8_t>(line.start.col);
  dir = line.dir;
}

int AddPoints(int total, std::int64_t points) {
  // The sum is formed in 64 bits, so it cannot overflow before the clamp.
  const std::int64_t sum = total + points;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int Move::NewTileMask() const {
  int mask = 0;
  for (int i = 0; pattern[i] != '\0'; ++i) {
    // Example: "HE-RT" sets bits 0, 1, 3 and 4, giving 27.
    if (pattern[i] != '-') mask |= 1 << i;
  }
  return mask;
}
