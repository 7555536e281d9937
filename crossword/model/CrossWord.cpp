/*
 * Puts the crossword's editing rules on top of GridSquares storage, and GridSolver works on the
 * same squares. An edit that can undo what the solver narrowed calls ResetConstraints. That call
 * always clears the scratch sets, and with unplace it also drops the solver's results and its
 * placed letters. Locking stops block changes and the transforms and clears the symmetry. A new
 * grid is allocated, filled with blocks, given unconstrained user sets, and then has its open
 * words prepared, in that order.
 */
#include "crossword/model/CrossWord.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

#include "gamecore/CharacterKey.h"

// Only 0 to 4 map to a type, so 7 or -1 gives None.
GridSymmetry ToGridSymmetry(int number) {
  return number >= static_cast<int>(GridSymmetry::None) &&
                 number <= static_cast<int>(GridSymmetry::MirrorAndFlip)
             ? static_cast<GridSymmetry>(number)
             : GridSymmetry::None;
}

CrossWord::CrossWord(int cols, int rows, Dictionary& dictionary) : CrossWord(dictionary) {
  if (cols < 1 || cols > kMaxSize || rows < 1 || rows > kMaxSize) {
    throw std::invalid_argument("A grid is 1 to 255 squares each way");
  }
  // The size was checked above, so a -1 here can only be a failed allocation.
  if (Allocate(cols, rows) != 0) throw std::bad_alloc();
  FillBlocks();
  // With resetUser, every user set becomes kUnconstrained on the fresh grid.
  ResetConstraints(true, true);
  solver_.PrepareOpenWords();
}

// grid_ is declared before solver_, so the solver is built on existing storage. Without storage,
// SetDictionary stops after binding the dictionary.
CrossWord::CrossWord(Dictionary& dictionary) : solver_(grid_, dictionary) {
  SetDictionary(dictionary);
}

// ForReading skips SetDictionary; the grid reader fills this model.
CrossWord::CrossWord(Dictionary& dictionary, ForReading) : solver_(grid_, dictionary) {}

CrossWord::~CrossWord() = default;

void CrossWord::SetDictionary(Dictionary& dictionary) {
  solver_.SetDictionary(dictionary);
  if (!HasStorage()) return;
  solver_.PrepareOpenWords();
  // What the old words narrowed and forced is no answer for the new ones.
  const bool solved = solver_.Solved();
  ResetConstraints(true, false);
  solver_.ClearNotes();
  // solved is read before ResetConstraints forgets the solve, so a grid that was solved is solved
  // again against the new dictionary's words.
  if (solved) Solve();
}

