#include "CrossWord.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

const std::string kNoText;

}  // namespace

CrossWord::CrossWord(int cols, int rows, Dictionary& dictionary) : CrossWord(dictionary) {
  if (cols < 1 || cols > kMaxSize || rows < 1 || rows > kMaxSize) {
    throw std::invalid_argument("A grid is 1 to 255 squares each way");
  }
  if (Allocate(cols, rows) != 0) throw std::bad_alloc();
  FillBlocks();
  ResetConstraints(true, true);
}

CrossWord::CrossWord(Dictionary& dictionary) : dictionary_(&dictionary) { SetDictionary(dictionary); }

CrossWord::CrossWord(Dictionary& dictionary, ForReading) : dictionary_(&dictionary) {}

CrossWord::~CrossWord() { Free(); }

void CrossWord::SetDictionary(Dictionary& dictionary) {
  dictionary_ = &dictionary;
  maxLen_ = dictionary.GetMaxDepth() + 1;
  lengths_.Bind(dictionary);
}

int CrossWord::Allocate(int cols, int rows) {
  if (cols < 1 || cols > kMaxSize || rows < 1 || rows > kMaxSize) return -1;
  const std::size_t squares = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  const std::size_t longest = static_cast<std::size_t>(std::max(rows, cols));
  try {
    std::vector<char> cells(squares, '#');
    std::vector<std::uint32_t> flags(squares, 0);
    std::vector<LetterSet> acrossMask(squares, 0), downMask(squares, 0), userMask(squares, 0),
        candMask(squares, 0), wordMasks(longest, 0), walkLetters(longest, 0);
    std::vector<std::string> conceptAcross(squares), conceptDown(squares), anagramAcross(squares),
        anagramDown(squares);
    std::string wordBuffer;
    wordBuffer.reserve(longest);
    // Nothing below throws, so the old grid stays whole until here.
    cells_.swap(cells);
    flags_.swap(flags);
    acrossMask_.swap(acrossMask);
    downMask_.swap(downMask);
    userMask_.swap(userMask);
    candMask_.swap(candMask);
    wordMasks_.swap(wordMasks);
    walkLetters_.swap(walkLetters);
    conceptAcross_.swap(conceptAcross);
    conceptDown_.swap(conceptDown);
    anagramAcross_.swap(anagramAcross);
    anagramDown_.swap(anagramDown);
    wordBuffer_.swap(wordBuffer);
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
  cells_.swap(other.cells_);
  flags_.swap(other.flags_);
  acrossMask_.swap(other.acrossMask_);
  downMask_.swap(other.downMask_);
  userMask_.swap(other.userMask_);
  candMask_.swap(other.candMask_);
  wordMasks_.swap(other.wordMasks_);
  walkLetters_.swap(other.walkLetters_);
  conceptAcross_.swap(other.conceptAcross_);
  conceptDown_.swap(other.conceptDown_);
  anagramAcross_.swap(other.anagramAcross_);
  anagramDown_.swap(other.anagramDown_);
  wordBuffer_.swap(other.wordBuffer_);
}

void CrossWord::Free() {
  cells_ = {};
  flags_ = {};
  acrossMask_ = {};
  downMask_ = {};
  userMask_ = {};
  candMask_ = {};
  wordMasks_ = {};
  walkLetters_ = {};
  conceptAcross_ = {};
  conceptDown_ = {};
  anagramAcross_ = {};
  anagramDown_ = {};
  wordBuffer_ = {};
  cols_ = 0;
  rows_ = 0;
}

bool CrossWord::IsBlock(int row, int col) const { return HasStorage() && cells_[At(row, col)] == '#'; }

bool CrossWord::IsEmpty(int row, int col) const { return HasStorage() && cells_[At(row, col)] == '?'; }

bool CrossWord::IsAutoPlaced(int row, int col) const { return HasStorage() && HasFlag(row, col, kAutoPlaced); }

char CrossWord::Letter(int row, int col) const { return HasStorage() ? cells_[At(row, col)] : '?'; }

bool CrossWord::BlockedLeft(int row, int col) const { return col == 0 || IsBlock(row, col - 1); }

bool CrossWord::BlockedAbove(int row, int col) const { return row == 0 || IsBlock(row - 1, col); }

bool CrossWord::EndsAcross(int row, int col) const { return col == cols_ - 1 || IsBlock(row, col + 1); }

bool CrossWord::EndsDown(int row, int col) const { return row == rows_ - 1 || IsBlock(row + 1, col); }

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
  for (int c = col; c < GetCols() && !IsBlock(row, c); ++c) {
    if (IsEmpty(row, c) && !BypassAcross(row, c)) return false;
  }
  return true;
}

