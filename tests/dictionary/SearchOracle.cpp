/*
 * Computes reference results for dictionary searches by brute force. Parse turns pattern text into
 * positions, each fixed to a letter set or open to be filled from a pool of lettered tiles and
 * wildcard letter sets. Place checks one word at an offset against those positions, then asks
 * PoolCovers whether the tiles plus distinct wildcards can supply the letters it took.
 * OracleSearch runs this per word for anagram, prefix and suffix searches, while Sequences chains
 * words across all positions for multi-word searches, sharing one pool over the whole chain.
 * Results come back as numbered lines built by Line.
 */
#include "tests/dictionary/SearchOracle.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <sstream>

namespace {

// Parse refuses patterns with more positions than this.
constexpr std::size_t kMostPositions = 32;
const std::string kVowelText = "AEIOU";

using Letters = std::array<bool, 26>;

// text must hold only 'A' to 'Z', since each index is c - 'A'.
Letters LettersOf(std::string_view text) {
  Letters letters{};
  for (const char c : text) letters[static_cast<std::size_t>(c - 'A')] = true;
  return letters;
}

Letters AllLetters() {
  Letters letters;
  letters.fill(true);
  return letters;
}

Letters Complement(Letters letters) {
  for (bool& in : letters) in = !in;
  return letters;
}

bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAnyLetter(char c) { return IsUpperLetter(c) || (c >= 'a' && c <= 'z'); }
// Gives 0 to 25 for either case; meaningful only when IsAnyLetter(c) holds.
int IndexOf(char c) { return IsUpperLetter(c) ? c - 'A' : c - 'a'; }

struct Position {
  bool open = false;  // filled from the pool
  Letters letters{};  // the fixed letters when not open
};

// Each open position adds exactly one pool item: either one count in tiles for a lowercase letter,
// or one letter set in wildcards.
struct ParsedPattern {
  std::vector<Position> positions;
  std::array<int, 26> tiles{};
  std::vector<Letters> wildcards;
  bool refused = false;  // a malformed set, or too many positions

  void Fixed(const Letters& letters) { positions.push_back({false, letters}); }
  void Tile(int letter) {
    positions.push_back({true, {}});
    ++tiles[static_cast<std::size_t>(letter)];
  }
  void Wildcard(const Letters& letters) {
    positions.push_back({true, {}});
    wildcards.push_back(letters);
  }
};

// Reads a set from text[at] (just after '['); returns the index after ']'
// or npos when it is malformed.
std::size_t ReadSet(std::string_view text, std::size_t at, ParsedPattern& pattern) {
  bool complement = false;
  if (at < text.size() && (text[at] == '!' || text[at] == '^')) {
    complement = true;
    ++at;
  }
  // A set whose first letter is uppercase, as in [AB], becomes a fixed position; a lowercase first
  // letter, as in [ab], makes it a wildcard. Later letters may be either case.
  const bool fixed = at < text.size() && IsUpperLetter(text[at]);
  Letters letters{};
  for (;;) {
    if (at >= text.size()) return std::string_view::npos;
    if (text[at] == ']') break;
    if (!IsAnyLetter(text[at])) return std::string_view::npos;
    // A range such as a-e marks indices 0 to 4; a reversed range like e-a marks nothing, since
    // from then exceeds to.
    const int from = IndexOf(text[at++]);
    int to = from;
    if (at < text.size() && text[at] == '-') {
      ++at;
      if (at >= text.size() || !IsAnyLetter(text[at])) return std::string_view::npos;
      to = IndexOf(text[at++]);
    }
    for (int letter = from; letter <= to; ++letter)
      letters[static_cast<std::size_t>(letter)] = true;
  }
  // The complement is taken after the whole set is read, so [!AE] leaves 24 letters.
  if (complement) letters = Complement(letters);
  if (fixed) {
    pattern.Fixed(letters);
  } else {
    pattern.Wildcard(letters);
  }
  // Steps past the closing ']'.
  return at + 1;
}

ParsedPattern Parse(std::string_view text) {
  ParsedPattern pattern;
  const Letters vowels = LettersOf(kVowelText);
  // Characters not handled below are skipped and add no position.
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at++];
    if (IsUpperLetter(c)) {
      pattern.Fixed(LettersOf(std::string(1, c)));
    } else if (c >= 'a' && c <= 'z') {
      pattern.Tile(c - 'a');
    } else if (c == '*') {
      pattern.Fixed(vowels);
    } else if (c == ':') {
      pattern.Fixed(AllLetters());
    } else if (c == '=') {
      pattern.Fixed(Complement(vowels));
    } else if (c == '.') {
      pattern.Wildcard(AllLetters());
    } else if (c == '+') {
      pattern.Wildcard(vowels);
    } else if (c == '-') {
      pattern.Wildcard(Complement(vowels));
    } else if (c == '[') {
      at = ReadSet(text, at, pattern);
      // A malformed set refuses the whole pattern; with no positions, every search returns
      // nothing.
      if (at == std::string_view::npos) return ParsedPattern{{}, {}, {}, true};
    }
  }
  // A longer pattern is refused whole.
  if (pattern.positions.size() > kMostPositions) return ParsedPattern{{}, {}, {}, true};
  return pattern;
}

