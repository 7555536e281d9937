#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/Direction.h"

// The clue texts of the words starting at each square of a grid, per
// direction: thesaurus concept keys such as "BIG, CAT" and anagram letters
// such as "TAC"; "" is none. The setters drop CR and LF, so a text always
// fits on its line of the grid file. Rows and columns are 0-based and lie
// inside the grid; texts of no grid (rows x cols 0) are "" and not stored.
class ClueTexts {
 public:
  ClueTexts() = default;
  ClueTexts(int cols, int rows);

  const std::string& Concept(int row, int col, Direction dir) const {
    return TextAt(concepts_[dir], row, col);
  }
  const std::string& Anagram(int row, int col, Direction dir) const {
    return TextAt(anagrams_[dir], row, col);
  }
  void SetConcept(int row, int col, Direction dir, std::string_view text) {
    SetText(concepts_[dir], row, col, text);
  }
  void SetAnagram(int row, int col, Direction dir, std::string_view text) {
    SetText(anagrams_[dir], row, col, text);
  }

 private:
  std::size_t At(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
  }
  const std::string& TextAt(const std::vector<std::string>& texts, int row, int col) const;
  void SetText(std::vector<std::string>& texts, int row, int col, std::string_view text);

  int cols_ = 0;
  ByDirection<std::vector<std::string>> concepts_;
  ByDirection<std::vector<std::string>> anagrams_;
};
