#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dictionary/Dictionary.h"

// The pattern search engine behind Dictionary::Search / BeginSearch /
// ContinueSearch. Reads the dictionary's nodes and writes result lines to
// its output stream; holds all search state between resumable slices.
//
// A pattern such as "c.t" or "C[AEIOU]T": upper-case letters, '*' ':' '='
// and [A..] sets are fixed positions; lower-case letters are pool tiles,
// '.' '+' '-' and [a..] sets pool wildcards, each filling one open position.
// A pattern counts its first 20 positions and ignores the rest; one with a
// malformed set ("c[a-") finds nothing. Hits are written as "%-5ld %s\n"
// (running number, word or phrase: "1     ACT DOG ").
class PatternSearch {
 public:
  explicit PatternSearch(const Dictionary& dictionary);

  void Search(std::string_view pattern, SearchType type, int minLength, int maxLength, int minCount,
              int maxCount, std::string_view conceptKeys);
  void BeginSearch(std::string_view pattern, SearchType type, int minLength, int maxLength,
                   int minCount, int maxCount, std::string_view conceptKeys);
  // Runs at most kSliceSteps steps: -1 when the search is finished or
  // stopped (and on every later call), 0 when more remains.
  int ContinueSearch() { return ContinueSearch(kSliceSteps); }
  // The same with a slice of maxSteps steps (tests use small slices).
  int ContinueSearch(int maxSteps);
  // Ends a resumable search at once, for when the nodes it walks are
  // replaced: its stack holds their indexes.
  void Abandon() { finished_ = true; }
  long GetMatchCount() const { return matchCount_; }

  static constexpr int kSliceSteps = 30000;

 private:
  static constexpr int kMaxPositions = 20;
  static constexpr int kMaxWildcards = 20;
  static constexpr int kBufferSize = 256;
  static constexpr int kStackSize = 80;
  static constexpr int kMaxPasses = 32;
  static constexpr int kLetterCount = 26;

  // A phrase holds at most one word a position, and words, blanks and the
  // line text fit the buffers; the walk never goes deeper than a pattern.
  static_assert(2 * kMaxPositions < kBufferSize);
  static_assert(kMaxPositions <= kStackSize);
  static_assert(kMaxPositions <= kMaxPasses);
  static_assert(kMaxPositions <= 32 && kMaxWildcards <= 32,
                "positions and wildcards are bits of one word");

  // How the word under way compares with the word before it while both
  // lie on open positions: Tied while its letters so far equal that word's
  // first letters, then Below or Above it.
  enum class WordOrder { Below, Tied, Above };

  // Set-up.
  void PrepareSearch(std::string_view pattern, SearchType type, int minLength, int maxLength,
                     int minCount, int maxCount, std::string_view conceptKeys);
  std::optional<std::string_view> ParseElement(std::string_view text);
  std::optional<std::string_view> ParseSet(std::string_view text);
  void AddPosition(LetterSet positionMask);
  void AddPoolTile(int letter);
  void AddWildcard(LetterSet letters);

  // Pool bookkeeping.
  bool TakeTile(int letter);
  void ReturnTile(int letter);
  bool FitWildcards(int letter, std::uint32_t& tried);
  bool TakePosition(int letter, int position);
  void ReturnPosition(int letter, int position);
  void UpdateAvailable(int letter);
  LetterSet CandidateLetters(int position, WordOrder order, int letterIndex, int wordNumber) const;
  int NodeOfLetter(int listStart, int letter) const;

  // Rules shared by both forms of the multi-word walk.
  bool IsPoolPosition(int position) const;
  std::uint32_t FixedPositions() const;
  WordOrder StartOrder(int wordNumber) const;
  int PreviousWordLength(int wordNumber) const;
  int PreviousWordLetter(int wordNumber, int letterIndex) const;
  WordOrder NextOrder(WordOrder order, int letter, int position, int letterIndex,
                      int wordNumber) const;
  bool CanEndWord(WordOrder order, int wordLength, int wordNumber) const;
  bool CanStartWord(int nextPosition, int wordNumber) const;
  bool CanExtendWord(const DictNode& node, int position, int wordLength) const;