// Whether distinct wildcards can stand for every tile taken beyond the pool.
bool CoverUnits(const std::vector<int>& units, std::size_t next,
                const std::vector<Letters>& wildcards, std::vector<bool>& held) {
  // Every unit has a wildcard. The loop tries each free wildcard that allows units[next] and
  // releases it on failure, so an early choice never blocks a later unit.
  if (next == units.size()) return true;
  for (std::size_t k = 0; k < wildcards.size(); ++k) {
    if (held[k] || !wildcards[k][static_cast<std::size_t>(units[next])]) continue;
    held[k] = true;
    if (CoverUnits(units, next + 1, wildcards, held)) return true;
    held[k] = false;
  }
  return false;
}

bool PoolCovers(const ParsedPattern& pattern, const std::array<int, 26>& used) {
  std::vector<int> units;
  // units gets one entry per letter used beyond its tile count: with tiles[E] = 1 and used[E] = 3,
  // E is added twice.
  for (int letter = 0; letter < 26; ++letter) {
    for (int n = pattern.tiles[static_cast<std::size_t>(letter)];
         n < used[static_cast<std::size_t>(letter)]; ++n) {
      units.push_back(letter);
    }
  }
  // Each unit needs its own wildcard, so more units than wildcards fails at once.
  if (units.size() > pattern.wildcards.size()) return false;
  std::vector<bool> held(pattern.wildcards.size(), false);
  return CoverUnits(units, 0, pattern.wildcards, held);
}

// Places word at offset: fixed positions must hold its letter, open ones
// add to used, which the pool must then cover.
bool Place(const ParsedPattern& pattern, const std::string& word, std::size_t offset,
           std::array<int, 26>& used) {
  for (std::size_t k = 0; k < word.size(); ++k) {
    const Position& position = pattern.positions[offset + k];
    // Word letters must be 'A' to 'Z', and offset + word.size() must not pass the position count.
    const auto letter = static_cast<std::size_t>(word[k] - 'A');
    if (position.open) {
      ++used[letter];
    } else if (!position.letters[letter]) {
      return false;
    }
  }
  // used carries the letters of earlier words in a chain, so the pool is checked against
  // everything taken so far.
  return PoolCovers(pattern, used);
}

struct Limits {
  int minLength, maxLength, minCount, maxCount;
};

Limits Clamp(const ParsedPattern& pattern, SearchType type, int minLength, int maxLength,
             int minCount, int maxCount) {
  const int count = static_cast<int>(pattern.positions.size());
  // Values below 1 fall back: minLength and minCount to 1, maxLength to the position count. A
  // maxLength above the count is cut to it, so 10 on 6 positions gives 6.
  Limits limits{minLength < 1 ? 1 : minLength,
                maxLength < 1 || maxLength > count ? count : maxLength, minCount < 1 ? 1 : minCount,
                1};
  // Only multi-word searches allow more than one word; there, maxCount below 1 means up to one
  // word per position.
  if (type == SearchType::MultiWord) limits.maxCount = maxCount < 1 ? count : maxCount;
  return limits;
}

