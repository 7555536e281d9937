#include "dictionary/PatternSearch.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <ostream>

bool StopRequested = false;

namespace {

constexpr LetterSet LetterBit(int letter) { return LetterSet{1} << letter; }

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
int LetterIndex(char c) { return IsUpper(c) ? c - 'A' : c - 'a'; }

}  // namespace

PatternSearch::PatternSearch(const Dictionary& dictionary) : dict_(dictionary) {}

// ---- Set-up ----

void PatternSearch::PrepareSearch(std::string_view pattern, SearchType type, int minLength,
                                  int maxLength, int minCount, int maxCount,
                                  std::string_view conceptKeys) {
  StopRequested = false;
  tilesUsed_.fill(0);
  poolTiles_.fill(0);
  wildcardChoices_.fill(0);
  wildcardLetters_.fill(-1);
  positionMasks_.fill(0);
  wildcardMasks_.fill(0);
  poolPositions_ = 0;
  positionCount_ = 0;
  wildcardCount_ = 0;

  // A malformed set refuses the whole pattern: half a pattern would find
  // words the user did not ask for.
  std::string_view text = pattern;
  while (!text.empty()) {
    const std::optional<std::string_view> rest = ParseElement(text);
    if (!rest) {
      poolTiles_.fill(0);
      wildcardChoices_.fill(0);
      poolPositions_ = 0;
      positionCount_ = 0;
      wildcardCount_ = 0;
      break;
    }
    text = *rest;
  }

  minLength_ = minLength < 1 ? 1 : minLength;
  maxLength_ = maxLength < 1 || maxLength > positionCount_ ? positionCount_ : maxLength;
  minCount_ = minCount < 1 ? 1 : minCount;
  if (type != SearchType::MultiWord) {
    maxCount_ = 1;
  } else {
    maxCount_ = maxCount < 1 ? positionCount_ : maxCount;
  }

  freeWildcards_ = (std::uint32_t{1} << wildcardCount_) - 1;
  matchCount_ = 0;
  lastPhraseLength_ = 0;
  writtenPhrases_.clear();
  const std::uint32_t allPositions = (std::uint32_t{1} << positionCount_) - 1;
  sortedPhrases_ = poolPositions_ == allPositions;
  availableLetters_ = 0;
  for (int letter = 0; letter < kLetterCount; ++letter) UpdateAvailable(letter);
  passCount_ = 0;
  finished_ = true;

  // Lists run over consecutive nodes in rising letters, so the letters from
  // a node to its list's end build up from the array's end; the root list
  // (from node 1) holds all 26.
  const int nodeCount = dict_.GetNodeCount();
  listLetters_.assign(static_cast<std::size_t>(nodeCount), 0);
  for (int index = nodeCount - 1; index > 0; --index) {
    const DictNode& node = dict_.GetNode(index);
    const LetterSet after =
        node.IsLastSibling() || index + 1 == nodeCount ? 0 : listLetters_[index + 1];
    listLetters_[index] = LetterBit(node.GetLetter() - 1) | after;
  }

  conceptFilter_.reset();
  if (!conceptKeys.empty()) conceptFilter_ = dict_.BuildConceptFilter(conceptKeys, 0, nullptr);
}

std::optional<std::string_view> PatternSearch::ParseElement(std::string_view text) {
  const char c = text.front();
  const std::string_view rest = text.substr(1);
  if (IsUpper(c)) {
    AddPosition(LetterBit(c - 'A'));
  } else if (IsLower(c)) {
    AddPoolTile(c - 'a');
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
        return ParseSet(rest);
      default:
        break;  // white space and other characters are no element
    }
  }
  return rest;
}