  // Recursive form.
  void SearchSingle(int listStart, int depth, int position, int length);
  void SearchMulti(int listStart, int position, int bufferPos, int wordLength, int wordNumber,
                   WordOrder order);

  // Resumable form.
  void StartPass(int length, int offset, bool multi);
  int Step();
  int Backtrack();
  bool TakeTop();
  void ReturnTop();
  bool PushWord();
  bool PushChild(int listStart);
  bool SetCandidate(int depth, LetterSet candidates);
  WordOrder TopOrderBefore() const;
  LetterSet TopCandidates() const;
  void ReportStack();

  // Hits.
  void ReportWord(std::string_view word);
  void ReportPhrase(std::string_view phrase);
  void WriteLine(std::string_view text);

  const Dictionary& dict_;

  // The pattern: per position its letters, or 0 when it is filled from the
  // pool (bit p of poolPositions_; a fixed set may be empty and fit nothing).
  std::array<LetterSet, kMaxPositions> positionMasks_{};
  std::uint32_t poolPositions_ = 0;
  std::array<LetterSet, kMaxWildcards> wildcardMasks_{};
  int positionCount_ = 0;
  int wildcardCount_ = 0;
  int minCount_ = 1;
  int maxCount_ = 1;
  int minLength_ = 1;
  int maxLength_ = 1;

  // The pool: tiles taken, tiles given, wildcards that may stand for each
  // letter; every tile taken beyond poolTiles_ holds one wildcard
  // (wildcardLetters_[k], -1 while wildcard k is free).
  std::array<int, kLetterCount> tilesUsed_{};
  std::array<int, kLetterCount> poolTiles_{};
  std::array<int, kLetterCount> wildcardChoices_{};
  std::array<int, kMaxWildcards> wildcardLetters_{};
  std::uint32_t freeWildcards_ = 0;
  // Letters of which the pool may still give one more.
  LetterSet availableLetters_ = 0;

  // Per node: the letters of its sibling list from that node to the list's
  // end; the walk tries only the siblings whose letters can fit, finding
  // each by counting the letters before it. Rebuilt at each set-up.
  std::vector<LetterSet> listLetters_;

  std::unique_ptr<Hash> conceptFilter_;

  // The word or phrase under way; wordBegin_[k] is where word k + 1 begins.
  std::array<char, kBufferSize> wordBuffer_{};
  std::array<int, kMaxPositions + 1> wordBegin_{};
  // Without fixed positions the phrases are met in sorted word order only,
  // so written phrases rise (lastPhrase_); with fixed positions a phrase may
  // first be met in any order, so the written ones are kept.
  bool sortedPhrases_ = false;
  std::array<char, kBufferSize> lastPhrase_{};
  int lastPhraseLength_ = 0;
  struct PhraseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_set<std::string, PhraseHash, std::equal_to<>> writtenPhrases_;
  long matchCount_ = 0;

  // Resumable walk: node at each depth and where its sibling list starts,
  // how its word compares with the one before, and the passes to run.
  std::array<int, kStackSize> stack_{};
  std::array<int, kStackSize> listStart_{};
  std::array<WordOrder, kStackSize> order_{};
  int top_ = 0;
  int wordStart_ = 0;
  int lastDepth_ = 0;
  bool multiWord_ = false;
  int positionOffset_ = 0;
  int phraseWords_ = 1;
  int passCount_ = 0;
  int passIndex_ = 0;
  std::array<int, kMaxPasses> passLength_{};
  std::array<int, kMaxPasses> passOffset_{};
  SearchType searchType_ = SearchType::Anagram;
  bool finished_ = true;
};
