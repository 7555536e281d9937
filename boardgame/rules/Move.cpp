#include "Move.h"

#include <algorithm>
#include <cstring>

namespace {

void CopyText(char* target, std::string_view text) {
  const std::size_t n = std::min<std::size_t>(text.size(), kMaxWordLength);
  std::memcpy(target, text.data(), n);
  target[n] = '\0';
}

}  // namespace

void Move::SetWord(std::string_view text) { CopyText(word, text); }

void Move::SetPattern(std::string_view text) { CopyText(pattern, text); }

int Move::NewTileMask() const {
  int mask = 0;
  for (int i = 0; pattern[i] != '\0'; ++i) {
    if (pattern[i] != '-') mask |= 1 << i;
  }
  return mask;
}