// text follows the '[': "!a-m]..." gives a wildcard for N-Z. The first
// letter decides: upper case a fixed set, anything else a wildcard.
std::optional<std::string_view> PatternSearch::ParseSet(std::string_view text) {
  std::size_t at = 0;
  const bool complement = at < text.size() && (text[at] == '!' || text[at] == '^');
  if (complement) ++at;
  const bool positional = at < text.size() && IsUpper(text[at]);
  LetterSet letters = 0;
  while (true) {
    if (at >= text.size() || (text[at] != ']' && !IsLetter(text[at]))) return std::nullopt;
    if (text[at] == ']') break;
    const int first = LetterIndex(text[at++]);
    int last = first;
    if (at < text.size() && text[at] == '-') {
      ++at;
      if (at >= text.size() || !IsLetter(text[at])) return std::nullopt;
      last = LetterIndex(text[at++]);
    }
    for (int letter = first; letter <= last; ++letter) letters |= LetterBit(letter);
  }
  if (complement) letters = ~letters & kAllLetters;
  if (positional) {
    AddPosition(letters);
  } else {
    AddWildcard(letters);
  }
  return text.substr(at + 1);
}

// Elements past the limits are read but ignored.
void PatternSearch::AddPosition(LetterSet positionMask) {
  if (positionCount_ >= kMaxPositions) return;
  positionMasks_[positionCount_++] = positionMask;
}

void PatternSearch::AddPoolTile(int letter) {
  if (positionCount_ >= kMaxPositions) return;
  poolPositions_ |= std::uint32_t{1} << positionCount_;
  positionMasks_[positionCount_++] = 0;
  ++poolTiles_[letter];
}

void PatternSearch::AddWildcard(LetterSet letters) {
  if (positionCount_ >= kMaxPositions || wildcardCount_ >= kMaxWildcards) return;
  poolPositions_ |= std::uint32_t{1} << positionCount_;
  positionMasks_[positionCount_++] = 0;
  wildcardMasks_[wildcardCount_++] = letters;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (letters & LetterBit(letter)) ++wildcardChoices_[letter];
  }
}

// ---- Pool bookkeeping ----

bool PatternSearch::TakeTile(int letter) {
  if (tilesUsed_[letter] >= poolTiles_[letter] + wildcardChoices_[letter]) return false;
  ++tilesUsed_[letter];
  std::uint32_t tried = 0;
  if (tilesUsed_[letter] <= poolTiles_[letter] || FitWildcards(letter, tried)) {
    UpdateAvailable(letter);
    return true;
  }
  --tilesUsed_[letter];
  return false;
}

// Finds a wildcard for one more tile of letter, moving the letters that
// hold wildcards onto others where that frees one. The wildcards in use
// always cover every tile taken beyond the pool's, so one such search
// decides whether the new tile fits.
bool PatternSearch::FitWildcards(int letter, std::uint32_t& tried) {
  for (int k = 0; k < wildcardCount_; ++k) {
    const std::uint32_t bit = std::uint32_t{1} << k;
    if ((freeWildcards_ & bit) && (wildcardMasks_[k] & LetterBit(letter))) {
      freeWildcards_ &= ~bit;
      wildcardLetters_[k] = letter;
      return true;
    }
  }
  for (int k = 0; k < wildcardCount_; ++k) {
    const std::uint32_t bit = std::uint32_t{1} << k;
    if ((tried & bit) || (freeWildcards_ & bit) || !(wildcardMasks_[k] & LetterBit(letter)))
      continue;
    tried |= bit;
    if (FitWildcards(wildcardLetters_[k], tried)) {
      wildcardLetters_[k] = letter;
      return true;
    }
  }
  return false;
}

void PatternSearch::ReturnTile(int letter) {
  if (tilesUsed_[letter] > poolTiles_[letter]) {
    for (int k = wildcardCount_ - 1; k >= 0; --k) {
      if (wildcardLetters_[k] == letter) {
        wildcardLetters_[k] = -1;
        freeWildcards_ |= std::uint32_t{1} << k;
        break;
      }
    }
  }
  --tilesUsed_[letter];
  UpdateAvailable(letter);
}

void PatternSearch::UpdateAvailable(int letter) {
  if (tilesUsed_[letter] < poolTiles_[letter] + wildcardChoices_[letter]) {
    availableLetters_ |= LetterBit(letter);
  } else {
    availableLetters_ &= ~LetterBit(letter);
  }
}

bool PatternSearch::TakePosition(int letter, int position) {
  if (IsPoolPosition(position)) return TakeTile(letter);
  return (positionMasks_[position] & LetterBit(letter)) != 0;
}

void PatternSearch::ReturnPosition(int letter, int position) {
  if (IsPoolPosition(position)) ReturnTile(letter);
}

