#pragma once

#include <cstdint>

#include "dictionary/LetterSet.h"

// One 32-bit word of the word graph: bits 0-23 first child (0 = none),
// bits 24-28 letter 1-26 for A-Z, bit 29 end of word, bit 30 last sibling.
// Example: 0x6100001B is the letter A, a word end, first child at 27.
class DictNode {
 public:
  static constexpr std::uint32_t kChildMask = 0x00FFFFFFu;
  static constexpr int kLetterShift = 24;
  static constexpr std::uint32_t kLetterMask = 0x1Fu << kLetterShift;
  static constexpr std::uint32_t kWordEndBit = 1u << 29;
  static constexpr std::uint32_t kLastSiblingBit = 1u << 30;
  static constexpr std::uint32_t kReservedBit = 1u << 31;

  constexpr DictNode() = default;
  constexpr explicit DictNode(std::uint32_t value) : value_(value) {}

  constexpr std::uint32_t Value() const { return value_; }
  constexpr int GetLetter() const {
    return static_cast<int>((value_ & kLetterMask) >> kLetterShift);
  }
  constexpr char GetLetterChar() const { return static_cast<char>(GetLetter() + kUpperOffset); }
  constexpr int GetFirstChild() const { return static_cast<int>(value_ & kChildMask); }
  constexpr bool IsWordEnd() const { return (value_ & kWordEndBit) != 0; }
  constexpr bool IsLastSibling() const { return (value_ & kLastSiblingBit) != 0; }

 private:
  std::uint32_t value_ = 0;
};

static_assert(sizeof(DictNode) == 4, "a node is one 32-bit word of the .dic file");
