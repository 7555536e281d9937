// The *.grd grid file of CrossWord:
//   15 15              rows, columns
//                      (empty line, "; Created by Kestrix", empty line)
//   #...#AB..          one line per row: '#' block, '.' empty, a typed letter
//                      (two empty lines)
//   3 4 -              attribute lines: 1-based row and column, then a flag
//   3 4 1065233        code, a user letter set in decimal, or a code
//   1 1 =BIG, CAT      character with its text ('=' ':' concept keys across
//                      and down, '&' '*' anagram across and down)
#include <charconv>
#include <istream>
#include <new>
#include <ostream>
#include <string>

#include "crossword/model/CrossWord.h"
#include "gamecore/AtomicFile.h"

namespace {

bool IsSpace(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

void SkipSpace(std::string_view& rest) {
  while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
}

// After white space: a digit, or a sign and a digit.
bool StartsNumber(std::string_view rest) {
  SkipSpace(rest);
  if (rest.empty()) return false;
  if (IsDigit(rest[0])) return true;
  return rest.size() > 1 && (rest[0] == '+' || rest[0] == '-') && IsDigit(rest[1]);
}

// Reads a signed decimal number after white space; false when there is
// none or it does not fit.
bool ReadNumber(std::string_view& rest, long long& value) {
  if (!StartsNumber(rest)) return false;
  SkipSpace(rest);
  if (rest.front() == '+') rest.remove_prefix(1);
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (error != std::errc()) return false;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  return true;
}

}  // namespace

void CrossWord::Save(std::ostream& out) {
  const int rows = grid_.rows;
  const int cols = grid_.cols;
  out << std::to_string(rows) << ' ' << std::to_string(cols) << "\n\n; Created by Kestrix\n\n";
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const char ch = Letter(row, col);
      out << (ch == '?' || IsAutoPlaced(row, col) ? '.' : ch);
    }
    out << '\n';
  }
  out << "\n\n";
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) WriteAttributeLines(out, row, col);
  }
  out << '\n';
}

void CrossWord::WriteAttributeLines(std::ostream& out, int row, int col) const {
  const std::string square = std::to_string(row + 1) + ' ' + std::to_string(col + 1) + ' ';
  const std::size_t at = At(row, col);
  if (BypassAcross(row, col)) out << square << "-\n";
  if (BypassDown(row, col)) out << square << "|\n";
  if (HasFlag(row, col, kDownStart)) out << square << "^\n";
  if (HasFlag(row, col, kAcrossStart)) out << square << ">\n";
  if (grid_.userMask[at] != kUnconstrained)
    out << square << std::to_string(grid_.userMask[at]) << '\n';
  const ClueTexts& clues = grid_.clues;
  const std::string& conceptAcross = clues.Concept(row, col, Direction::Across);
  const std::string& conceptDown = clues.Concept(row, col, Direction::Down);
  const std::string& anagramAcross = clues.Anagram(row, col, Direction::Across);
  const std::string& anagramDown = clues.Anagram(row, col, Direction::Down);
  if (!conceptAcross.empty()) out << square << '=' << conceptAcross << '\n';
  if (!conceptDown.empty()) out << square << ':' << conceptDown << '\n';
  if (!anagramAcross.empty()) out << square << '&' << anagramAcross << '\n';
  if (!anagramDown.empty()) out << square << '*' << anagramDown << '\n';
}

std::string CrossWord::SaveFile(const std::string& path) {
  return WriteFileAtomically(path, [this](std::ostream& out) {
    Save(out);
    return !out.fail();
  });
}

// Reads into a fresh model and takes its storage only when the whole file
// was read, so a failure leaves this grid as it was.
int CrossWord::Load(std::istream& in) { return Read(in) == LoadFailure::None ? 0 : -1; }

