#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crossword/model/GridCursor.h"
#include "crossword/model/GridSolver.h"
#include "crossword/model/GridSquares.h"
#include "dictionary/Dictionary.h"
#include "dictionary/LetterSet.h"
#include "gamecore/Direction.h"
#include "gamecore/Game.h"
#include "gamecore/LoadFailure.h"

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

// The two reflections of the block pattern: Vertically the left half onto
// the right half, Horizontally the top half, turned half round, onto the
// bottom half.
enum class Reflection { Vertically, Horizontally };

// The crossword program's game object: a grid of squares ('#' block, '?'
// empty, 'A'-'Z' a letter), per-square flags and letter sets, clue texts of
// the words starting at a square (ClueTexts), the cursor (GridCursor), and
// the editing rules; the
// *.grd file is in CrossWordFile.cpp. The solver (GridSolver) works on the
// same squares; its operations are forwarded here. Rows and columns are 0-based and must lie inside
// the grid unless a query says otherwise. The dictionary is not owned and
// must outlive the grid, or be replaced through SetDictionary.
class CrossWord : public Game {
 public:
  // Square flags.
  static constexpr std::uint32_t kAutoPlaced = GridSquares::kAutoPlaced;
  static constexpr std::uint32_t kBypassAcross = GridSquares::kBypassAcross;
  static constexpr std::uint32_t kBypassDown = GridSquares::kBypassDown;
  static constexpr std::uint32_t kAcrossStart = GridSquares::kAcrossStart;
  static constexpr std::uint32_t kDownStart = GridSquares::kDownStart;
  static constexpr std::uint32_t kDirty = GridSquares::kDirty;

  // Any letter, in user and candidate sets; only bits 0-25 count as letters.
  static constexpr LetterSet kUnconstrained = 0x3FFFFFFF;
  // Grid sizes the model takes, each way.
  static constexpr int kMaxSize = 255;
  static constexpr int kShownMatches = GridSolver::kShownMatches;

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
  int MaxWordLength() const { return solver_.MaxWordLength(); }

  // Game: the *.grd file. Save writes into an open stream (the caller
  // checks its state); Load reads one into this model, 0 or -1, and on
  // failure leaves the model as it was. A file cut short (a body short of
  // the grid's size, or a last line without its end) is refused.
  void Save(std::ostream& out) override;
  int Load(std::istream& in) override;
  // Load, saying why it failed: NotOurs (no grid size, or one the model
  // does not take), CutShort, Refused (no memory for the grid).
  LoadFailure Read(std::istream& in);
  int GetRows() const override { return grid_.rows; }
  int GetCols() const override { return grid_.cols; }
  // Saves through a temporary file renamed into place; "" or the text of
  // the failure.
  std::string SaveFile(const std::string& path);

  // A word whose anagram a search left out because the word's fixed letters
  // do not come out of the anagram's letters (the anagram itself stays): its
  // first square and direction.
  using LeftOutAnagram = Line;

  // Square queries; the first four answer false, false, false, '?' without
  // storage.
  bool IsBlock(int row, int col) const;
  bool IsEmpty(int row, int col) const;
  bool IsAutoPlaced(int row, int col) const;
  char Letter(int row, int col) const;
  // The word queries of one direction; the named ones below are those of
  // Direction::Across and Direction::Down.
  bool Bypass(int row, int col, Direction dir) const {
    return HasFlag(row, col, GridSquares::BypassFlag(dir));
  }
  // The square before (left, above) is a block or off the grid.
  bool BlockedBefore(int row, int col, Direction dir) const;
  // The square after (right, below) is a block or off the grid.
  bool Ends(int row, int col, Direction dir) const;
  bool Starts(int row, int col, Direction dir) const;
  bool InRun(int row, int col, Direction dir) const;
  // Every empty square from here to the next block or the edge bypasses
  // the dictionary in that direction; in a run without an empty square,
  // every square does. False for a run of no square.
  bool AllBypassed(int row, int col, Direction dir) const;
  bool BypassAcross(int row, int col) const { return Bypass(row, col, Direction::Across); }
  bool BypassDown(int row, int col) const { return Bypass(row, col, Direction::Down); }
  bool BlockedLeft(int row, int col) const { return BlockedBefore(row, col, Direction::Across); }
  bool BlockedAbove(int row, int col) const { return BlockedBefore(row, col, Direction::Down); }
  bool StartsAcross(int row, int col) const { return Starts(row, col, Direction::Across); }
  bool StartsDown(int row, int col) const { return Starts(row, col, Direction::Down); }
  bool InAcrossRun(int row, int col) const { return InRun(row, col, Direction::Across); }
  bool InDownRun(int row, int col) const { return InRun(row, col, Direction::Down); }
  std::uint32_t Flags(int row, int col) const { return grid_.flags[At(row, col)]; }

