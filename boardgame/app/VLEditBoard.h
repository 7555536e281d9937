#pragma once

#include <string>
#include <vector>

#include "boardgame/app/VLSettings.h"

// One board layout being edited: its settings as the "Board Settings"
// dialog chose them and its rows of square codes (BoardLayout). Rows and
// columns are 0-based here.
class VLEditBoard {
 public:
  // Layout board of the file in the given size; rows the file lacks start
  // as start says.
  VLEditBoard(const VLSettings& settings, int board, const BoardSettings& boardSettings,
              LayoutStart start);

  // Writes the layout as VLSettings::WriteBoard does.
  std::string Save(VLSettings& settings) const;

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
