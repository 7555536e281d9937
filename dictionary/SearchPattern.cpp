/*
 * Turns pattern text into a SearchPattern in one left-to-right pass. ReadElement takes one
 * character, or a whole bracketed set through ReadSet, and appends either a fixed position with
 * its letter mask or a pool position that also adds a tile or wildcard to the pattern's pool.
 * Positions past kMaxPositions are only counted, so reading goes on and the refusal can name the
 * full count. The first fault recorded stays, and Parse clears the pattern both before reading and
 * after a refusal.
 */
#include "dictionary/SearchPattern.h"

#include <string>

namespace {

constexpr LetterSet LetterBit(int letter) { return LetterSet{1} << letter; }

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
// Only meaningful for letters; 'c' and 'C' both give 2.
int LetterIndex(char c) { return IsUpper(c) ? c - 'A' : c - 'a'; }

// A set as the user typed it, from its '[' to its ']' or the end of the
// text, shortened to about 20 bytes without cutting a UTF-8 character.
std::string QuoteSet(std::string_view set) {
  constexpr std::size_t kMostBytes = 20;
  // Cuts just after the first ']' so the quote ends with the set; without one the rest of the text
  // is quoted.
  const std::size_t close = set.find(']');
  if (close != std::string_view::npos) set = set.substr(0, close + 1);
  std::string quote = "\"";
  if (set.size() <= kMostBytes) {
    quote += set;
  } else {
    std::size_t end = kMostBytes;
    while (end > 0 && (static_cast<unsigned char>(set[end]) & 0xC0) == 0x80) --end;
    quote += set.substr(0, end);
    quote += "...";
  }
  quote += '"';
  return quote;
}

// Fills a SearchPattern element by element; positions past the limit are
// counted but not kept.
class PatternParser {
 public:
  explicit PatternParser(SearchPattern& pattern) : pattern_(pattern) {}

  std::string Read(std::string_view text);

 private:
  std::string_view ReadElement(std::string_view text);
  std::string_view ReadSet(std::string_view text);
  void AddPosition(LetterSet positionMask);
  void AddTile(int letter);
  void AddWildcard(LetterSet letters);
  bool AddPoolPosition();

  SearchPattern& pattern_;
  int positions_ = 0;
  std::string fault_;
};

std::string PatternParser::Read(std::string_view text) {
  while (!text.empty()) text = ReadElement(text);
  // A set fault stops reading early, so the count check only runs when no such fault was recorded.
  if (fault_.empty() && positions_ > SearchPattern::kMaxPositions) {
    fault_ = "The pattern has " + std::to_string(positions_) +
             " positions; a search takes at most " + std::to_string(SearchPattern::kMaxPositions) +
             ".";
  }
  return fault_;
}

std::string_view PatternParser::ReadElement(std::string_view text) {
  const char c = text.front();
  // Every element except a set takes exactly one byte.
  const std::string_view rest = text.substr(1);
  if (IsUpper(c)) {
    AddPosition(LetterBit(c - 'A'));
  } else if (IsLower(c)) {
    AddTile(c - 'a');
  } else {
    switch (c) {
      case '*':
        AddPosition(kVowels);
        break;
      case ':':
        AddPosition(kAllLetters);
        break;
      case '=':
        AddPosition(kConsonants);
        break;
      case '.':
        AddWildcard(kAllLetters);
        break;
      case '+':
        AddWildcard(kVowels);
        break;
      case '-':
        AddWildcard(kConsonants);
        break;
      case '[':
        // ReadSet returns the text after its ']', or an empty view on a fault, which ends the loop
        // in Read.
        return ReadSet(text);
      default:
        break;  // white space and other characters are no element
    }
  }
  return rest;
}

// text starts at the '[': "[!a-m]..." gives a wildcard for N-Z. The first
// letter decides: upper case a fixed set, anything else a wildcard.
std::string_view PatternParser::ReadSet(std::string_view text) {
  const auto refuse = [&](const char* why) {
    fault_ = "The set ";
    fault_ += QuoteSet(text);
    fault_ += why;
    return std::string_view{};
  };
  constexpr char kUnclosed[] = " has no closing \"]\".";
  std::size_t at = 1;
  // '!' or '^' right after '[' complements the set: "[^a-c]" keeps D to Z.
  const bool complement = at < text.size() && (text[at] == '!' || text[at] == '^');
  if (complement) ++at;
  // Only this first letter's case matters; the letters after it count the same in either case
  // through LetterIndex.
  const bool positional = at < text.size() && IsUpper(text[at]);
  LetterSet letters = 0;
  for (;;) {
    if (at >= text.size()) return refuse(kUnclosed);
    if (text[at] == ']') break;
    if (!IsLetter(text[at])) {
      return refuse(" holds something other than letters and ranges such as a-m.");
    }
    const int first = LetterIndex(text[at++]);
    int last = first;
    // A reversed range such as "z-a" adds nothing, as the loop below runs only while first <=
    // last.
    if (at < text.size() && text[at] == '-') {
      ++at;
      if (at >= text.size()) return refuse(kUnclosed);
      if (!IsLetter(text[at])) return refuse(" has a range without its last letter after \"-\".");
      last = LetterIndex(text[at++]);
    }
    for (int letter = first; letter <= last; ++letter) letters |= LetterBit(letter);
  }
  // The complement is masked with kAllLetters so that no bit outside it is set.
  if (complement) letters = ~letters & kAllLetters;
  if (positional) {
    AddPosition(letters);
  } else {
    AddWildcard(letters);
  }
  // at is on the ']' here, so the text after the set starts one byte later.
  return text.substr(at + 1);
}

void PatternParser::AddPosition(LetterSet positionMask) {
  // The counter rises even past the limit so Read can report the full count, but nothing is stored
  // then, which keeps the index inside positionMasks.
  if (++positions_ > SearchPattern::kMaxPositions) return;
  pattern_.positionMasks[static_cast<std::size_t>(pattern_.positionCount++)] = positionMask;
}

void PatternParser::AddTile(int letter) {
  if (AddPoolPosition()) pattern_.pool.AddTile(letter);
}

void PatternParser::AddWildcard(LetterSet letters) {
  if (AddPoolPosition()) pattern_.pool.AddWildcard(letters);
}

// An open position for a tile or wildcard; false past the limit.
bool PatternParser::AddPoolPosition() {
  if (++positions_ > SearchPattern::kMaxPositions) return false;
  // The bit is that of the position about to be added, so poolPositions and positionMasks stay
  // aligned; a pool position stores mask 0.
  pattern_.poolPositions |= std::uint32_t{1} << pattern_.positionCount;
  pattern_.positionMasks[static_cast<std::size_t>(pattern_.positionCount++)] = 0;
  return true;
}

}  // namespace

std::string SearchPattern::Parse(std::string_view text) {
  *this = SearchPattern{};
  pool.Clear();
  std::string fault = PatternParser(*this).Read(text);
  // Positions read before the fault are dropped, so a refused pattern matches nothing.
  if (!fault.empty()) {
    *this = SearchPattern{};
    pool.Clear();
  }
  return fault;
}