bool CrossWord::DownAllBypassed(int row, int col) const {
  for (int r = row; r < GetRows() && !IsBlock(r, col); ++r) {
    if (IsEmpty(r, col) && !BypassDown(r, col)) return false;
  }
  return true;
}

void CrossWord::MoveUp() {
  if (cursorRow_ > 0) --cursorRow_;
}

void CrossWord::MoveLeft() {
  if (cursorCol_ > 0) --cursorCol_;
}

void CrossWord::MoveDown() {
  if (cursorRow_ < rows_ - 1) ++cursorRow_;
  if (automove_ == 1) automove_ = 0;
}

void CrossWord::MoveRight() {
  if (cursorCol_ < cols_ - 1) ++cursorCol_;
  if (automove_ == 0) automove_ = 1;
}

void CrossWord::KeyIn(int row, int col, int key) {
  if (key < 32 || key > 255) return;
  cursorRow_ = row;
  cursorCol_ = col;
  char ch = Capital(static_cast<char>(key));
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

void CrossWord::MirrorSquares(int row, int col, std::vector<std::pair<int, int>>& squares) const {
  const int mirrorRow = rows_ - 1 - row;
  const int mirrorCol = cols_ - 1 - col;
  switch (symmetry_) {
    case 1:
      squares = {{row, mirrorCol}};
      break;
    case 2:
      squares = {{mirrorRow, col}};
      break;
    case 3:
      squares = {{row, mirrorCol}, {mirrorRow, col}, {mirrorRow, mirrorCol}};
      break;
    case 4:
      squares = {{mirrorRow, mirrorCol}};
      break;
    default:
      squares.clear();
  }
}

void CrossWord::MirrorBlock(int row, int col, char ch) {
  std::vector<std::pair<int, int>> squares;
  MirrorSquares(row, col, squares);
  for (const auto& [mirrorRow, mirrorCol] : squares) SetSquare(mirrorRow, mirrorCol, ch);
}

void CrossWord::AutoMove() {
  if (automove_ < 0) return;
  const int row = cursorRow_;
  const int col = cursorCol_;
  if (!locked_) {
    if (automove_ == 1) {
      if (AtRight()) {
        automove_ = 0;
        MoveDown();
      } else {
        MoveRight();
      }
    } else if (AtBottom()) {
      automove_ = 1;
      MoveRight();
    } else {
      MoveDown();
    }
    return;
  }
  if (automove_ == 1) {
    if (!EndsAcross(row, col)) {
      MoveRight();
    } else if (!EndsDown(row, col)) {
      automove_ = 0;
      MoveDown();
    }
  } else if (!EndsDown(row, col)) {
    MoveDown();
  } else if (!EndsAcross(row, col)) {
    automove_ = 1;
    MoveRight();
  }
}

void CrossWord::SetSquare(int row, int col, char ch) {
  const std::size_t at = At(row, col);
  flags_[at] &= ~kAutoPlaced;
  if (cells_[at] == ch) return;
  if (!(cells_[at] == '?' && IsLetterChar(ch))) ResetConstraints(true, false);
  cells_[at] = ch;
}

int CrossWord::ApplyCode(int row, int col, char ch) {
  const std::size_t at = At(row, col);
  if (locked_ && (cells_[at] == '#' || ch == '#')) return -1;
  std::uint32_t& flags = flags_[at];
  switch (ch) {
    case '#':
    case '?':
      cells_[at] = ch;
      break;
    case '.':
      cells_[at] = '?';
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
      cells_[at] = ch;
  }
  return 0;
}

void CrossWord::ClearSquare(int row, int col) {
  const std::size_t at = At(row, col);
  if (locked_ && cells_[at] == '#') return;
  cells_[at] = '?';
  flags_[at] = 0;
}

int CrossWord::ReadCell(int row, int col, char ch) {
  ClearSquare(row, col);
  return ApplyCode(row, col, ch);
}

void CrossWord::FillBlocks() {
  if (locked_) return;
  std::fill(cells_.begin(), cells_.end(), '#');
  std::fill(flags_.begin(), flags_.end(), 0);
}

void CrossWord::ResetConstraints(bool unplace, bool resetUser) {
  std::fill(acrossMask_.begin(), acrossMask_.end(), 0);
  std::fill(downMask_.begin(), downMask_.end(), 0);
  if (!unplace && !resetUser) return;
  for (std::size_t at = 0; at < SquareCount(); ++at) {
    if (resetUser) userMask_[at] = kUnconstrained;
    if (unplace) {
      candMask_[at] = userMask_[at];
      if (flags_[at] & kAutoPlaced) {
        cells_[at] = '?';
        flags_[at] &= ~kAutoPlaced;
      }
    }
  }
}

void CrossWord::Flip() {
  if (locked_) return;
  for (int row = 0; row <= rows_ / 2 && row < rows_; ++row) {
    for (int col = 0; col < cols_ / 2; ++col) std::swap(cells_[At(row, col)], cells_[At(row, cols_ - 1 - col)]);
  }
  ResetConstraints(true, false);
}

void CrossWord::ReflectVertically() {
  if (locked_) return;
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < cols_ / 2; ++col) {
      cells_[At(row, cols_ - 1 - col)] = IsBlock(row, col) ? '#' : '?';
    }
  }
  ResetConstraints(true, false);
}