  // The cursor and the typing direction.
  GridCursor& Cursor() { return cursor_; }
  const GridCursor& Cursor() const { return cursor_; }

  // Editing. KeyIn takes a typed key (IsCharacterKey; others are ignored):
  // a letter; '?' or blank (empty) and '#' (block), which also go to the
  // mirror squares of an unlocked grid; or a square code, where a flag code
  // discards the solver's results, and the cursor goes to the square.
  // AutoMove then moves the cursor on, as the lock has it.
  void KeyIn(int row, int col, int key);
  void AutoMove() { cursor_.AutoMove(locked_); }
  // Puts '#', '?' or a letter into the square; anything but a letter typed
  // into an empty square, or one that leaves an anagram out, discards the
  // solver's results.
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
  // the block pattern only: a square that stays open keeps its letter, a
  // block that opens is empty, and a letter whose square becomes a block
  // is lost.
  void Flip();
  void ReflectVertically() { Reflect(Reflection::Vertically); }
  void ReflectHorizontally() { Reflect(Reflection::Horizontally); }
  void Reflect(Reflection reflection);
  // The letters that the reflection would lose: those typed into squares
  // it makes blocks (the solver's letters go anyway). 0 on a locked grid.
  int LettersLostBy(Reflection reflection) const;
  void Lock();
  void Unlock() { locked_ = false; }
  bool IsLocked() const { return locked_; }
  GridSymmetry Symmetry() const { return symmetry_; }
  // The squares that a block or an empty square typed at (row, col) also
  // goes to, in order; none for GridSymmetry::None.
  std::vector<std::pair<int, int>> MirrorSquares(int row, int col) const;
  void SetSymmetry(GridSymmetry type) { symmetry_ = type; }
  bool ConstraintsEnabled() const { return solver_.ConstraintsEnabled(); }
  void SetConstraintsEnabled(bool on) { solver_.SetConstraintsEnabled(on); }

  // The clue texts of the words starting at each square.
  ClueTexts& Clues() { return grid_.clues; }
  const ClueTexts& Clues() const { return grid_.clues; }

  // Flag operations of the settings dialogs, per direction and named.
  void ClearWordBits(int row, int col, Direction dir) {
    ClearFlags(row, col, GridSquares::BypassFlag(dir) | GridSquares::StartFlag(dir));
  }
  void SetStart(int row, int col, Direction dir) {
    SetFlags(row, col, GridSquares::StartFlag(dir));
  }
  void SetBypass(int row, int col, Direction dir) {
    SetFlags(row, col, GridSquares::BypassFlag(dir));
  }
  void SetAcrossStart(int row, int col) { SetStart(row, col, Direction::Across); }
  void SetBypassAcross(int row, int col) { SetBypass(row, col, Direction::Across); }
  void SetDownStart(int row, int col) { SetStart(row, col, Direction::Down); }
  void SetBypassDown(int row, int col) { SetBypass(row, col, Direction::Down); }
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
  LetterSet WayLetters(int row, int col, Direction dir) const {
    return grid_.wayLetters[dir][At(row, col)];
  }