int CrossWord::Allocate(int cols, int rows) {
  if (cols < 1 || cols > kMaxSize || rows < 1 || rows > kMaxSize) return -1;
  try {
    // A size or memory failure returns -1 with the old grid kept, since the new grid is built
    // before the assignment.
    grid_ = GridSquares(cols, rows);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return 0;
}

// Only the squares are exchanged; the lock, symmetry and solver state stay with each object.
void CrossWord::SwapStorage(CrossWord& other) noexcept { std::swap(grid_, other.grid_); }

bool CrossWord::IsBlock(int row, int col) const {
  return HasStorage() && grid_.cells[At(row, col)] == '#';
}

bool CrossWord::IsEmpty(int row, int col) const {
  return HasStorage() && grid_.cells[At(row, col)] == '?';
}

bool CrossWord::IsAutoPlaced(int row, int col) const {
  return HasStorage() && HasFlag(row, col, kAutoPlaced);
}

char CrossWord::Letter(int row, int col) const {
  return HasStorage() ? grid_.cells[At(row, col)] : '?';
}

bool CrossWord::BlockedBefore(int row, int col, Direction dir) const {
  // At(-1) is the square before along the direction; across from (2,0), that is (2,-1), which is
  // off the grid and counts as blocked.
  const Square before = Line{{row, col}, dir}.At(-1);
  return !grid_.Contains(before) || IsBlock(before.row, before.col);
}

bool CrossWord::Ends(int row, int col, Direction dir) const { return grid_.Ends({row, col}, dir); }

bool CrossWord::Starts(int row, int col, Direction dir) const {
  if (IsBlock(row, col)) return false;
  // A square starts a word if its flag says so, or if it is blocked before and has an open square
  // after; a lone open square between blocks starts nothing unless flagged.
  return HasFlag(row, col, GridSquares::StartFlag(dir)) ||
         (BlockedBefore(row, col, dir) && !Ends(row, col, dir));
}

bool CrossWord::InRun(int row, int col, Direction dir) const {
  if (IsBlock(row, col)) return false;
  // True when at least one neighbour along the direction is open, that is, when the square belongs
  // to a run of two or more squares.
  return !BlockedBefore(row, col, dir) || !Ends(row, col, dir);
}

// The empty squares decide; a run without any has the flag only when every
// square of it has.
bool CrossWord::AllBypassed(int row, int col, Direction dir) const {
  const Line run{{row, col}, dir};
  const std::uint32_t flag = GridSquares::BypassFlag(dir);
  bool anyEmpty = false;
  bool emptyBypassed = true;
  bool allBypassed = true;
  bool anySquare = false;
  // The walk stops at the first block or at the grid's edge.
  for (int k = 0; grid_.Contains(run.At(k)) && !grid_.IsBlock(run.At(k)); ++k) {
    const Square square = run.At(k);
    const bool bypassed = grid_.HasFlag(square, flag);
    anySquare = true;
    allBypassed = allBypassed && bypassed;
    if (grid_.IsEmpty(square)) {
      anyEmpty = true;
      emptyBypassed = emptyBypassed && bypassed;
    }
  }
  // For a run of A, B and one bypassed empty square, the answer is true whatever A and B hold. A
  // run that starts on a block gives false.
  return anyEmpty ? emptyBypassed : anySquare && allBypassed;
}

void CrossWord::KeyIn(int row, int col, int key) {
  if (!IsCharacterKey(key)) return;
  cursor_.MoveTo({row, col});
  char ch = UpperLetter(static_cast<char>(key));
  // A blank types an empty square.
  if (ch == ' ') ch = '?';
  if (ch == '#' || ch == '?' || IsLetterChar(ch)) {
    if (locked_) {
      // Locked: '#' is never typed and a block is never overwritten; letters and '?' still go in
      // without mirroring.
      if (ch != '#' && !IsBlock(row, col)) SetSquare(row, col, ch);
      return;
    }
    SetSquare(row, col, ch);
    // Only blocks and empty squares are mirrored, never letters.
    if (ch == '?' || ch == '#') MirrorBlock(row, col, ch);
  } else if (row >= 0 && ApplyCode(row, col, ch) == 0 && ch != '.') {
    // A bypass or a word start changed: what the words searched before
    // narrowed is no answer for those searched now.
    ResetConstraints(true, false);
  }
}

// On a 15 by 15 grid, (2,3) mirrors left to right to (2,11), top to bottom to (12,3), and with
// MirrorAndFlip to (12,11); Quadrants gives all three.
std::vector<std::pair<int, int>> CrossWord::MirrorSquares(int row, int col) const {
  const int mirrorRow = grid_.rows - 1 - row;
  const int mirrorCol = grid_.cols - 1 - col;
  switch (symmetry_) {
    case GridSymmetry::MirrorLeftToRight:
      return {{row, mirrorCol}};
    case GridSymmetry::MirrorTopToBottom:
      return {{mirrorRow, col}};
    case GridSymmetry::Quadrants:
      return {{row, mirrorCol}, {mirrorRow, col}, {mirrorRow, mirrorCol}};
    case GridSymmetry::MirrorAndFlip:
      return {{mirrorRow, mirrorCol}};
    default:
      return {};
  }
}

void CrossWord::MirrorBlock(int row, int col, char ch) {
  for (const auto& [mirrorRow, mirrorCol] : MirrorSquares(row, col)) {
    SetSquare(mirrorRow, mirrorCol, ch);
  }
}

void CrossWord::SetSquare(int row, int col, char ch) {
  const std::size_t at = At(row, col);
  // The auto-placed flag is cleared even when the letter is unchanged, so retyping a solver's
  // letter makes it the user's.
  grid_.flags[at] &= ~kAutoPlaced;
  // Typing what the square already holds causes no reset.
  if (grid_.cells[at] == ch) return;
  // A letter in an empty square only narrows the words, unless it leaves an
  // anagram out: what the anagram narrowed no longer holds.
  const bool narrows =
      grid_.cells[at] == '?' && IsLetterChar(ch) && !solver_.LetterLeavesOutAnagram({row, col}, ch);
  if (!narrows) ResetConstraints(true, false);
  grid_.cells[at] = ch;
}

int CrossWord::ApplyCode(int row, int col, char ch) {
  const std::size_t at = At(row, col);
  // On a locked grid, any code on a block and a '#' anywhere are refused.
  if (locked_ && (grid_.cells[at] == '#' || ch == '#')) return -1;
  std::uint32_t& flags = grid_.flags[at];
  switch (ch) {
    case '#':
    case '?':
      grid_.cells[at] = ch;
      break;
    case '.':
      grid_.cells[at] = '?';
      break;
    case '-':
      flags ^= kBypassAcross;
      break;
    case '|':
      flags ^= kBypassDown;
      break;
    case '+':
      // '+' sets or clears both bypass bits together, decided by the across bit alone: with only
      // the down bit set, both become set.
      if (flags & kBypassAcross) {
        flags &= ~(kBypassAcross | kBypassDown);
      } else {
        flags |= kBypassAcross | kBypassDown;
      }
      break;
    case '>':
      flags ^= kAcrossStart;
      break;
    case '^':
      flags ^= kDownStart;
      break;
    default:
      // Any other character must be a grid letter; otherwise the square is left unchanged and -1
      // is returned.
      if (!IsLetterChar(ch)) return -1;
      grid_.cells[at] = ch;
  }
  return 0;
}

void CrossWord::ClearSquare(int row, int col) {
  const std::size_t at = At(row, col);
  // A block of a locked grid keeps its content and flags.
  if (locked_ && grid_.cells[at] == '#') return;
  grid_.cells[at] = '?';
  grid_.flags[at] = 0;
}

int CrossWord::ReadCell(int row, int col, char ch) {
  // Each cell read starts from an empty square with no flags, then applies its one code.
  ClearSquare(row, col);
  return ApplyCode(row, col, ch);
}

void CrossWord::FillBlocks() {
  if (locked_) return;
  std::fill(grid_.cells.begin(), grid_.cells.end(), '#');
  std::fill(grid_.flags.begin(), grid_.flags.end(), 0);
}

void CrossWord::ResetConstraints(bool unplace, bool resetUser) {
  grid_.ClearWayLetters();
  // With both arguments false, only the scratch sets are cleared.
  if (!unplace && !resetUser) return;
  if (unplace) solver_.ForgetSolve();
  if (resetUser) std::fill(grid_.userMask.begin(), grid_.userMask.end(), kUnconstrained);
  if (unplace) grid_.TakeOutSolverLetters();
}

// The solver's letters go before anything moves, so a transform of a
// solved grid is that of the grid without them.
void CrossWord::Flip() {
  if (locked_) return;
  ResetConstraints(true, false);
  const int rows = grid_.rows;
  const int cols = grid_.cols;
  for (int row = 0; row <= rows / 2 && row < rows; ++row) {
    for (int col = 0; col < cols / 2; ++col) SwapSquares(At(row, col), At(row, cols - 1 - col));
  }
  // SwapSquares leaves the candidate sets in place, so this second reset rebuilds them from the
  // swapped user sets.
  ResetConstraints(true, false);
}

// Content, flags and user set move together, so the whole square changes place.
void CrossWord::SwapSquares(std::size_t a, std::size_t b) {
  std::swap(grid_.cells[a], grid_.cells[b]);
  std::swap(grid_.flags[a], grid_.flags[b]);
  std::swap(grid_.userMask[a], grid_.userMask[b]);
}

std::vector<std::pair<std::size_t, std::size_t>> CrossWord::ReflectedSquares(
    Reflection reflection) const {
  const int rows = grid_.rows;
  const int cols = grid_.cols;
  std::vector<std::pair<std::size_t, std::size_t>> squares;
  // With 5 columns, the vertical reflection pairs column 0 with column 4 and column 1 with column
  // 3 in each row. The horizontal one pairs (r, c) with (rows-1-r, cols-1-c) over the top rows
  // only.
  if (reflection == Reflection::Vertically) {
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols / 2; ++col)
        squares.emplace_back(At(row, col), At(row, cols - 1 - col));
    }
  } else {
    for (int row = 0; row < rows / 2; ++row) {
      for (int col = 0; col < cols; ++col)
        squares.emplace_back(At(row, col), At(rows - 1 - row, cols - 1 - col));
    }
  }
  return squares;
}

