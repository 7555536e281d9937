/*
 * Gives layout rows of square codes: StartRow builds a row for a section that lacks it, and FitRow
 * trims a stored row and sizes it to exactly cols codes.
 */
#include "boardgame/rules/BoardLayout.h"

#include <cctype>

#include "boardgame/rules/DefaultRules.h"

std::string StartRow(LayoutStart start, int row, int cols) {
  // A Plain start, or a row past the built-in rows, gives cols 'a' codes. A built-in row is
  // returned as stored, not fitted to cols.
  const bool builtIn =
      start == LayoutStart::Standard && static_cast<std::size_t>(row) < DefaultLayoutRows.size();
  return builtIn ? DefaultLayoutRows[row] : std::string(cols, 'a');
}

std::string FitRow(std::string_view text, int cols) {
  const auto isSpace = [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // Cut to cols first, then padded with 'a' up to cols.
  std::string codes(text.substr(0, cols));
  codes.resize(cols, 'a');
  return codes;
}