  // Solver (GridSolver's). UpdateSquare recomputes one square, in one
  // direction or both, and answers whether its candidates changed; View
  // Across / View Down call it between two SetMatchFile calls.
  int UpdateSquare(int row, int col, std::optional<Direction> only = std::nullopt) {
    return solver_.UpdateSquare({row, col}, only);
  }
  // The cursor square's letters, e.g. "AEST", with its match counts.
  const std::string& ValidChoices(int row, int col, long& acrossOut, long& downOut);
  void ConstrainSquare(int row, int col, std::optional<Direction> only = std::nullopt) {
    solver_.ConstrainSquare({row, col}, only);
  }
  int PlaceIfForced(int row, int col) { return solver_.PlaceIfForced({row, col}); }
  void SetMatchFile(std::ostream* out) { solver_.SetMatchFile(out); }
  void Solve(SolveMode mode = SolveMode::Cached) { solver_.Solve(mode); }
  // The first matches found since UpdateSquare (or Load) last emptied the
  // slots; a Solve leaves those of its square computations there.
  const std::string& Match(Direction dir, int i) const { return solver_.Match(dir, i); }
  long MatchCount(Direction dir) const { return solver_.MatchCount(dir); }
  const std::string& AcrossMatch(int i) const { return Match(Direction::Across, i); }
  const std::string& DownMatch(int i) const { return Match(Direction::Down, i); }
  // The anagrams the last UpdateSquare left out, and those the last Solve
  // left out while its results stand (until they are discarded), each once;
  // the same for concept keys that filter less than they seem to.
  const std::vector<LeftOutAnagram>& LeftOutAnagrams() const {
    return solver_.Notes().leftOutAnagrams;
  }
  const std::vector<LeftOutAnagram>& SolveLeftOutAnagrams() const {
    return solver_.SolveNotes().leftOutAnagrams;
  }
  const std::vector<ConceptNote>& ConceptNotes() const { return solver_.Notes().concepts; }
  const std::vector<ConceptNote>& SolveConceptNotes() const {
    return solver_.SolveNotes().concepts;
  }
  // Where the Solve whose results stand met a contradiction, if it did.
  const std::optional<RunOutSquare>& SolveRunOut() const { return solver_.SolveRunOut(); }

 private:
  std::size_t At(int row, int col) const { return grid_.At(row, col); }
  bool HasStorage() const { return !grid_.cells.empty(); }
  std::size_t SquareCount() const { return grid_.cells.size(); }
  bool HasFlag(int row, int col, std::uint32_t flag) const {
    return (grid_.flags[At(row, col)] & flag) != 0;
  }
  void SetFlags(int row, int col, std::uint32_t flags) { grid_.flags[At(row, col)] |= flags; }
  void ClearFlags(int row, int col, std::uint32_t flags) { grid_.flags[At(row, col)] &= ~flags; }
  static bool IsLetterChar(char ch) { return GridSquares::IsLetterChar(ch); }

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
  // The squares a reflection copies, each with the square it copies to;
  // the middle column or row of an odd size stays out.
  std::vector<std::pair<std::size_t, std::size_t>> ReflectedSquares(Reflection reflection) const;

  // Grid file.
  LoadFailure ReadGrid(std::istream& in);
  bool ReadBody(std::istream& in);
  void ReadAttributeLine(std::string_view line);
  void WriteAttributeLines(std::ostream& out, int row, int col) const;

  void SetLettersOf(std::string& out, LetterSet set);

  std::string choices_;
  GridSquares grid_;
  GridCursor cursor_{grid_};  // in grid_
  bool locked_ = false;
  GridSymmetry symmetry_ = GridSymmetry::None;
  GridSolver solver_;  // works on grid_
};

// The crossword program's words for a grid file that does not load ("" for
// None).
std::string_view GridFileLoadText(LoadFailure failure);
