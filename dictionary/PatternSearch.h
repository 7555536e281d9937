#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Dictionary.h"
#include "dictionary/HitWriter.h"
#include "dictionary/PhraseSearch.h"
#include "dictionary/SearchPattern.h"

// The pattern search engine behind Dictionary::Search / BeginSearch /
// ContinueSearch. Reads the dictionary's nodes and writes result lines to
// its output stream; holds all search state between resumable slices.
//
// The pattern language is SearchPattern's; a pattern it refuses (a
// malformed set, too many positions) finds nothing, and Search and
// BeginSearch return why ("" for a pattern searched). Hits are written as
// "%-5ld %s\n" (running number, word or phrase: "1     ACT DOG ").
// Multi-word anagrams are the work of PhraseSearch.
class PatternSearch {
 public:
  explicit PatternSearch(const Dictionary& dictionary);

  std::string Search(std::string_view pattern, SearchType type, int minLength, int maxLength,
                     int minCount, int maxCount, std::string_view conceptKeys);
  std::string BeginSearch(std::string_view pattern, SearchType type, int minLength, int maxLength,
                          int minCount, int maxCount, std::string_view conceptKeys);
  // Runs at most kSliceSteps steps: -1 when the search is finished or
  // stopped (and on every later call), 0 when more remains.
  int ContinueSearch() { return ContinueSearch(kSliceSteps); }
  // The same with a slice of maxSteps steps (tests use small slices).
  int ContinueSearch(int maxSteps);
  // Ends a resumable search at once, for when the nodes it walks are
  // replaced: its stack holds their indexes.
  void Abandon();
  long GetMatchCount() const { return hits_.Count(); }
  // Searches set up from now on end once they have written cap hits (0:
  // no cap); HitCapReached tells whether the last one did.
  void SetHitCap(long cap) { hitCap_ = cap; }
  bool HitCapReached() const { return hits_.AtCap(); }

  static constexpr int kSliceSteps = 30000;

 private:
  static constexpr int kMaxPositions = SearchPattern::kMaxPositions;
  static constexpr int kBufferSize = 256;
  static constexpr int kStackSize = 80;
  static constexpr int kMaxPasses = 32;

  // Words and the line text fit the buffer; the walk never goes deeper
  // than a pattern.
  static_assert(kMaxPositions < kBufferSize);
  static_assert(kMaxPositions <= kStackSize);
  static_assert(kMaxPositions <= kMaxPasses);
  static_assert(kMaxPositions <= 32 && PatternTiles::kMaxWildcards <= 32,
                "positions and wildcards are bits of one word");

  // Set-up.
  std::string PrepareSearch(std::string_view pattern, SearchType type, int minLength, int maxLength,
                            int minCount, int maxCount, std::string_view conceptKeys);

  // Pool bookkeeping.
  bool TakePosition(int letter, int position);
  void ReturnPosition(int letter, int position);
  LetterSet CandidateLetters(int position) const;
  int NodeOfLetter(int listStart, int letter) const;

  // Recursive form.
  void SearchSingle(int listStart, int depth, int position, int length);

  // Resumable form.
  void StartPass(int length, int offset);
  int Step();
  int Backtrack();
  bool TakeTop();
  void ReturnTop();
  bool PushChild(int listStart);
  bool SetCandidate(int depth, LetterSet candidates);
  LetterSet TopCandidates() const;

  // Hits.
  void ReportWord(std::string_view word);
  bool Stopped() const { return StopRequested || hits_.AtCap(); }

  const Dictionary& dict_;
  SearchPattern pattern_;

  // Per node: the letters of its sibling list from that node to the list's
  // end; the walk tries only the siblings whose letters can fit, finding
  // each by counting the letters before it. Rebuilt at each set-up.
  std::vector<LetterSet> listLetters_;

  std::unique_ptr<Hash> conceptFilter_;
  PhraseSearch phrases_;
  HitWriter hits_;
  long hitCap_ = 0;

  // The word under way.
  std::array<char, kBufferSize> wordBuffer_{};

  // Resumable walk: node at each depth and where its sibling list starts,
  // and the passes to run.
  std::array<int, kStackSize> stack_{};
  std::array<int, kStackSize> listStart_{};
  int top_ = 0;
  int lastDepth_ = 0;
  int positionOffset_ = 0;
  int passCount_ = 0;
  int passIndex_ = 0;
  std::array<int, kMaxPasses> passLength_{};
  std::array<int, kMaxPasses> passOffset_{};
  SearchType searchType_ = SearchType::Anagram;
  bool finished_ = true;
};
