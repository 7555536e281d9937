#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/DeadEnds.h"
#include "dictionary/Dictionary.h"
#include "dictionary/HitWriter.h"
#include "dictionary/PatternTiles.h"
#include "dictionary/SearchPattern.h"

// The multi-word anagram search: phrases of dictionary words that one after
// another fill every position of a pattern. Each phrase is written once,
// with its words in byte order ("ACT DOG "), in the byte order of the first
// word sequence that makes it.
//
// The words that can stand anywhere in the pattern are collected first,
// with a table of the pool remainders that they can spell exactly; a
// depth-first walk then picks one word per position range from a list that
// shrinks at every level to the words that still fit the pool and leave a
// remainder that can be completed. Two words side by side on pool
// positions only may swap, so only the order with the lower word first is
// walked; without fixed positions every phrase is then met once, in order.
// With fixed positions a phrase may still be met in several orders: a
// phrase is written only when no lower order of its words fits, which keeps
// nothing but the walk's own stack.
//
// Without wildcards the walk also remembers the places it left without
// filling them (DeadEnds), so that the same letters left over are tried
// once, not again after every other way of taking the rest.
//
// Every step tries one word, so the walk can run in slices; the memory it
// holds is bounded by the collected words and the pool (a table of at most
// 2^22 entries) and by DeadEnds' bound, never by the phrases met.
class PhraseSearch {
 public:
  // Collects the words and starts the walk; the pattern's limits must have
  // been set up (minLength >= 1 and so on). The dictionary is not kept.
  void Begin(const Dictionary& dictionary, const SearchPattern& pattern);
  // Runs at most maxSteps steps, or to the end for 0, stopping early for
  // StopRequested or the writer's cap; true when the search has ended. A
  // step tries one word; one that filters a long list counts as more, so
  // that a slice takes about the same time whatever the lists.
  bool Run(long maxSteps, HitWriter& hits);
  void Abandon() { depth_ = -1; }

 private:
  static constexpr int kMaxPositions = SearchPattern::kMaxPositions;
  // Filtering this many list entries costs about as much as one step.
  static constexpr std::size_t kEntriesPerStep = 16;

  // A word's letter counts, one byte per letter, for the letter-by-letter
  // bookkeeping of a pool with wildcards.
  struct LetterTally {
    std::array<std::uint64_t, 4> lanes{};
    void Add(int letter);
    int CountOf(int letter) const;
  };

  // The pool left for the rest of the phrase. Without wildcards it is one
  // word of counts, a field per letter of the pool wide enough for its
  // tiles plus a guard bit above (32 tiles need at most 58 bits: two for
  // the first tile of each letter, one for a second), so that a
  // test, a take or a return is one operation; with wildcards it is the
  // full bookkeeping of PatternTiles, letter by letter.
  class Pool {
   public:
    void Reset(const PatternTiles& pool);
    // Adds one letter to a packed form; false when the pool has no more of
    // it (only without wildcards).
    bool AddLetter(int letter, std::uint64_t& packed) const {
      if (wildcards_) return true;
      if (tiles_[static_cast<std::size_t>(letter)] == 0) return false;
      packed += std::uint64_t{1} << shift_[static_cast<std::size_t>(letter)];
      return (packed & guards_) == 0;
    }
    bool Fits(std::uint64_t packed, const LetterTally& letters) {
      if (!wildcards_) return (((left_ | guards_) - packed) & guards_) == guards_;
      return FitsEach(letters);
    }
    bool HasWildcards() const { return wildcards_; }
    // The letters as a number from 0 to StateCount() - 1, with a digit per
    // letter of the pool (only without wildcards); 32 tiles have at most
    // 2^20 * 3^6 states.
    std::uint32_t StateOf(std::uint64_t packed) const;
    std::uint32_t StateCount() const { return stateCount_; }
    // Calls visit with the state of every sub-multiset of what is left
    // after taking packed, in rising order; stops at limit visits and
    // returns how many it made.
    template <typename Visit>
    long ForEachSubset(std::uint64_t packed, long limit, Visit visit) const;
    long SubsetCount(std::uint64_t packed) const;
    std::uint64_t Left() const { return left_; }
    std::uint64_t Guards() const { return guards_; }
    void Take(std::uint64_t packed, const LetterTally& letters);
    bool TakeIfFits(std::uint64_t packed, const LetterTally& letters);
    void Return(std::uint64_t packed, const LetterTally& letters);

