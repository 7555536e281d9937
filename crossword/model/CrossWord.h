#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crossword/model/SolveCache.h"
#include "crossword/model/WordLengthIndex.h"
#include "dictionary/Dictionary.h"
#include "dictionary/Hash.h"
#include "dictionary/LetterSet.h"
#include "gamecore/Game.h"

// The mirror squares that typing a block or an empty square also sets, by
// the number the settings store (0 to 4).
enum class GridSymmetry : int {
  None = 0,
  MirrorLeftToRight = 1,  // (r, cols-1-c)
  MirrorTopToBottom = 2,  // (rows-1-r, c)
  Quadrants = 3,          // all three of the square's mirror squares
  MirrorAndFlip = 4,      // (rows-1-r, cols-1-c)
};

// A stored symmetry number as a type; anything outside 0 to 4 is None.
GridSymmetry ToGridSymmetry(int number);

// The direction in which the cursor moves on after a key, by its number.
enum class TypingDirection : int {
  Off = -1,  // the cursor stays
  Down = 0,
  Across = 1,
};

// How Solve finds the words of a slot; both give the same grid.
enum class SolveMode {
  Cached,  // each slot keeps its matching words for the Solve and narrows them
  Walk,    // every square computation walks the word graph afresh
};

// The crossword program's game object: a grid of squares ('#' block, '?'
// empty, 'A'-'Z' a letter), per-square flags and letter sets, clue texts of
// the words starting at a square, the cursor, and the editing rules. The
// solver (CrossWordSolver.cpp) and the *.grd file (CrossWordFile.cpp) work
// on the same storage. Rows and columns are 0-based and must lie inside
// the grid unless a query says otherwise. The dictionary is not owned and
// must outlive the grid, or be replaced through SetDictionary.
class CrossWord : public Game {
 public:
  // Square flags.
  static constexpr std::uint32_t kAutoPlaced = 0x01;    // letter placed by the solver
  static constexpr std::uint32_t kBypassAcross = 0x02;  // across letters not from the dictionary
  static constexpr std::uint32_t kBypassDown = 0x04;
  static constexpr std::uint32_t kAcrossStart = 0x08;  // an across word begins here
  static constexpr std::uint32_t kDownStart = 0x10;
  static constexpr std::uint32_t kDirty = 0x20;  // Solve recomputes the square

  // Any letter, in user and candidate sets; only bits 0-25 count as letters.
  static constexpr LetterSet kUnconstrained = 0x3FFFFFFF;
  // Grid sizes the model takes, each way.
  static constexpr int kMaxSize = 255;
  // Direction selectors of a square computation.
  static constexpr int kAcross = 2;
  static constexpr int kDown = 4;
  static constexpr int kBothWays = kAcross | kDown;
  // Matches kept per direction for the side panel.
  static constexpr int kShownMatches = 8;

  // A new grid of blocks; throws std::invalid_argument for a size outside
  // 1..kMaxSize and std::bad_alloc when the storage cannot be had.
  CrossWord(int cols, int rows, Dictionary& dictionary);
  // A model without storage, for Load.
  explicit CrossWord(Dictionary& dictionary);
  ~CrossWord() override;
  CrossWord(const CrossWord&) = delete;
  CrossWord& operator=(const CrossWord&) = delete;

  // Binds the grid to another dictionary (after the program replaced its
  // one): takes its longest word length and indexes its word lengths. The
  // candidates and solver letters of the old one go, and a grid solved
  // since they were last discarded is solved again.
  void SetDictionary(Dictionary& dictionary);
  // The longest word length the solver searches: the dictionary's longest
  // word.
  int MaxWordLength() const { return maxLen_; }

  // Game: the *.grd file. Save writes into an open stream (the caller
  // checks its state); Load reads one into this model, 0 or -1, and on
  // failure leaves the model as it was.
  void Save(std::ostream& out) override;
  int Load(std::istream& in) override;
  int GetRows() const override { return rows_; }
  int GetCols() const override { return cols_; }
  // Saves through a temporary file renamed into place; "" or the text of
  // the failure.
  std::string SaveFile(const std::string& path);

  // A word whose anagram a search left out because the word's fixed letters
  // do not come out of the anagram's letters; the anagram itself stays.
  struct LeftOutAnagram {
    bool across = true;
    int row = 0;  // the word's first square
    int col = 0;
    bool operator==(const LeftOutAnagram&) const = default;
  };

