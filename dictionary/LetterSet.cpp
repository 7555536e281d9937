/*
 * Helpers for per-letter counts, letter bit sets and ASCII upper-casing of text in place.
 */
#include "dictionary/LetterSet.h"

#include <string>

void CountLetters(std::string_view text, LetterCounts& counts) {
  counts.fill(0);
  for (const char ch : text) {
    if (ch >= 'A' && ch <= 'Z') {
      ++counts[static_cast<std::size_t>(ch - 'A')];
    } else if (ch >= 'a' && ch <= 'z') {
      ++counts[static_cast<std::size_t>(ch - 'a')];
    }
  }
}

LetterSet LetterMask(const LetterCounts& counts) {
  LetterSet set = 0;
  for (std::size_t letter = 0; letter < counts.size(); ++letter) {
    // Counts of 2 for C and 1 for A set bits 2 and 0, the set 0x5.
    if (counts[letter] > 0) set |= LetterSet{1} << letter;
  }
  return set;
}

char* UpperCase(char* text) {
  // A null text is handed back as it is.
  if (text == nullptr) return nullptr;
  for (char* ch = text; *ch != '\0'; ++ch) *ch = UpperLetter(*ch);
  return text;
}

std::string& UpperCase(std::string& text) {
  for (char& ch : text) ch = UpperLetter(ch);
  return text;
}