// The letters that may stand at position: a fixed set, or what the pool
// still has; none that would put a word below the word before it for good.
LetterSet PatternSearch::CandidateLetters(int position, WordOrder order, int letterIndex,
                                          int wordNumber) const {
  if (!IsPoolPosition(position)) return positionMasks_[position];
  const bool fixedLater = (FixedPositions() >> position >> 1) != 0;
  if (order == WordOrder::Below) return fixedLater ? availableLetters_ : 0;
  LetterSet letters = availableLetters_;
  if (order == WordOrder::Tied && !fixedLater && letterIndex < PreviousWordLength(wordNumber)) {
    letters &= ~(LetterBit(PreviousWordLetter(wordNumber, letterIndex)) - 1);
  }
  return letters;
}

int PatternSearch::NodeOfLetter(int listStart, int letter) const {
  return listStart + std::popcount(listLetters_[listStart] & (LetterBit(letter) - 1));
}

// ---- Multi-word rules ----
//
// Two neighbouring words that both lie on open positions can swap places:
// the phrase still fits, and its text is lower when the later word is the
// lower one. The walk meets texts in rising order, so a sequence with such
// a falling pair only repeats a phrase met before; it is never built. Without
// fixed positions the words of a phrase thus come in sorted order only.
// WordOrder follows a word against the one before it while that pair may
// swap; a word that falls below it may still end on a fixed position.

bool PatternSearch::IsPoolPosition(int position) const {
  return (poolPositions_ & (std::uint32_t{1} << position)) != 0;
}

std::uint32_t PatternSearch::FixedPositions() const {
  return ((std::uint32_t{1} << positionCount_) - 1) & ~poolPositions_;
}

PatternSearch::WordOrder PatternSearch::StartOrder(int wordNumber) const {
  if (wordNumber < 2) return WordOrder::Above;
  const int start = wordBegin_[wordNumber - 2] - (wordNumber - 2);
  const std::uint32_t span = ((std::uint32_t{1} << PreviousWordLength(wordNumber)) - 1) << start;
  return (FixedPositions() & span) == 0 ? WordOrder::Tied : WordOrder::Above;
}

int PatternSearch::PreviousWordLength(int wordNumber) const {
  if (wordNumber < 2) return 0;
  return wordBegin_[wordNumber - 1] - 1 - wordBegin_[wordNumber - 2];
}

int PatternSearch::PreviousWordLetter(int wordNumber, int letterIndex) const {
  return wordBuffer_[wordBegin_[wordNumber - 2] + letterIndex] - 'A';
}

PatternSearch::WordOrder PatternSearch::NextOrder(WordOrder order, int letter, int position,
                                                  int letterIndex, int wordNumber) const {
  if (!IsPoolPosition(position)) return WordOrder::Above;
  if (order != WordOrder::Tied) return order;
  if (letterIndex >= PreviousWordLength(wordNumber)) return WordOrder::Above;
  const int before = PreviousWordLetter(wordNumber, letterIndex);
  if (letter == before) return WordOrder::Tied;
  return letter < before ? WordOrder::Below : WordOrder::Above;
}

bool PatternSearch::CanEndWord(WordOrder order, int wordLength, int wordNumber) const {
  if (wordLength < minLength_ || wordLength > maxLength_ || wordNumber > maxCount_) return false;
  // Still tied: the word is the one before or a part of it.
  return order == WordOrder::Above ||
         (order == WordOrder::Tied && wordLength == PreviousWordLength(wordNumber));
}

// Whether the positions from nextPosition on can still be filled by words
// of the allowed lengths without passing maxCount nor falling short of
// minCount.
bool PatternSearch::CanStartWord(int nextPosition, int wordNumber) const {
  const int remaining = positionCount_ - nextPosition;
  if (wordNumber >= maxCount_ || remaining < minLength_) return false;
  const long long most = static_cast<long long>(maxCount_ - wordNumber) * maxLength_;
  return most >= remaining && wordNumber + remaining / minLength_ >= minCount_;
}

bool PatternSearch::CanExtendWord(const DictNode& node, int position, int wordLength) const {
  return node.GetFirstChild() != 0 && position < positionCount_ - 1 && wordLength < maxLength_;
}