int CrossWord::LettersLostBy(Reflection reflection) const {
  if (locked_) return 0;
  int lost = 0;
  for (const auto& [from, to] : ReflectedSquares(reflection)) {
    // Letters the solver placed are not counted, since the reset removes them anyway.
    const bool typed = IsLetterChar(grid_.cells[to]) && (grid_.flags[to] & kAutoPlaced) == 0;
    if (grid_.cells[from] == '#' && typed) ++lost;
  }
  return lost;
}

void CrossWord::Reflect(Reflection reflection) {
  if (locked_) return;
  ResetConstraints(true, false);
  for (const auto& [from, to] : ReflectedSquares(reflection)) {
    char& cell = grid_.cells[to];
    // A block copies onto the target. An open source opens a block target as empty, and an open
    // target keeps its letter.
    if (grid_.cells[from] == '#') {
      cell = '#';
    } else if (cell == '#') {
      cell = '?';
    }
  }
}

void CrossWord::Lock() {
  locked_ = true;
  // Unlock does not bring the symmetry back.
  symmetry_ = GridSymmetry::None;
}

void CrossWord::SetPossibleLetters(int row, int col, std::string_view text) {
  if (!HasStorage()) return;
  LetterCounts counts{};
  // The letters are counted, and the set of those counted becomes the square's user set; "" gives
  // the empty set, which allows no letter.
  CountLetters(text, counts);
  grid_.userMask[At(row, col)] = LetterMask(counts);
}

const std::string& CrossWord::PossibleLetters(int row, int col) {
  // choices_ is a shared buffer, so the returned text holds only until the next PossibleLetters or
  // ValidChoices call.
  SetLettersOf(choices_, HasStorage() ? grid_.userMask[At(row, col)] : 0);
  return choices_;
}

void CrossWord::SetLettersOf(std::string& out, LetterSet set) {
  out.clear();
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // Bit k stands for letter 'A'+k, so a set with bits 0 and 2 gives "AC".
    if (set & (LetterSet{1} << letter)) out.push_back(static_cast<char>('A' + letter));
  }
}

const std::string& CrossWord::ValidChoices(int row, int col, long& acrossOut, long& downOut) {
  // The square is recomputed first, because the candidates and match counts read next come from
  // that computation.
  UpdateSquare(row, col);
  SetLettersOf(choices_, grid_.candMask[At(row, col)]);
  acrossOut = MatchCount(Direction::Across);
  downOut = MatchCount(Direction::Down);
  return choices_;
}