void CrossWord::ReflectHorizontally() {
  if (locked_) return;
  for (int row = 0; row < rows_ / 2; ++row) {
    for (int col = 0; col < cols_; ++col) {
      cells_[At(rows_ - 1 - row, cols_ - 1 - col)] = IsBlock(row, col) ? '#' : '?';
    }
  }
  ResetConstraints(true, false);
}

void CrossWord::Lock() {
  locked_ = true;
  symmetry_ = 0;
}

void CrossWord::SetText(std::vector<std::string>& texts, int row, int col, std::string_view text) {
  if (!HasStorage()) return;
  std::string& stored = texts[At(row, col)];
  stored.clear();
  for (const char ch : text) {
    if (ch != '\r' && ch != '\n') stored.push_back(ch);
  }
}

void CrossWord::SetConceptAcross(int row, int col, std::string_view text) { SetText(conceptAcross_, row, col, text); }
void CrossWord::SetConceptDown(int row, int col, std::string_view text) { SetText(conceptDown_, row, col, text); }
void CrossWord::SetAnagramAcross(int row, int col, std::string_view text) { SetText(anagramAcross_, row, col, text); }
void CrossWord::SetAnagramDown(int row, int col, std::string_view text) { SetText(anagramDown_, row, col, text); }

const std::string& CrossWord::ConceptAcross(int row, int col) const {
  return HasStorage() ? conceptAcross_[At(row, col)] : kNoText;
}
const std::string& CrossWord::ConceptDown(int row, int col) const {
  return HasStorage() ? conceptDown_[At(row, col)] : kNoText;
}
const std::string& CrossWord::AnagramAcross(int row, int col) const {
  return HasStorage() ? anagramAcross_[At(row, col)] : kNoText;
}
const std::string& CrossWord::AnagramDown(int row, int col) const {
  return HasStorage() ? anagramDown_[At(row, col)] : kNoText;
}

void CrossWord::SetPossibleLetters(int row, int col, std::string_view text) {
  if (!HasStorage()) return;
  LetterSet set = 0;
  for (const char ch : text) {
    const char letter = Capital(ch);
    if (IsLetterChar(letter)) set |= LetterBit(letter);
  }
  userMask_[At(row, col)] = set;
}

const std::string& CrossWord::PossibleLetters(int row, int col) {
  SetLettersOf(choices_, HasStorage() ? userMask_[At(row, col)] : 0);
  return choices_;
}

void CrossWord::SetLettersOf(std::string& out, LetterSet set) {
  out.clear();
  for (int letter = 0; letter < 26; ++letter) {
    if (set & (LetterSet{1} << letter)) out.push_back(static_cast<char>('A' + letter));
  }
}
