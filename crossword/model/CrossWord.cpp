#include "crossword/model/CrossWord.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

const std::string kNoText;

}  // namespace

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
  if (Allocate(cols, rows) != 0) throw std::bad_alloc();
  FillBlocks();
  ResetConstraints(true, true);
}

CrossWord::CrossWord(Dictionary& dictionary) : dictionary_(&dictionary) {
  SetDictionary(dictionary);
}

CrossWord::CrossWord(Dictionary& dictionary, ForReading) : dictionary_(&dictionary) {}

CrossWord::~CrossWord() = default;

void CrossWord::SetDictionary(Dictionary& dictionary) {
  dictionary_ = &dictionary;
  maxLen_ = dictionary.GetMaxDepth() + 1;
  lengths_.Bind(dictionary);
  if (!HasStorage()) return;
  // What the old words narrowed and forced is no answer for the new ones.
  const bool solved = solved_;
  ResetConstraints(true, false);
  leftOut_.clear();
  if (solved) Solve();
}

CrossWord::Storage::Storage(std::size_t squares, std::size_t longest)
    : cells(squares, '#'),
      flags(squares, 0),
      acrossMask(squares, 0),
      downMask(squares, 0),
      userMask(squares, 0),
      candMask(squares, 0),
      wordMasks(longest, 0),
      walkLetters(longest, 0),
      conceptAcross(squares),
      conceptDown(squares),
      anagramAcross(squares),
      anagramDown(squares) {
  wordBuffer.reserve(longest);
}

int CrossWord::Allocate(int cols, int rows) {
  if (cols < 1 || cols > kMaxSize || rows < 1 || rows > kMaxSize) return -1;
  const std::size_t squares = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  try {
    grid_ = Storage(squares, static_cast<std::size_t>(std::max(rows, cols)));
  } catch (const std::bad_alloc&) {
    return -1;
  }
  cols_ = cols;
  rows_ = rows;
  return 0;
}

void CrossWord::SwapStorage(CrossWord& other) noexcept {
  std::swap(cols_, other.cols_);
  std::swap(rows_, other.rows_);
  std::swap(grid_, other.grid_);
}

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

bool CrossWord::BlockedLeft(int row, int col) const { return col == 0 || IsBlock(row, col - 1); }

bool CrossWord::BlockedAbove(int row, int col) const { return row == 0 || IsBlock(row - 1, col); }

bool CrossWord::EndsAcross(int row, int col) const {
  return col == cols_ - 1 || IsBlock(row, col + 1);
}

bool CrossWord::EndsDown(int row, int col) const {
  return row == rows_ - 1 || IsBlock(row + 1, col);
}

bool CrossWord::StartsAcross(int row, int col) const {
  if (IsBlock(row, col)) return false;
  return HasFlag(row, col, kAcrossStart) ||
         (BlockedLeft(row, col) && col < cols_ - 1 && !IsBlock(row, col + 1));
}

bool CrossWord::StartsDown(int row, int col) const {
  if (IsBlock(row, col)) return false;
  return HasFlag(row, col, kDownStart) ||
         (BlockedAbove(row, col) && row < rows_ - 1 && !IsBlock(row + 1, col));
}

bool CrossWord::InAcrossRun(int row, int col) const {
  if (IsBlock(row, col)) return false;
  return (col > 0 && !IsBlock(row, col - 1)) || (col < cols_ - 1 && !IsBlock(row, col + 1));
}

bool CrossWord::InDownRun(int row, int col) const {
  if (IsBlock(row, col)) return false;
  return (row > 0 && !IsBlock(row - 1, col)) || (row < rows_ - 1 && !IsBlock(row + 1, col));
}

bool CrossWord::AcrossAllBypassed(int row, int col) const {
  return RunBypassed(row, col, 0, 1, kBypassAcross);
}

bool CrossWord::DownAllBypassed(int row, int col) const {
  return RunBypassed(row, col, 1, 0, kBypassDown);
}