  // Square queries; the first four answer false, false, false, '?' without
  // storage.
  bool IsBlock(int row, int col) const;
  bool IsEmpty(int row, int col) const;
  bool IsAutoPlaced(int row, int col) const;
  char Letter(int row, int col) const;
  bool BypassAcross(int row, int col) const { return HasFlag(row, col, kBypassAcross); }
  bool BypassDown(int row, int col) const { return HasFlag(row, col, kBypassDown); }
  bool BlockedLeft(int row, int col) const;
  bool BlockedAbove(int row, int col) const;
  bool EndsAcross(int row, int col) const;
  bool EndsDown(int row, int col) const;
  bool StartsAcross(int row, int col) const;
  bool StartsDown(int row, int col) const;
  bool InAcrossRun(int row, int col) const;
  bool InDownRun(int row, int col) const;
  // Every empty square from here to the next block or the edge bypasses
  // the dictionary in that direction; in a run without an empty square,
  // every square does. False for a run of no square.
  bool AcrossAllBypassed(int row, int col) const;
  bool DownAllBypassed(int row, int col) const;
  std::uint32_t Flags(int row, int col) const { return grid_.flags[At(row, col)]; }

  // Cursor.
  int Row() const { return cursorRow_; }
  int Col() const { return cursorCol_; }
  void SetRow(int row) { cursorRow_ = row; }
  void SetCol(int col) { cursorCol_ = col; }
  bool AtTop() const { return cursorRow_ == 0; }
  bool AtBottom() const { return cursorRow_ == rows_ - 1; }
  bool AtLeft() const { return cursorCol_ == 0; }
  bool AtRight() const { return cursorCol_ == cols_ - 1; }
  void Top() { cursorRow_ = 0; }
  void Bottom() { cursorRow_ = rows_ - 1; }
  void Home() { cursorCol_ = 0; }
  void End() { cursorCol_ = cols_ - 1; }
  void MoveUp();
  void MoveLeft();
  // Also turn an across typing direction down (MoveDown) or a down one
  // across (MoveRight).
  void MoveDown();
  void MoveRight();

  // Editing. KeyIn takes a typed key (codes outside 32..255 are ignored):
  // a letter; '?' or blank (empty) and '#' (block), which also go to the
  // mirror squares of an unlocked grid; or a flag code. AutoMove then moves
  // the cursor on.
  void KeyIn(int row, int col, int key);
  void AutoMove();
  // Puts '#', '?' or a letter into the square; anything but a letter typed
  // into an empty square discards the solver's results.
  void SetSquare(int row, int col, char ch);
  // Applies one square code ('#', '?', '.', 'A'-'Z', '-', '|', '+', '>',
  // '^') without resetting or mirroring; 0, or -1 when refused.
  int ApplyCode(int row, int col, char ch);
  void ClearSquare(int row, int col);
  void FillBlocks();
  // unplace: candidate sets back to the user sets and auto-placed letters
  // removed; resetUser: user sets back to any letter. The scratch sets are
  // always cleared.
  void ResetConstraints(bool unplace, bool resetUser);
  // The transforms first take out the solver's letters. Flip exchanges
  // whole squares (contents, flags and user letters); the reflections copy
  // the block pattern only.
  void Flip();
  void ReflectVertically();
  void ReflectHorizontally();
  void Lock();
  void Unlock() { locked_ = false; }
  bool IsLocked() const { return locked_; }
  GridSymmetry Symmetry() const { return symmetry_; }
  // The squares that a block or an empty square typed at (row, col) also
  // goes to, in order; none for GridSymmetry::None.
  std::vector<std::pair<int, int>> MirrorSquares(int row, int col) const;
  void SetSymmetry(GridSymmetry type) { symmetry_ = type; }
  TypingDirection Automove() const { return automove_; }
  // Off becomes Across, anything else Off.
  void ToggleAutomove() {
    automove_ = automove_ == TypingDirection::Off ? TypingDirection::Across : TypingDirection::Off;
  }
  bool ConstraintsEnabled() const { return constraintsOn_; }
  void SetConstraintsEnabled(bool on) { constraintsOn_ = on; }

