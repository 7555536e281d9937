/*
 * Tests words against a concept's word list: a bit per hashed word rejects most words before the
 * exact set look-up, and the empty_ flag makes a new or cleared set pass everything.
 */
#include "dictionary/Hash.h"

#include <algorithm>
#include <cassert>

// Bits are rounded up to whole 16-bit words: 100 bits give 7 words, that is 112 bits.
Hash::Hash(int bitCount) : bits_(static_cast<std::size_t>(std::max(1, (bitCount + 15) / 16))) {
  assert(bitCount > 0);
}

void Hash::Clear() {
  PassNothing();
  empty_ = true;
}

void Hash::PassNothing() {
  std::fill(bits_.begin(), bits_.end(), std::uint16_t{0});
  words_.clear();
  empty_ = false;
}

std::uint32_t Hash::Index(std::string_view word) const {
  std::uint32_t h = 0;
  for (const char ch : word) {
    // Character codes count as signed bytes, so bytes from 0x80 subtract.
    const int code = static_cast<signed char>(ch);
    h = (h * 26u + static_cast<std::uint32_t>(code - 65)) % 0xFFFFFFFEu;
  }
  // With 112 bits, "B" lands on bit 1 and "BA" on bit 26.
  return static_cast<std::uint32_t>(h % (bits_.size() * 16));
}

void Hash::Add(std::string_view word) {
  const std::uint32_t bit = Index(word);
  bits_[bit / 16] |= static_cast<std::uint16_t>(1u << (bit % 16));
  words_.emplace(word);
  empty_ = false;
}

bool Hash::Contains(std::string_view word) const {
  if (empty_) return true;
  const std::uint32_t bit = Index(word);
  return (bits_[bit / 16] >> (bit % 16) & 1u) != 0 && words_.contains(word);
}
