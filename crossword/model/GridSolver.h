#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crossword/model/GridSquares.h"
#include "crossword/model/SolveCache.h"
#include "crossword/model/WordLengthIndex.h"
#include "dictionary/Dictionary.h"
#include "dictionary/Hash.h"
#include "dictionary/LetterSet.h"
#include "gamecore/Direction.h"

// How Solve finds the words of a slot; both give the same grid.
enum class SolveMode {
  Cached,  // each slot keeps its matching words for the Solve and narrows them
  Walk,    // every square computation walks the word graph afresh
};

// Where a Solve met a contradiction: the first square whose letters ran out
// and the entry that left it none, named by the entry's first square and
// direction. crossing: the across and down words each leave letters there,
// but none in common (entry is then the across one).
struct RunOutSquare {
  Square square;
  Line entry;
  bool crossing = false;
  bool operator==(const RunOutSquare&) const = default;
};

// A word's concept keys that filter less than they seem to: keys the
// thesaurus does not know, or intersected keys with no concept in common.
// word: the word's first square and direction.
struct ConceptNote {
  Line word;
  ConceptKeysReport report;
  bool operator==(const ConceptNote&) const = default;
};

// What the searches of a square computation, or of a Solve, noted about
// the words' clues, each word once.
struct ClueNotes {
  std::vector<Line> leftOutAnagrams;  // a word's first square and direction
  std::vector<ConceptNote> concepts;
  void Clear() {
    leftOutAnagrams.clear();
    concepts.clear();
  }
};

// The constraint solver of a crossword grid: the letters that still allow
// dictionary words across and down through a square, the matching words,
// forced letters, and propagation over the whole grid. Works on the grid's
// squares (not owned, must outlive it) and keeps its own working state:
// the word searched, the walk, the panel's matches and the match file; the
// word length index is the dictionary's, shared. The dictionary is not owned and must outlive the
// solver, or be replaced through SetDictionary.
class GridSolver {
 public:
  // Matches kept per direction for the side panel.
  static constexpr int kShownMatches = 8;

  // Binds to the grid's squares; the dictionary takes effect with
  // SetDictionary.
  GridSolver(GridSquares& grid, Dictionary& dictionary) : grid_(grid), dictionary_(&dictionary) {}
  GridSolver(const GridSolver&) = delete;
  GridSolver& operator=(const GridSolver&) = delete;

  // Takes the dictionary's longest word length and indexes its word lengths.
  void SetDictionary(Dictionary& dictionary);
  Dictionary& BoundDictionary() const { return *dictionary_; }
  int MaxWordLength() const { return maxLen_; }
  // Searches every word length of the grid's size with all positions
  // open, once per dictionary (its index keeps the outcome), ahead of the
  // square computations that need it; the visible results stay.
  void PrepareOpenWords();

  // Recomputes one square, in one direction or both, and answers whether
  // its candidates changed; with constraints off only the grid's own sets
  // count.
  int UpdateSquare(Square square, std::optional<Direction> only);
  // The square computation proper: the square's across and down words are
  // searched, its candidates narrowed, and a forced letter placed.
  void ConstrainSquare(Square square, std::optional<Direction> only);
  // Whether letter put into the empty square would leave an anagram of its
  // words out of the search, one that counts now.
  bool LetterLeavesOutAnagram(Square square, char letter) const;
  // Puts the one letter a square's candidates leave; 1 when it did.
  int PlaceIfForced(Square square);
  // Every later match goes to out (not owned) as a numbered line; nullptr
  // stops that.
  void SetMatchFile(std::ostream* out);
  // Recomputes every square whose words changed until nothing changes,
  // placing forced letters on the way.
  void Solve(SolveMode mode);

  bool ConstraintsEnabled() const { return constraintsOn_; }
  void SetConstraintsEnabled(bool on) { constraintsOn_ = on; }
  // Solve ran since its letters were last taken out (ForgetSolve).
  bool Solved() const { return solved_; }
  // The solver's letters were taken out of the grid: its results go.
  void ForgetSolve();
  // A new grid: no results of the old one stay.
  void ClearResults();
  void ClearNotes() { notes_.Clear(); }

