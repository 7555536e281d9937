#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int kLetterCount = 26;
// Where letters are numbered 1-26 (word-graph nodes, board square codes,
// rows and columns in move texts), number + kUpperOffset is the capital and number + kLowerOffset
// the small letter.
inline constexpr int kUpperOffset = 'A' - 1;
inline constexpr int kLowerOffset = 'a' - 1;

// A set of letters: bit i stands for 'A' + i.
using LetterSet = std::uint32_t;

inline constexpr LetterSet kAllLetters = 0x3FFFFFFu;
inline constexpr LetterSet kVowels = 0x104111u;       // A E I O U
inline constexpr LetterSet kConsonants = 0x3EFBEEEu;  // the 21 others

// Per-letter counts, index 0 for 'A'.
using LetterCounts = std::array<int, kLetterCount>;

// Counts the letters of text, upper and lower case alike; other characters
// are ignored.
void CountLetters(std::string_view text, LetterCounts& counts);

// The set of letters whose count is above 0.
LetterSet LetterMask(const LetterCounts& counts);

// A lower-case ASCII letter in upper case; any other character as it is.
constexpr char UpperLetter(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// Turns the lower-case ASCII letters of text into upper case in place and
// returns it.
char* UpperCase(char* text);
std::string& UpperCase(std::string& text);