// ---- Recursive form ----

void PatternSearch::Search(std::string_view pattern, SearchType type, int minLength, int maxLength,
                           int minCount, int maxCount, std::string_view conceptKeys) {
  if (!dict_.HasNodes()) return;
  PrepareSearch(pattern, type, minLength, maxLength, minCount, maxCount, conceptKeys);
  if (positionCount_ == 0) return;
  switch (type) {
    case SearchType::Anagram:
      SearchSingle(1, 0, 0, positionCount_);
      break;
    case SearchType::Prefix:
      for (int length = minLength_; length <= maxLength_; ++length) SearchSingle(1, 0, 0, length);
      break;
    case SearchType::Suffix:
      for (int length = minLength_; length <= maxLength_; ++length) {
        SearchSingle(1, 0, positionCount_ - length, length);
      }
      break;
    case SearchType::MultiWord:
      wordBegin_[0] = 0;
      SearchMulti(1, 0, 0, 1, 1, WordOrder::Above);
      break;
  }
}

void PatternSearch::SearchSingle(int listStart, int depth, int position, int length) {
  const LetterSet list = listLetters_[static_cast<std::size_t>(listStart)];
  for (LetterSet candidates = list & CandidateLetters(position, WordOrder::Above, depth, 1);
       candidates != 0 && !StopRequested; candidates &= candidates - 1) {
    const int letter = std::countr_zero(candidates);
    if (!TakePosition(letter, position)) continue;
    const DictNode& node = dict_.GetNode(NodeOfLetter(listStart, letter));
    wordBuffer_[depth] = static_cast<char>('A' + letter);
    if (depth + 1 < length) {
      SearchSingle(node.GetFirstChild(), depth + 1, position + 1, length);
    } else if (node.IsWordEnd()) {
      ReportWord({wordBuffer_.data(), static_cast<std::size_t>(depth) + 1});
    }
    ReturnPosition(letter, position);
  }
}

// At a word end a next word is tried before the longer word, so phrases
// are met in byte order of their text (the blank sorts below letters).
void PatternSearch::SearchMulti(int listStart, int position, int bufferPos, int wordLength,
                                int wordNumber, WordOrder order) {
  const LetterSet list = listLetters_[static_cast<std::size_t>(listStart)];
  for (LetterSet candidates = list & CandidateLetters(position, order, wordLength - 1, wordNumber);
       candidates != 0 && !StopRequested; candidates &= candidates - 1) {
    const int letter = std::countr_zero(candidates);
    if (!TakePosition(letter, position)) continue;
    const DictNode& node = dict_.GetNode(NodeOfLetter(listStart, letter));
    const WordOrder next = NextOrder(order, letter, position, wordLength - 1, wordNumber);
    wordBuffer_[bufferPos] = static_cast<char>('A' + letter);
    if (node.IsWordEnd() && CanEndWord(next, wordLength, wordNumber)) {
      if (position == positionCount_ - 1) {
        if (wordNumber >= minCount_) {
          ReportPhrase({wordBuffer_.data(), static_cast<std::size_t>(bufferPos) + 1});
        }
      } else if (CanStartWord(position + 1, wordNumber)) {
        wordBuffer_[bufferPos + 1] = ' ';
        wordBegin_[wordNumber] = bufferPos + 2;
        SearchMulti(1, position + 1, bufferPos + 2, 1, wordNumber + 1, StartOrder(wordNumber + 1));
      }
    }
    if (CanExtendWord(node, position, wordLength)) {
      SearchMulti(node.GetFirstChild(), position + 1, bufferPos + 1, wordLength + 1, wordNumber,
                  next);
    }
    ReturnPosition(letter, position);
  }
}

// ---- Resumable form ----

