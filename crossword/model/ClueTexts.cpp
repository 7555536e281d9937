/*
 * Stores the clue texts in row-major vectors, one per direction for concept keys and one per
 * direction for anagrams. A default-built object has empty vectors, so reads return the shared
 * empty kNoText and writes do nothing.
 */
#include "crossword/model/ClueTexts.h"

namespace {

const std::string kNoText;

}  // namespace

ClueTexts::ClueTexts(int cols, int rows) : cols_(cols) {
  // Each vector holds rows times cols entries; a 15 by 15 grid gives 225.
  const std::size_t squares = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
  for (const Direction dir : kBothDirections) {
    concepts_[dir].resize(squares);
    anagrams_[dir].resize(squares);
  }
}

const std::string& ClueTexts::TextAt(const std::vector<std::string>& texts, int row,
                                     int col) const {
  return texts.empty() ? kNoText : texts[At(row, col)];
}

void ClueTexts::SetText(std::vector<std::string>& texts, int row, int col, std::string_view text) {
  if (texts.empty()) return;
  std::string& stored = texts[At(row, col)];
  stored.clear();
  // CR and LF are dropped wherever they occur, so "BIG\r\nCAT" is stored as "BIGCAT".
  for (const char ch : text) {
    if (ch != '\r' && ch != '\n') stored.push_back(ch);
  }
}
