#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/LetterSet.h"

// Every word of one length in graph order, e.g. for 3: "ACE", "ACT", ...,
// and for each position and letter the set of the words with that letter
// there, as a bit set over the words' numbers. A set of some of the words
// (a Bits value) is then narrowed to a position's letters by ANDing a few
// of those sets, without looking at a word.
class LengthWords {
 public:
  // A set of the words by their numbers: bit i of element i / 64.
  using Bits = std::vector<std::uint64_t>;

  // Takes the words, length letters each back to back.
  LengthWords(int length, std::vector<char> words);

  int Length() const { return length_; }
  std::size_t Count() const { return count_; }
  std::string_view Word(std::size_t index) const {
    return {words_.data() + index * static_cast<std::size_t>(length_),
            static_cast<std::size_t>(length_)};
  }
  // Every word.
  Bits All() const;
  // Keeps the words of set whose letter at position lies in letters, which
  // lie within was (the letters the set's words may have there).
  void Narrow(Bits& set, int position, LetterSet was, LetterSet letters) const;
  // Whether a word of set has letter (0 for 'A') at position.
  bool AnyWith(const Bits& set, int position, int letter) const;
  static std::size_t CountOf(const Bits& set);
  // The first number from index on that set holds, or Count().
  std::size_t Next(const Bits& set, std::size_t index) const;

 private:
  // The sets of one position, one per letter 'A' to 'Z'.
  static constexpr std::size_t kLetters = kLetterCount;

  std::size_t Offset(int position, int letter) const {
    return (static_cast<std::size_t>(position) * kLetters + static_cast<std::size_t>(letter)) *
           blocks_;
  }
  const std::uint64_t* With(int position, int letter) const {
    return byLetter_.data() + Offset(position, letter);  // no set when there is no word
  }

  int length_;
  std::vector<char> words_;
  std::size_t count_;
  std::size_t blocks_;
  std::vector<std::uint64_t> byLetter_;  // [position][letter] sets of blocks_ elements
};