void PatternSearch::BeginSearch(std::string_view pattern, SearchType type, int minLength,
                                int maxLength, int minCount, int maxCount,
                                std::string_view conceptKeys) {
  if (!dict_.HasNodes()) return;
  searchType_ = type;
  PrepareSearch(pattern, type, minLength, maxLength, minCount, maxCount, conceptKeys);
  const auto addPass = [this](int length, int offset) {
    if (passCount_ >= kMaxPasses) return;
    passLength_[passCount_] = length;
    passOffset_[passCount_] = offset;
    ++passCount_;
  };
  if (positionCount_ > 0) {
    switch (type) {
      case SearchType::Anagram:
      case SearchType::MultiWord:
        addPass(positionCount_, 0);
        break;
      case SearchType::Prefix:
        for (int length = minLength_; length <= maxLength_; ++length) addPass(length, 0);
        break;
      case SearchType::Suffix:
        for (int length = minLength_; length <= maxLength_; ++length) {
          addPass(length, positionCount_ - length);
        }
        break;
    }
  }
  passIndex_ = 0;
  finished_ = passCount_ == 0;
  if (!finished_) StartPass(passLength_[0], passOffset_[0], searchType_ == SearchType::MultiWord);
}

int PatternSearch::ContinueSearch(int maxSteps) {
  if (finished_ || !dict_.HasNodes()) {
    finished_ = true;
    return -1;
  }
  for (int step = 0; step < std::max(maxSteps, 1); ++step) {
    if (StopRequested) {
      finished_ = true;
      return -1;
    }
    if (Step() < 0) {
      if (++passIndex_ >= passCount_) {
        finished_ = true;
        return -1;
      }
      StartPass(passLength_[passIndex_], passOffset_[passIndex_],
                searchType_ == SearchType::MultiWord);
    }
  }
  return 0;
}

// A pass whose first position no letter can fill is empty: top_ is -1.
void PatternSearch::StartPass(int length, int offset, bool multi) {
  multiWord_ = multi;
  lastDepth_ = length - 1;
  wordStart_ = 0;
  top_ = 0;
  listStart_[0] = 1;
  positionOffset_ = offset;
  phraseWords_ = 1;
  wordBegin_[0] = 0;
  if (!SetCandidate(0, TopCandidates())) top_ = -1;
}

// One step tries the node on top of the stack: it goes down (a next word
// first, then a longer word) or on to the next sibling that may fit.
int PatternSearch::Step() {
  if (top_ < 0) return -1;
  if (TakeTop()) {
    const DictNode& node = dict_.GetNode(stack_[top_]);
    const int wordLength = top_ - wordStart_ + 1;
    const int position = top_ + positionOffset_;
    const bool canEnd =
        node.IsWordEnd() && (!multiWord_ || CanEndWord(order_[top_], wordLength, phraseWords_));
    if (top_ == lastDepth_) {
      if (canEnd && (!multiWord_ || phraseWords_ >= minCount_)) ReportStack();
    } else {
      if (multiWord_ && canEnd && CanStartWord(position + 1, phraseWords_) && PushWord()) return 0;
      const bool extend =
          multiWord_ ? CanExtendWord(node, position, wordLength) : node.GetFirstChild() != 0;
      if (extend && PushChild(node.GetFirstChild())) return 0;
    }
    ReturnTop();
  }
  return Backtrack();
}

// Moves the top node, whose tile is back, to its next sibling that may
// fit, leaving lists that have none; leaving the first letter of a word
// lets the word before it go on with longer words. -1 when the pass is done.
int PatternSearch::Backtrack() {
  for (;;) {
    const int letter = dict_.GetNode(stack_[top_]).GetLetter() - 1;
    if (SetCandidate(top_, TopCandidates() & ~((LetterBit(letter) << 1) - 1))) return 0;
    if (top_ == 0) return -1;
    const bool closing = multiWord_ && top_ == wordStart_;
    if (closing) {
      --phraseWords_;
      wordStart_ = wordBegin_[phraseWords_ - 1] - (phraseWords_ - 1);
    }
    --top_;
    if (closing) {
      const DictNode& node = dict_.GetNode(stack_[top_]);
      if (CanExtendWord(node, top_ + positionOffset_, top_ - wordStart_ + 1) &&
          PushChild(node.GetFirstChild())) {
        return 0;
      }
    }
    ReturnTop();
  }
}

PatternSearch::WordOrder PatternSearch::TopOrderBefore() const {
  return top_ == wordStart_ ? StartOrder(phraseWords_) : order_[top_ - 1];
}

