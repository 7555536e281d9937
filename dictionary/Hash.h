#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A bit set over words: a word's bit is its base-26 value (A = 0) reduced
// modulo 0xFFFFFFFE, modulo the set size. An empty set passes every word.
class Hash {
 public:
  explicit Hash(int bitCount);

  void Clear();
  // Clears every bit and makes the set pass no word at all, unlike a new or
  // cleared set, which passes every word: the filter of concepts that match
  // no word.
  void PassNothing();
  std::uint32_t Index(std::string_view word) const;
  void Add(std::string_view word);
  bool Contains(std::string_view word) const;
  bool IsEmpty() const { return empty_; }

 private:
  std::vector<std::uint16_t> bits_;
  bool empty_ = true;
};
