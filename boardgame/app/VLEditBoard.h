#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "boardgame/app/VLSettings.h"

class IniFile;

// One board layout being edited: its settings as the "Board Settings"
// dialog chose them and one text of square codes a row ("CaabaaaCaaabaaC",
// codes as the board reads them: 'a' plain, 'b'-'d' letter, 'B'-'D' word
// multipliers, '@' unplayable). Rows and columns are 0-based here.
class VLEditBoard {
 public:
  // Layout board of the file in the given size; rows the file lacks start
  // as all 'a' (the built-in layout is not used).
  VLEditBoard(const VLSettings& settings, int board, const BoardSettings& boardSettings);

  // Row row (0-based) of layout board, exactly cols codes: "Row_<row+1>"
  // over defaultText (cols 'a' when null), white space trimmed, cut to cols
  // and padded with 'a'. "  aaCaa  " with 7 columns is "aaCaaaa".
  static std::string LoadRow(const IniFile& ini, int board, int row, const std::string* defaultText,
                             int cols);

  // Writes [Board<number>]: "Name", "Rows", "Cols", "FirstRow", "FirstCol",
  // "FirstDir", then "Row_1" .. "Row_<rows>". Rows of an earlier, larger
  // layout stay in the file; the readers ignore them.
  bool Save(VLSettings& settings) const;

  int BoardNumber() const { return board_; }
  const BoardSettings& Settings() const { return settings_; }
  void GetSize(int& rows, int& cols) const;
  // Outside the layout: 'a', and setting does nothing.
  char GetSquare(int row, int col) const;
  void SetSquare(int row, int col, char code);

 private:
  bool Holds(int row, int col) const;

  int board_;
  BoardSettings settings_;
  std::vector<std::string> rows_;
};
