#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "boardgame/app/VLSettings.h"

class IniFile;

// What the rows a layout's section lacks start as: the built-in layout's
// rows (as every game reads them), or plain squares.
enum class LayoutStart { Standard, Plain };

// One board layout being edited: its settings as the "Board Settings"
// dialog chose them and one text of square codes a row ("CaabaaaCaaabaaC",
// codes as the board reads them: 'a' plain, 'b'-'d' letter, 'B'-'D' word
// multipliers, '@' unplayable). Rows and columns are 0-based here.
class VLEditBoard {
 public:
  // Layout board of the file in the given size; rows the file lacks start
  // as start says.
  VLEditBoard(const VLSettings& settings, int board, const BoardSettings& boardSettings,
              LayoutStart start);

  // Row row (0-based) of layout board, exactly cols codes: "Row_<row+1>"
  // over defaultText (cols 'a' when null), white space trimmed, cut to cols
  // and padded with 'a'. "  aaCaa  " with 7 columns is "aaCaaaa".
  static std::string LoadRow(const IniFile& ini, int board, int row, const std::string* defaultText,
                             int cols);
  // The rows of layout board in that size, each by LoadRow over the
  // built-in row of that number (Standard, where there is one) or over
  // plain squares.
  static std::vector<std::string> LoadRows(const IniFile& ini, int board, int rows, int cols,
                                           LayoutStart start);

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
