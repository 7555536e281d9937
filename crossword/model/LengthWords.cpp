/*
 * Builds and queries the per-length word index. The constructor fills a bit set of word numbers
 * for every position and letter, and the other methods combine such sets block by block with AND,
 * OR and popcount, never reading a word's letters.
 */
#include "crossword/model/LengthWords.h"

#include <bit>
#include <utility>

LengthWords::LengthWords(int length, std::vector<char> words)
    : length_(length),
      words_(std::move(words)),
      count_(words_.size() / static_cast<std::size_t>(length)),
      blocks_((count_ + 63) / 64),
      byLetter_(static_cast<std::size_t>(length) * kLetters * blocks_, 0) {
  for (std::size_t index = 0; index < count_; ++index) {
    const std::string_view word = Word(index);
    for (int position = 0; position < length_; ++position) {
      const int letter = word[static_cast<std::size_t>(position)] - 'A';
      // Word 70 sets bit 6 of block 1 in the set of the letter it has at each position.
      byLetter_[Offset(position, letter) + index / 64] |= std::uint64_t{1} << (index % 64);
    }
  }
}

LengthWords::Bits LengthWords::All() const {
  Bits set(blocks_, ~std::uint64_t{0});
  // Keeps only real words in the last block: for 70 words it is (1 << 6) - 1, the bits for numbers
  // 64 to 69.
  if (count_ % 64 != 0) set.back() = (std::uint64_t{1} << (count_ % 64)) - 1;
  return set;
}

// ANDs in the letters kept or takes out the letters dropped, whichever
// are fewer.
void LengthWords::Narrow(Bits& set, int position, LetterSet was, LetterSet letters) const {
  const LetterSet dropped = was & ~letters;
  if (dropped == 0) return;
  const LetterSet kept = was & letters;
  // Only letters in was occur at position, so ORing the kept letters' sets and ANDing equals
  // clearing every dropped letter's set; narrowing 26 letters to {E} then costs one OR instead of
  // 25 clears.
  if (std::popcount(kept) < std::popcount(dropped)) {
    Bits any(blocks_, 0);
    for (LetterSet rest = kept; rest != 0; rest &= rest - 1) {
      const std::uint64_t* with = With(position, std::countr_zero(rest));
      for (std::size_t i = 0; i < blocks_; ++i) any[i] |= with[i];
    }
    for (std::size_t i = 0; i < blocks_; ++i) set[i] &= any[i];
    return;
  }
  for (LetterSet rest = dropped; rest != 0; rest &= rest - 1) {
    const std::uint64_t* with = With(position, std::countr_zero(rest));
    for (std::size_t i = 0; i < blocks_; ++i) set[i] &= ~with[i];
  }
}

bool LengthWords::AnyWith(const Bits& set, int position, int letter) const {
  const std::uint64_t* with = With(position, letter);
  for (std::size_t i = 0; i < blocks_; ++i) {
    if ((set[i] & with[i]) != 0) return true;
  }
  return false;
}

std::size_t LengthWords::CountOf(const Bits& set) {
  std::size_t count = 0;
  for (const std::uint64_t block : set) count += static_cast<std::size_t>(std::popcount(block));
  return count;
}

std::size_t LengthWords::Next(const Bits& set, std::size_t index) const {
  for (std::size_t block = index / 64; block < blocks_; ++block) {
    std::uint64_t bits = set[block];
    // Masks off the bits below index in its block; an index at or past the last block skips the
    // loop and gives count_.
    if (block == index / 64) bits &= ~std::uint64_t{0} << (index % 64);
    if (bits != 0) return block * 64 + static_cast<std::size_t>(std::countr_zero(bits));
  }
  return count_;
}