  // Clue texts of the words starting at a square; "" is none. The setters
  // drop CR and LF, so a text always fits on its line of the grid file.
  void SetConceptAcross(int row, int col, std::string_view text);
  void SetConceptDown(int row, int col, std::string_view text);
  void SetAnagramAcross(int row, int col, std::string_view text);
  void SetAnagramDown(int row, int col, std::string_view text);
  const std::string& ConceptAcross(int row, int col) const;
  const std::string& ConceptDown(int row, int col) const;
  const std::string& AnagramAcross(int row, int col) const;
  const std::string& AnagramDown(int row, int col) const;

  // Flag operations of the settings dialogs.
  void ClearAcrossBits(int row, int col) { ClearFlags(row, col, kBypassAcross | kAcrossStart); }
  void SetAcrossStart(int row, int col) { SetFlags(row, col, kAcrossStart); }
  void SetBypassAcross(int row, int col) { SetFlags(row, col, kBypassAcross); }
  void ClearDownBits(int row, int col) { ClearFlags(row, col, kBypassDown | kDownStart); }
  void SetDownStart(int row, int col) { SetFlags(row, col, kDownStart); }
  void SetBypassDown(int row, int col) { SetFlags(row, col, kBypassDown); }
  void ClearSquareFlags(int row, int col) {
    ClearFlags(row, col, kBypassAcross | kBypassDown | kAcrossStart | kDownStart);
  }

  // The letters the user allows in a square: "aeiou" gives A E I O U, ""
  // none. PossibleLetters gives them back in capitals, alphabetically.
  void SetPossibleLetters(int row, int col, std::string_view text);
  const std::string& PossibleLetters(int row, int col);
  LetterSet UserLetters(int row, int col) const { return grid_.userMask[At(row, col)]; }
  // The letters a square may still take, and the scratch sets of the last
  // square computation.
  LetterSet Candidates(int row, int col) const { return grid_.candMask[At(row, col)]; }
  LetterSet AcrossLetters(int row, int col) const { return grid_.acrossMask[At(row, col)]; }
  LetterSet DownLetters(int row, int col) const { return grid_.downMask[At(row, col)]; }

  // Solver. UpdateSquare recomputes one square in the directions of dirs
  // (kAcross, kDown) and answers whether its candidates changed; View
  // Across / View Down call it between two SetMatchFile calls.
  int UpdateSquare(int row, int col, int dirs);
  // The cursor square's letters, e.g. "AEST", with its match counts.
  const std::string& ValidChoices(int row, int col, long& acrossOut, long& downOut);
  // The square computation proper: the square's across and down words are
  // searched, its candidates narrowed, and a forced letter placed.
  void ConstrainSquare(int row, int col, int dirs);
  // Puts the one letter a square's candidates leave; 1 when it did.
  int PlaceIfForced(int row, int col);
  // Every later match goes to path as a numbered line; "" closes the file.
  // Answers whether a file is open.
  bool SetMatchFile(const std::string& path);
  // Recomputes every square whose words changed until nothing changes,
  // placing forced letters on the way.
  void Solve(SolveMode mode = SolveMode::Cached);
  // The first matches found since UpdateSquare (or Load) last emptied the
  // slots; a Solve leaves those of its square computations there.
  const std::string& AcrossMatch(int i) const {
    assert(i >= 0 && i < kShownMatches);
    return matches_[static_cast<std::size_t>(kShownMatches + i)];
  }
  const std::string& DownMatch(int i) const {
    assert(i >= 0 && i < kShownMatches);
    return matches_[static_cast<std::size_t>(i)];
  }
  long AcrossCount() const { return acrossCount_; }
  long DownCount() const { return downCount_; }
  // The anagrams the last UpdateSquare left out, and those the last Solve
  // left out while its results stand (until they are discarded), each once.
  const std::vector<LeftOutAnagram>& LeftOutAnagrams() const { return leftOut_; }
  const std::vector<LeftOutAnagram>& SolveLeftOutAnagrams() const { return solveLeftOut_; }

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

  // The word being searched: its direction, first square and length.
  struct Slot {
    int direction = 0;  // 0 across, 1 down
    int row = 0;
    int col = 0;
    int length = 0;
  };