   private:
    bool FitsEach(const LetterTally& letters);
    bool TakeEach(const LetterTally& letters);
    void ReturnEach(const LetterTally& letters);

    bool wildcards_ = false;
    std::array<int, kLetterCount> shift_{};
    std::array<int, kLetterCount> tiles_{};
    std::array<std::uint32_t, kLetterCount> stride_{};
    std::uint32_t stateCount_ = 1;
    std::uint64_t guards_ = 0;
    std::uint64_t left_ = 0;
    PatternTiles pool_;
  };

  // A word as it can stand in the pattern: an open word fits any run of
  // pool positions; an anchored word covers a fixed position and fits at
  // its one offset.
  struct Candidate {
    LetterTally letters;  // what it takes from the pool
    std::uint64_t packed = 0;
    // Without wildcards: all its letters, as it takes them on pool
    // positions only, and whether the pool has them at all.
    std::uint64_t wholePacked = 0;
    bool wholeFits = false;
    std::uint32_t state = 0;  // its number among the pool's sub-multisets
    std::uint32_t rank = 0;   // of its text among all texts
    std::uint32_t text = 0;
    std::uint8_t length = 0;
    std::uint8_t offset = 0;
  };

  // A candidate in a frame's list, with what the list's filter reads.
  struct Entry {
    std::uint64_t packed = 0;
    std::uint32_t index = 0;
    std::uint32_t state = 0;
    std::uint32_t length = 0;
  };

  // What a frame's filter keeps besides the words that fit the pool.
  struct FilterRule {
    std::uint32_t exactLength = 0;  // 0: any length
    std::int32_t bound = 0;
    bool beforeLast = false;
  };

  // The pool letters of every word, packed, hashed into a set of bits: a
  // pool left whose bit is clear is no word's letters.
  class WordLetters {
   public:
    void Reset(const std::vector<Candidate>& open, const std::vector<Candidate>& anchored);
    bool MayHold(std::uint64_t packed) const {
      const std::uint64_t bit = BitOf(packed);
      return (bits_[bit >> 6] >> (bit & 63) & 1) != 0;
    }

   private:
    static constexpr int kBitsLog = 20;  // 128 KiB, a few words in a thousand bits
    static std::uint64_t BitOf(std::uint64_t packed) {
      return (packed * 0x9E3779B97F4A7C15ULL) >> (64 - kBitsLog);
    }
    std::vector<std::uint64_t> bits_;
  };

  // Where a frame that fills nothing is remembered.
  enum class Recall : std::uint8_t { None, Table, DeadEnds };

  struct Frame {
    int offset = 0;
    // What the frame's words are chosen for, and whether any of them led
    // to a filled pattern.
    DeadEnds::Place place;
    std::uint32_t state = 0;  // of the pool left
    std::uint32_t from = 0;   // the lowest open word allowed first
    bool filled = false;
    Recall recall = Recall::None;
    std::uint32_t openBegin = 0, openAt = 0, openEnd = 0;
    std::uint32_t anchoredBegin = 0, anchoredAt = 0, anchoredEnd = 0;
    const Candidate* chosen = nullptr;
    bool chosenOpen = false;
  };

  // Set-up.
  void CollectWords(const Dictionary& dictionary);
  void RankWords();
  void Collect(const Dictionary& dictionary, PatternTiles& pool, int listStart, int offset,
               int depth, bool anchored);
  void AddCandidate(int offset, int length, bool anchored);
  std::string_view TextOf(const Candidate& word) const {
    return {text_.data() + word.text, word.length};
  }