std::string Line(long number, const std::string& text) {
  char line[300];
  // The number is left-aligned in five columns before the text, so 3 and CAT give "3     CAT" and
  // a newline. snprintf truncates anything past the buffer's 299 characters.
  std::snprintf(line, sizeof line, "%-5ld %s\n", number, text.c_str());
  return line;
}

// Every sequence of words that fills the positions from offset on.
void Sequences(const std::vector<std::string>& words, const ParsedPattern& pattern,
               const Limits& limits, std::size_t offset, const std::array<int, 26>& used,
               std::vector<std::string>& chosen, std::vector<std::string>& texts) {
  // All positions are filled, so the chain is kept only if its word count is within limits.
  if (offset == pattern.positions.size()) {
    const int count = static_cast<int>(chosen.size());
    if (count < limits.minCount || count > limits.maxCount) return;
    std::string text;
    for (const std::string& word : chosen) text += (text.empty() ? "" : " ") + word;
    texts.push_back(text);
    return;
  }
  // maxCount words are already chosen but positions remain, so this branch cannot finish.
  if (static_cast<int>(chosen.size()) >= limits.maxCount) return;
  // The last word allowed must fill the rest.
  const bool last = static_cast<int>(chosen.size()) + 1 == limits.maxCount;
  for (const std::string& word : words) {
    const int length = static_cast<int>(word.size());
    if (length < limits.minLength || length > limits.maxLength) continue;
    if (offset + word.size() > pattern.positions.size()) continue;
    if (last && offset + word.size() != pattern.positions.size()) continue;
    // The copy lets each candidate start from the same pool use, so a failed Place leaves nothing
    // behind.
    std::array<int, 26> next = used;
    if (!Place(pattern, word, offset, next)) continue;
    chosen.push_back(word);
    Sequences(words, pattern, limits, offset + word.size(), next, chosen, texts);
    chosen.pop_back();
  }
}

// Every rising sequence of words from words[first] on that takes exactly
// the tiles left.
void RisingSets(const std::vector<std::string>& words, std::size_t first, int lettersLeft,
                std::array<int, 26>& left, std::vector<std::string>& chosen, int minCount,
                std::vector<std::string>& phrases) {
  if (lettersLeft == 0) {
    if (static_cast<int>(chosen.size()) < minCount) return;
    std::string phrase;
    // Each word is followed by a space, the last one included.
    for (const std::string& word : chosen) phrase += word + " ";
    phrases.push_back(phrase);
    return;
  }
  // Recursing with k rather than k + 1 lets a word repeat while keeping indices non-decreasing.
  // Each multiset of words therefore appears once, in word-list order.
  for (std::size_t k = first; k < words.size(); ++k) {
    const std::string& word = words[k];
    std::array<int, 26> next = left;
    bool fits = static_cast<int>(word.size()) <= lettersLeft;
    // Once a count goes below zero, && stops further decrements and the word is skipped.
    for (const char c : word) fits = fits && --next[static_cast<std::size_t>(c - 'A')] >= 0;
    if (!fits) continue;
    chosen.push_back(word);
    RisingSets(words, k, lettersLeft - static_cast<int>(word.size()), next, chosen, minCount,
               phrases);
    chosen.pop_back();
  }
}

// Splits on whitespace, sorts the words and rejoins them with trailing spaces, so "TO AT" becomes
// "AT TO ". Reorderings of one chain thus give one phrase.
std::string SortedPhrase(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> parts;
  for (std::string word; in >> word;) parts.push_back(word);
  std::sort(parts.begin(), parts.end());
  std::string phrase;
  for (const std::string& word : parts) phrase += word + " ";
  return phrase;
}