  // Everything sized by the grid, made and replaced as a whole so a
  // failed allocation or read leaves the old grid.
  struct Storage {
    Storage() = default;
    // Every square a block.
    Storage(std::size_t squares, std::size_t longest);
    std::vector<char> cells;
    std::vector<std::uint32_t> flags;
    std::vector<LetterSet> acrossMask;
    std::vector<LetterSet> downMask;
    std::vector<LetterSet> userMask;
    std::vector<LetterSet> candMask;
    std::vector<LetterSet> wordMasks;    // one per position of the word searched
    std::vector<LetterSet> walkLetters;  // per position, the letters of the walk's matches
    std::vector<std::string> conceptAcross;
    std::vector<std::string> conceptDown;
    std::vector<std::string> anagramAcross;
    std::vector<std::string> anagramDown;
    std::string wordBuffer;
  };

  std::size_t At(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
  }
  bool HasStorage() const { return !grid_.cells.empty(); }
  std::size_t SquareCount() const { return grid_.cells.size(); }
  bool HasFlag(int row, int col, std::uint32_t flag) const {
    return (grid_.flags[At(row, col)] & flag) != 0;
  }
  void SetFlags(int row, int col, std::uint32_t flags) { grid_.flags[At(row, col)] |= flags; }
  void ClearFlags(int row, int col, std::uint32_t flags) { grid_.flags[At(row, col)] &= ~flags; }
  static bool IsLetterChar(char ch) { return ch >= 'A' && ch <= 'Z'; }
  static LetterSet LetterBit(char letter) { return LetterSet{1} << (letter - 'A'); }
  void SetText(std::vector<std::string>& texts, int row, int col, std::string_view text);

  // A model without storage that only the grid reader fills, so it skips
  // the word length table.
  struct ForReading {};
  CrossWord(Dictionary& dictionary, ForReading);

  // Storage: Allocate builds a whole new grid (every square a block) or
  // returns -1 and leaves the old one.
  int Allocate(int cols, int rows);
  void SwapStorage(CrossWord& other) noexcept;
  int ReadCell(int row, int col, char ch);
  void MirrorBlock(int row, int col, char ch);
  void SwapSquares(std::size_t a, std::size_t b);
  bool RunBypassed(int row, int col, int rowStep, int colStep, std::uint32_t flag) const;

  // Grid file.
  int ReadGrid(std::istream& in);
  void ReadBody(std::istream& in);
  void ReadAttributeLine(std::string_view line);
  void WriteAttributeLines(std::ostream& out, int row, int col) const;

  // Solver.
  Slot FindSlot(int row, int col, int direction) const;
  void ConstrainDirection(int row, int col, int dirs, int direction);
  void BuildWordMasks(bool useAnagram);
  bool AnagramFits(const std::string& anagram) const;
  void NoteLeftOutAnagram();
  void FindWords(bool useAnagram);
  void FindCachedWords(const std::string& conceptKeys, bool useAnagram);
  void ReplayMatches(const SolveCache::SlotWords& slot);
  long SearchWords(int depth, int node);
  long AddTails(int index, int first);
  long RecordWord();
  void AddMatch(std::string_view word);
  void AddWalkLetters();
  void SetLettersOf(std::string& out, LetterSet set);
  void MarkDirty(int row, int col);
  std::size_t SlotSquare(int k) const;

  std::string choices_;
  int cols_ = 0;
  int rows_ = 0;
  int cursorRow_ = 0;
  int cursorCol_ = 0;
  Storage grid_;
  std::array<std::string, 2 * kShownMatches> matches_;  // down 0-7, across 8-15
  TypingDirection automove_ = TypingDirection::Across;
  std::ofstream matchFile_;
  Slot word_;
  long acrossCount_ = 0;
  long downCount_ = 0;
  std::vector<LeftOutAnagram> leftOut_;
  std::vector<LeftOutAnagram> solveLeftOut_;
  bool constraintsOn_ = false;
  bool solved_ = false;  // Solve ran since the solver's letters were last taken out
  bool locked_ = false;
  GridSymmetry symmetry_ = GridSymmetry::None;
  Dictionary* dictionary_;
  int maxLen_ = 0;
  WordLengthIndex lengths_;
  Walk walk_;
  SolveCache* solveCache_ = nullptr;  // set only while Solve runs cached
};