// The empty squares decide; a run without any has the flag only when every
// square of it has.
bool CrossWord::RunBypassed(int row, int col, int rowStep, int colStep, std::uint32_t flag) const {
  bool anyEmpty = false;
  bool emptyBypassed = true;
  bool allBypassed = true;
  bool anySquare = false;
  for (; row < rows_ && col < cols_ && !IsBlock(row, col); row += rowStep, col += colStep) {
    const bool bypassed = HasFlag(row, col, flag);
    anySquare = true;
    allBypassed = allBypassed && bypassed;
    if (IsEmpty(row, col)) {
      anyEmpty = true;
      emptyBypassed = emptyBypassed && bypassed;
    }
  }
  return anyEmpty ? emptyBypassed : anySquare && allBypassed;
}

void CrossWord::MoveUp() {
  if (cursorRow_ > 0) --cursorRow_;
}

void CrossWord::MoveLeft() {
  if (cursorCol_ > 0) --cursorCol_;
}

void CrossWord::MoveDown() {
  if (cursorRow_ < rows_ - 1) ++cursorRow_;
  if (automove_ == TypingDirection::Across) automove_ = TypingDirection::Down;
}

void CrossWord::MoveRight() {
  if (cursorCol_ < cols_ - 1) ++cursorCol_;
  if (automove_ == TypingDirection::Down) automove_ = TypingDirection::Across;
}

void CrossWord::KeyIn(int row, int col, int key) {
  if (key < 32 || key > 255) return;
  cursorRow_ = row;
  cursorCol_ = col;
  char ch = UpperLetter(static_cast<char>(key));
  if (ch == ' ') ch = '?';
  if (ch == '#' || ch == '?' || IsLetterChar(ch)) {
    if (locked_) {
      if (ch != '#' && !IsBlock(row, col)) SetSquare(row, col, ch);
      return;
    }
    SetSquare(row, col, ch);
    if (ch == '?' || ch == '#') MirrorBlock(row, col, ch);
  } else if (row >= 0) {
    ApplyCode(row, col, ch);
  }
}

std::vector<std::pair<int, int>> CrossWord::MirrorSquares(int row, int col) const {
  const int mirrorRow = rows_ - 1 - row;
  const int mirrorCol = cols_ - 1 - col;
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

void CrossWord::AutoMove() {
  if (automove_ == TypingDirection::Off) return;
  const int row = cursorRow_;
  const int col = cursorCol_;
  if (!locked_) {
    if (automove_ == TypingDirection::Across) {
      if (AtRight()) {
        automove_ = TypingDirection::Down;
        MoveDown();
      } else {
        MoveRight();
      }
    } else if (AtBottom()) {
      automove_ = TypingDirection::Across;
      MoveRight();
    } else {
      MoveDown();
    }
    return;
  }
  if (automove_ == TypingDirection::Across) {
    if (!EndsAcross(row, col)) {
      MoveRight();
    } else if (!EndsDown(row, col)) {
      automove_ = TypingDirection::Down;
      MoveDown();
    }
  } else if (!EndsDown(row, col)) {
    MoveDown();
  } else if (!EndsAcross(row, col)) {
    automove_ = TypingDirection::Across;
    MoveRight();
  }
}

void CrossWord::SetSquare(int row, int col, char ch) {
  const std::size_t at = At(row, col);
  grid_.flags[at] &= ~kAutoPlaced;
  if (grid_.cells[at] == ch) return;
  if (!(grid_.cells[at] == '?' && IsLetterChar(ch))) ResetConstraints(true, false);
  grid_.cells[at] = ch;
}

int CrossWord::ApplyCode(int row, int col, char ch) {
  const std::size_t at = At(row, col);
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
      if (!IsLetterChar(ch)) return -1;
      grid_.cells[at] = ch;
  }
  return 0;
}

void CrossWord::ClearSquare(int row, int col) {
  const std::size_t at = At(row, col);
  if (locked_ && grid_.cells[at] == '#') return;
  grid_.cells[at] = '?';
  grid_.flags[at] = 0;
}

int CrossWord::ReadCell(int row, int col, char ch) {
  ClearSquare(row, col);
  return ApplyCode(row, col, ch);
}

void CrossWord::FillBlocks() {
  if (locked_) return;
  std::fill(grid_.cells.begin(), grid_.cells.end(), '#');
  std::fill(grid_.flags.begin(), grid_.flags.end(), 0);
}