LetterSet PatternSearch::TopCandidates() const {
  return listLetters_[static_cast<std::size_t>(listStart_[top_])] &
         CandidateLetters(top_ + positionOffset_, TopOrderBefore(), top_ - wordStart_,
                          phraseWords_);
}

bool PatternSearch::SetCandidate(int depth, LetterSet candidates) {
  if (candidates == 0) return false;
  stack_[depth] = NodeOfLetter(listStart_[depth], std::countr_zero(candidates));
  return true;
}

bool PatternSearch::TakeTop() {
  const int letter = dict_.GetNode(stack_[top_]).GetLetter() - 1;
  const int position = top_ + positionOffset_;
  if (!TakePosition(letter, position)) return false;
  order_[top_] = NextOrder(TopOrderBefore(), letter, position, top_ - wordStart_, phraseWords_);
  wordBuffer_[top_ + phraseWords_ - 1] = static_cast<char>('A' + letter);
  return true;
}

void PatternSearch::ReturnTop() {
  ReturnPosition(dict_.GetNode(stack_[top_]).GetLetter() - 1, top_ + positionOffset_);
}

bool PatternSearch::PushChild(int listStart) {
  ++top_;
  listStart_[top_] = listStart;
  if (SetCandidate(top_, TopCandidates())) return true;
  --top_;
  return false;
}

bool PatternSearch::PushWord() {
  const int bufferPos = top_ + phraseWords_ - 1;
  wordBuffer_[bufferPos + 1] = ' ';
  wordBegin_[phraseWords_] = bufferPos + 2;
  const int previousStart = wordStart_;
  ++phraseWords_;
  ++top_;
  wordStart_ = top_;
  listStart_[top_] = 1;
  if (SetCandidate(top_, TopCandidates())) return true;
  --phraseWords_;
  --top_;
  wordStart_ = previousStart;
  return false;
}

void PatternSearch::ReportStack() {
  const std::string_view text(wordBuffer_.data(),
                              static_cast<std::size_t>(lastDepth_ + phraseWords_));
  if (multiWord_) {
    ReportPhrase(text);
  } else {
    ReportWord(text);
  }
}

// ---- Hits ----

void PatternSearch::ReportWord(std::string_view word) {
  if (conceptFilter_ && !conceptFilter_->Contains(word)) return;
  ++matchCount_;
  WriteLine(word);
}

// "DOG ACT" is written as "ACT DOG ", once.
void PatternSearch::ReportPhrase(std::string_view phrase) {
  std::array<std::string_view, kMaxPositions> words;
  std::size_t wordCount = 0;
  for (std::size_t at = 0; at < phrase.size() && wordCount < words.size();) {
    const std::size_t end = std::min(phrase.find(' ', at), phrase.size());
    if (end > at) words[wordCount++] = phrase.substr(at, end - at);
    at = end + 1;
  }
  std::sort(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(wordCount));

  std::array<char, kBufferSize> sorted;
  std::size_t length = 0;
  for (std::size_t i = 0; i < wordCount; ++i) {
    std::copy(words[i].begin(), words[i].end(),
              sorted.begin() + static_cast<std::ptrdiff_t>(length));
    length += words[i].size();
    sorted[length++] = ' ';
  }
  const std::string_view text(sorted.data(), length);

  if (sortedPhrases_) {
    if (text <= std::string_view(lastPhrase_.data(), static_cast<std::size_t>(lastPhraseLength_)))
      return;
    std::copy(text.begin(), text.end(), lastPhrase_.begin());
    lastPhraseLength_ = static_cast<int>(length);
  } else {
    if (writtenPhrases_.find(text) != writtenPhrases_.end()) return;
    writtenPhrases_.emplace(text);
  }
  ++matchCount_;
  WriteLine(text);
}

void PatternSearch::WriteLine(std::string_view text) {
  std::ostream* out = dict_.GetOutput();
  if (out == nullptr) return;
  char line[kBufferSize + 32];
  const int length = std::snprintf(line, sizeof line, "%-5ld %.*s\n", matchCount_,
                                   static_cast<int>(text.size()), text.data());
  if (length > 0) out->write(line, std::min<std::streamsize>(length, sizeof line - 1));
}