LoadFailure CrossWord::Read(std::istream& in) {
  try {
    CrossWord loaded(solver_.BoundDictionary(), ForReading{});
    if (const LoadFailure failure = loaded.ReadGrid(in); failure != LoadFailure::None) {
      return failure;
    }
    SwapStorage(loaded);
  } catch (const std::bad_alloc&) {
    return LoadFailure::Refused;
  }
  solver_.ClearResults();
  solver_.PrepareOpenWords();
  cursor_.MoveTo({});
  return LoadFailure::None;
}

LoadFailure CrossWord::ReadGrid(std::istream& in) {
  int rows = 0;
  int cols = 0;
  if (!(in >> rows)) return LoadFailure::NotOurs;
  // A size line that ends with the file lost the rest.
  if (!(in >> cols)) return in.eof() ? LoadFailure::CutShort : LoadFailure::NotOurs;
  if (Allocate(cols, rows) != 0) return LoadFailure::NotOurs;
  // The writer writes every square and ends every line, so a body short of
  // the size, or a last line without its end, is a file cut short.
  if (!ReadBody(in) || in.peek() == std::char_traits<char>::eof()) return LoadFailure::CutShort;
  ResetConstraints(true, true);
  std::string line;
  while (std::getline(in, line)) {
    if (in.eof()) return LoadFailure::CutShort;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ReadAttributeLine(line);
  }
  // The user sets just read count from the first computation on.
  ResetConstraints(true, false);
  return LoadFailure::None;
}

std::string_view GridFileLoadText(LoadFailure failure) {
  switch (failure) {
    case LoadFailure::None:
      return "";
    case LoadFailure::CannotOpen:
      return "Failed to open grid file!";
    case LoadFailure::NotOurs:
      return "Not a grid file!";
    case LoadFailure::CutShort:
      return "The grid file is cut short!";
    case LoadFailure::Refused:
      break;
  }
  return "Not enough memory for this grid!";
}

// One square code per character, row after row; line ends do not end rows.
// False when the file ends before the last square.
bool CrossWord::ReadBody(std::istream& in) {
  const std::size_t squares = SquareCount();
  std::size_t square = 0;
  while (square < squares) {
    const int next = in.get();
    if (next == std::char_traits<char>::eof()) return false;
    const char ch = UpperLetter(static_cast<char>(next));
    if (ch == '\r' || ch == '\n') continue;
    if (ch == ';') {
      int skipped = in.get();
      while (skipped != std::char_traits<char>::eof() && skipped != '\r' && skipped != '\n')
        skipped = in.get();
      continue;
    }
    const int row = static_cast<int>(square / static_cast<std::size_t>(grid_.cols));
    const int col = static_cast<int>(square % static_cast<std::size_t>(grid_.cols));
    if (ReadCell(row, col, ch) == 0) ++square;
  }
  return true;
}

void CrossWord::ReadAttributeLine(std::string_view line) {
  long long row = 0;
  long long col = 0;
  if (!ReadNumber(line, row) || !ReadNumber(line, col)) return;
  if (row < 1 || row > grid_.rows || col < 1 || col > grid_.cols) return;
  const int r = static_cast<int>(row - 1);
  const int c = static_cast<int>(col - 1);
  if (StartsNumber(line)) {
    long long value = 0;
    if (ReadNumber(line, value) && value >= 0 && value <= kUnconstrained) {
      grid_.userMask[At(r, c)] = static_cast<LetterSet>(value);
    }
    return;
  }
  SkipSpace(line);
  if (line.empty()) return;
  const char code = line.front();
  const std::string_view text = line.substr(1);
  switch (code) {
    case '=':
      grid_.clues.SetConcept(r, c, Direction::Across, text);
      break;
    case ':':
      grid_.clues.SetConcept(r, c, Direction::Down, text);
      break;
    case '&':
      grid_.clues.SetAnagram(r, c, Direction::Across, text);
      break;
    case '*':
      grid_.clues.SetAnagram(r, c, Direction::Down, text);
      break;
    default:
      ApplyCode(r, c, code);
  }
}