  const std::string& Match(Direction dir, int i) const {
    assert(i >= 0 && i < kShownMatches);
    return matches_[dir][static_cast<std::size_t>(i)];
  }
  long MatchCount(Direction dir) const { return counts_[dir]; }
  // The notes of the last UpdateSquare, and of the Solve whose results
  // stand.
  const ClueNotes& Notes() const { return notes_; }
  const ClueNotes& SolveNotes() const { return solveNotes_; }
  // The contradiction of the Solve whose results stand, if it met one.
  const std::optional<RunOutSquare>& SolveRunOut() const { return solveRunOut_; }

 private:
  // What the graph walk reads and fills, set up once per search so the
  // walk keeps it in locals.
  struct Walk {
    const DictNode* nodes = nullptr;  // the node array, from element 0
    const WordLengthIndex::Entry* lengths = nullptr;
    const WordLengthIndex::Tails* tails = nullptr;  // none: the tails are always walked
    const Hash* conceptFilter = nullptr;            // the concept filter of the search, or none
    bool anagram = false;                           // words must pass the dictionary's anagram test
    bool countOnly = false;  // every word is a match, and only the panel slots take words
    int openFrom = 0;        // every position from here to the end takes any letter
    std::vector<char>* collected = nullptr;  // matches go here for the Solve cache, not to AddMatch
  };

  // The word being searched: its first square, direction and length.
  struct Slot {
    Line line;
    int length = 0;
  };

  Slot FindSlot(Square square, Direction dir) const;
  // A word's clue texts, kept at its first square.
  const std::string& WordConcept(const Slot& slot) const {
    return grid_.clues.Concept(slot.line.start.row, slot.line.start.col, slot.line.dir);
  }
  const std::string& WordAnagram(const Slot& slot) const {
    return grid_.clues.Anagram(slot.line.start.row, slot.line.start.col, slot.line.dir);
  }
  std::size_t SlotSquare(int k) const { return grid_.At(word_.line.At(k)); }
  void ConstrainDirection(Square square, std::optional<Direction> only, Direction dir);
  void BuildWordMasks(bool useAnagram);
  LetterCounts AnagramLeft(const Slot& slot, const std::string& anagram) const;
  static bool Fits(const LetterCounts& left);
  bool AnagramFits(const std::string& anagram) const;
  void NoteLeftOutAnagram();
  void NoteConceptKeys(const ConceptKeysReport& report);
  void BindIndex();
  void PrepareWalk(bool useAnagram);
  void FindWords(bool useAnagram);
  void WalkMasks();
  void WalkOpen();
  void FindCachedWords(const std::string& conceptKeys, const std::string& anagram);
  const LengthWords& WordsOfLength();
  void ReplayMatches(const SolveCache::WordList& list);
  long SearchWords(int depth, int node);
  long AddTails(int index, int first);
  long RecordWord();
  void AddMatch(std::string_view word);
  void AddWalkLetters();
  void MarkDirty(Square square);
  void MarkAllDirty();
  bool SolvePass();
  void NoteRunOut(Square square);
  void PlaceForced(Square square);
  void StartAfresh(Square square);
  static char LetterOf(LetterSet single) {
    return static_cast<char>('A' + std::countr_zero(single));
  }

  GridSquares& grid_;
  Dictionary* dictionary_;
  int maxLen_ = 0;
  bool constraintsOn_ = false;
  bool solved_ = false;
  ByDirection<std::array<std::string, kShownMatches>> matches_;
  ByDirection<long> counts_;
  ClueNotes notes_;
  ClueNotes solveNotes_;
  std::optional<RunOutSquare> solveRunOut_;
  std::ostream* matchFile_ = nullptr;
  Slot word_;
  // Per position of the word searched: its letter, its mask, and the
  // letters of the walk's matches.
  std::string wordBuffer_;
  std::vector<LetterSet> wordMasks_;
  std::vector<LetterSet> walkLetters_;
  std::shared_ptr<WordLengthIndex> lengths_;  // of dictionary_ as it was when bound
  const Dictionary* indexed_ = nullptr;
  int indexedNodes_ = 0;
  Walk walk_;
  SolveCache* solveCache_ = nullptr;  // set only while Solve runs cached
  // A forced letter left an anagram out; the letters that did so in the
  // Solve under way stay placed.
  bool startedAfresh_ = false;
  bool solving_ = false;
  std::vector<std::size_t> keptLetters_;
};