  // The walk.
  void Step(HitWriter& hits);
  void BuildCompletionTable();
  void LearnTable();
  std::int32_t BoundOf(const Entry& entry, int offset) const;
  // Whether what entry leaves can be spelled by words from bound on.
  bool Completes(const Entry& entry, std::int32_t bound) const;
  void PushFrame(int offset, const Frame* parent);
  void Filter(std::vector<Entry>& list, std::uint32_t& used, std::uint32_t from, std::uint32_t to,
              const std::vector<Candidate>& words, const FilterRule& rule);
  void AppendWholeOpen(std::uint32_t from, std::uint32_t length);
  const Candidate* NextChoice(Frame& frame, bool& open);
  bool CanStartWord(int nextPosition, int wordNumber) const;
  DeadEnds::Place PlaceOf(int offset, int wordNumber) const;
  bool CountsAreFree(int offset, int wordNumber) const;
  void MarkDead(const Frame& frame);
  void ReportPhrase(HitWriter& hits);

  // Whether the words of the frames, in this order, are the lowest order
  // of them that fits.
  bool IsLowestOrder();
  bool LowerOrderFits(int offset, std::uint32_t used, int previous);
  std::uint32_t RankOf(int word) const { return chosen_[static_cast<std::size_t>(word)]->rank; }
  bool PlaceWord(int word, int offset, LetterTally& letters, std::uint64_t& packed,
                 bool& open) const;
  bool PlaceAt(std::string_view word, int offset, LetterTally& letters, std::uint64_t& packed,
               bool& open) const;

  SearchPattern pattern_;
  bool allOpen_ = true;
  // Pool positions from each position on before the next fixed one.
  std::array<int, kMaxPositions + 1> openRun_{};
  int longestOpenRun_ = 0;
  // Whether no open word fits after the fixed position that ends the run
  // of pool positions at each position: the words after an open word there
  // are then open words not below it and anchored words.
  std::array<bool, kMaxPositions + 1> lastRun_{};

  std::string text_;
  std::vector<Candidate> open_;
  std::vector<Candidate> anchored_;
  std::array<std::uint32_t, kMaxPositions + 2> anchoredStart_{};
  // Where the words of each group that end the pattern begin.
  std::array<std::uint32_t, kMaxPositions + 2> finalStart_{};
  std::array<char, 2 * kMaxPositions + 2> wordBuffer_{};

  Pool pool_;
  Pool fullPool_;
  Pool checkPool_;
  // The frames' lists, one after another after the lists of all words:
  // a frame's list begins where its parent's ends. The vectors only grow;
  // the used parts end at openUsed_ and anchoredUsed_.
  std::vector<Entry> openList_;
  // The open words by their letters, then by index, to look up the last.
  std::vector<Entry> openByLetters_;
  WordLetters wordLetters_;
  std::vector<Entry> anchoredList_;
  std::uint32_t openUsed_ = 0;
  std::uint32_t anchoredUsed_ = 0;
  int shortest_ = 1;
  // Without wildcards, per state of the pool left: the highest index i of
  // the words (open_, then anchored_) such that words from i on can spell
  // it exactly, -1 when none can (empty when the table would cost too
  // much). Without fixed positions a word is listed only when what it
  // leaves can be completed by words not below it, so the walk never
  // enters a dead end. A table the walk fills in (learnsTable_) starts
  // with every state spelled and holds at least the highest such i; the
  // walk then enters each dead end about once.
  std::vector<std::int32_t> completion_;
  bool learnsTable_ = false;
  std::uint32_t leftState_ = 0;
  std::array<Frame, kMaxPositions> frames_{};
  DeadEnds deadEnds_;
  int depth_ = -1;
  std::size_t filtered_ = 0;  // list entries filtered by the step under way

  // The phrase being checked: its words' texts in walk order.
  std::array<std::string_view, kMaxPositions> words_{};
  std::array<const Candidate*, kMaxPositions> chosen_{};
  std::array<int, kMaxPositions> offsets_{};
  std::array<int, kMaxPositions> byRank_{};  // the words in rising text
  int wordCount_ = 0;
};
