/*
 * Holds one layout while it is edited: the constructor reads its rows of square codes from the
 * settings in the chosen size, and Save writes them back, while reads outside that size give 'a'
 * and writes there are dropped.
 */
#include "boardgame/app/VLEditBoard.h"

VLEditBoard::VLEditBoard(const VLSettings& settings, int board, const BoardSettings& boardSettings,
                         LayoutStart start)
    : board_(board), settings_(boardSettings) {
  KeepOnBoard(settings_);
  // KeepOnBoard runs first, so the read uses the sizes it leaves.
  rows_ = settings.ReadLayoutRows(board_, settings_.rows, settings_.cols, start);
}

std::string VLEditBoard::Save(VLSettings& settings) const {
  return settings.WriteBoard(board_, settings_, rows_);
}

void VLEditBoard::GetSize(int& rows, int& cols) const {
  rows = settings_.rows;
  cols = settings_.cols;
}

bool VLEditBoard::Holds(int row, int col) const {
  return row >= 0 && row < settings_.rows && col >= 0 && col < settings_.cols;
}

char VLEditBoard::GetSquare(int row, int col) const {
  return Holds(row, col) ? rows_[row][col] : 'a';
}

void VLEditBoard::SetSquare(int row, int col, char code) {
  if (Holds(row, col)) rows_[row][col] = code;
}