std::vector<std::string> SortedSequences(const std::vector<std::string>& words,
                                         const ParsedPattern& pattern, const Limits& limits) {
  std::vector<std::string> texts;
  std::vector<std::string> chosen;
  if (!pattern.positions.empty()) Sequences(words, pattern, limits, 0, {}, chosen, texts);
  // Sorting makes the output order independent of the order in which chains were found.
  std::sort(texts.begin(), texts.end());
  return texts;
}

}  // namespace

std::vector<std::string> OracleSearch(const std::vector<std::string>& words,
                                      std::string_view patternText, SearchType type, int minLength,
                                      int maxLength, int minCount, int maxCount) {
  const ParsedPattern pattern = Parse(patternText);
  const Limits limits = Clamp(pattern, type, minLength, maxLength, minCount, maxCount);
  const int count = static_cast<int>(pattern.positions.size());
  std::vector<std::string> lines;
  // Refused or empty patterns give no lines.
  if (count == 0) return lines;

  // Adds each word of exactly length letters that Place accepts at offset, numbering lines from 1.
  // Each word starts from a fresh pool use.
  const auto singlePass = [&](int length, int offset) {
    for (const std::string& word : words) {
      std::array<int, 26> used{};
      if (static_cast<int>(word.size()) == length &&
          Place(pattern, word, static_cast<std::size_t>(offset), used)) {
        lines.push_back(Line(static_cast<long>(lines.size()) + 1, word));
      }
    }
  };
  switch (type) {
    case SearchType::Anagram:
      singlePass(count, 0);
      break;
    case SearchType::Prefix:
      for (int length = limits.minLength; length <= limits.maxLength; ++length)
        singlePass(length, 0);
      break;
    case SearchType::Suffix:
      for (int length = limits.minLength; length <= limits.maxLength; ++length) {
        // Suffix words end at the last position, so a 3-letter word on 7 positions starts at
        // offset 4.
        singlePass(length, count - length);
      }
      break;
    case SearchType::MultiWord: {
      // Chains that reorder the same words share a sorted phrase. Only the first, in sorted chain
      // order, is written.
      std::set<std::string> written;
      for (const std::string& text : SortedSequences(words, pattern, limits)) {
        const std::string phrase = SortedPhrase(text);
        if (written.insert(phrase).second)
          lines.push_back(Line(static_cast<long>(lines.size()) + 1, phrase));
      }
      break;
    }
  }
  return lines;
}

std::vector<std::string> OracleRisingPhrases(const std::vector<std::string>& words,
                                             std::string_view patternText, int minLength,
                                             int maxLength, int minCount, int maxCount) {
  const ParsedPattern pattern = Parse(patternText);
  const Limits limits =
      Clamp(pattern, SearchType::MultiWord, minLength, maxLength, minCount, maxCount);
  std::vector<std::string> lines;
  std::string last;
  for (const std::string& text : SortedSequences(words, pattern, limits)) {
    const std::string phrase = SortedPhrase(text);
    // A phrase is kept only when it sorts strictly after the last kept one. This drops adjacent
    // repeats and any phrase that sorts earlier.
    if (phrase <= last) continue;
    last = phrase;
    lines.push_back(Line(static_cast<long>(lines.size()) + 1, phrase));
  }
  return lines;
}

std::vector<std::string> OracleTilePhrases(const std::vector<std::string>& words,
                                           std::string_view patternText, int minCount) {
  const ParsedPattern pattern = Parse(patternText);
  // Only tile letters can be drawn; fixed and wildcard positions add nothing to left.
  std::array<int, 26> left = pattern.tiles;
  std::vector<std::string> chosen;
  std::vector<std::string> phrases;
  const int count = static_cast<int>(pattern.positions.size());
  // lettersLeft starts at the position count. A phrase is therefore written only when its word
  // lengths add up to that count and no letter is used more often than its tile count.
  if (count > 0) RisingSets(words, 0, count, left, chosen, minCount, phrases);
  std::vector<std::string> lines;
  for (const std::string& phrase : phrases) {
    lines.push_back(Line(static_cast<long>(lines.size()) + 1, phrase));
  }
  return lines;
}
