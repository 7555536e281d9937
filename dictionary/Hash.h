#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The words of a concept filter, exactly: a word passes only when it was
// added. A bit set answers most words at once: a word's bit is its base-26
// value (A = 0) reduced modulo 0xFFFFFFFE, modulo the set size, and a word
// on a clear bit is out; a word on a set bit is looked up among the added
// words, since other words fall on it too (A and AA, TASK and LOVE). An
// empty set passes every word.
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
  // A look-up by string_view copies no word.
  struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const {
      return std::hash<std::string_view>()(word);
    }
  };

  std::vector<std::uint16_t> bits_;
  std::unordered_set<std::string, WordHash, std::equal_to<>> words_;
  bool empty_ = true;
};