void CrossWord::ResetConstraints(bool unplace, bool resetUser) {
  std::fill(grid_.acrossMask.begin(), grid_.acrossMask.end(), 0);
  std::fill(grid_.downMask.begin(), grid_.downMask.end(), 0);
  if (!unplace && !resetUser) return;
  if (unplace) {
    solved_ = false;
    solveLeftOut_.clear();
  }
  for (std::size_t at = 0; at < SquareCount(); ++at) {
    if (resetUser) grid_.userMask[at] = kUnconstrained;
    if (unplace) {
      grid_.candMask[at] = grid_.userMask[at];
      if (grid_.flags[at] & kAutoPlaced) {
        grid_.cells[at] = '?';
        grid_.flags[at] &= ~kAutoPlaced;
      }
    }
  }
}

// The solver's letters go before anything moves, so a transform of a
// solved grid is that of the grid without them.
void CrossWord::Flip() {
  if (locked_) return;
  ResetConstraints(true, false);
  for (int row = 0; row <= rows_ / 2 && row < rows_; ++row) {
    for (int col = 0; col < cols_ / 2; ++col) SwapSquares(At(row, col), At(row, cols_ - 1 - col));
  }
  ResetConstraints(true, false);
}

void CrossWord::SwapSquares(std::size_t a, std::size_t b) {
  std::swap(grid_.cells[a], grid_.cells[b]);
  std::swap(grid_.flags[a], grid_.flags[b]);
  std::swap(grid_.userMask[a], grid_.userMask[b]);
}

void CrossWord::ReflectVertically() {
  if (locked_) return;
  ResetConstraints(true, false);
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < cols_ / 2; ++col) {
      grid_.cells[At(row, cols_ - 1 - col)] = IsBlock(row, col) ? '#' : '?';
    }
  }
}

void CrossWord::ReflectHorizontally() {
  if (locked_) return;
  ResetConstraints(true, false);
  for (int row = 0; row < rows_ / 2; ++row) {
    for (int col = 0; col < cols_; ++col) {
      grid_.cells[At(rows_ - 1 - row, cols_ - 1 - col)] = IsBlock(row, col) ? '#' : '?';
    }
  }
}

void CrossWord::Lock() {
  locked_ = true;
  symmetry_ = GridSymmetry::None;
}

void CrossWord::SetText(std::vector<std::string>& texts, int row, int col, std::string_view text) {
  if (!HasStorage()) return;
  std::string& stored = texts[At(row, col)];
  stored.clear();
  for (const char ch : text) {
    if (ch != '\r' && ch != '\n') stored.push_back(ch);
  }
}

void CrossWord::SetConceptAcross(int row, int col, std::string_view text) {
  SetText(grid_.conceptAcross, row, col, text);
}
void CrossWord::SetConceptDown(int row, int col, std::string_view text) {
  SetText(grid_.conceptDown, row, col, text);
}
void CrossWord::SetAnagramAcross(int row, int col, std::string_view text) {
  SetText(grid_.anagramAcross, row, col, text);
}
void CrossWord::SetAnagramDown(int row, int col, std::string_view text) {
  SetText(grid_.anagramDown, row, col, text);
}

const std::string& CrossWord::ConceptAcross(int row, int col) const {
  return HasStorage() ? grid_.conceptAcross[At(row, col)] : kNoText;
}
const std::string& CrossWord::ConceptDown(int row, int col) const {
  return HasStorage() ? grid_.conceptDown[At(row, col)] : kNoText;
}
const std::string& CrossWord::AnagramAcross(int row, int col) const {
  return HasStorage() ? grid_.anagramAcross[At(row, col)] : kNoText;
}
const std::string& CrossWord::AnagramDown(int row, int col) const {
  return HasStorage() ? grid_.anagramDown[At(row, col)] : kNoText;
}

void CrossWord::SetPossibleLetters(int row, int col, std::string_view text) {
  if (!HasStorage()) return;
  LetterCounts counts{};
  CountLetters(text, counts);
  grid_.userMask[At(row, col)] = LetterMask(counts);
}

const std::string& CrossWord::PossibleLetters(int row, int col) {
  SetLettersOf(choices_, HasStorage() ? grid_.userMask[At(row, col)] : 0);
  return choices_;
}

void CrossWord::SetLettersOf(std::string& out, LetterSet set) {
  out.clear();
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (set & (LetterSet{1} << letter)) out.push_back(static_cast<char>('A' + letter));
  }
}
