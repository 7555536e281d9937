#include "boardgame/app/VLEditBoard.h"

#include <cctype>

#include "boardgame/rules/DefaultRules.h"
#include "gamewin/IniFile.h"

namespace {

std::string RowKey(int row) { return VLKeys::kRowStem + std::to_string(row + 1); }

std::string_view Trimmed(std::string_view text) {
  const auto isSpace = [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

VLEditBoard::VLEditBoard(const VLSettings& settings, int board, const BoardSettings& boardSettings,
                         LayoutStart start)
    : board_(board), settings_(boardSettings) {
  KeepOnBoard(settings_);
  rows_ = LoadRows(settings.Ini(), board_, settings_.rows, settings_.cols, start);
}

std::string VLEditBoard::LoadRow(const IniFile& ini, int board, int row,
                                 const std::string* defaultText, int cols) {
  const std::string start = defaultText != nullptr ? *defaultText : std::string(cols, 'a');
  const std::string text = ini.ReadText(SectionName(VLKeys::kBoard, board), RowKey(row), start);
  std::string codes(Trimmed(text).substr(0, cols));
  codes.resize(cols, 'a');
  return codes;
}

std::vector<std::string> VLEditBoard::LoadRows(const IniFile& ini, int board, int rows, int cols,
                                               LayoutStart start) {
  std::vector<std::string> codes;
  for (int row = 0; row < rows; ++row) {
    const bool builtIn =
        start == LayoutStart::Standard && static_cast<std::size_t>(row) < DefaultLayoutRows.size();
    codes.push_back(LoadRow(ini, board, row, builtIn ? &DefaultLayoutRows[row] : nullptr, cols));
  }
  return codes;
}

bool VLEditBoard::Save(VLSettings& settings) const {
  using namespace VLKeys;
  const std::string section = SectionName(kBoard, board_);
  bool written = settings.WriteName(section, settings_.name);
  written &= settings.Write(section, Rows, settings_.rows);
  written &= settings.Write(section, Cols, settings_.cols);
  written &= settings.Write(section, FirstRow, settings_.firstRow);
  written &= settings.Write(section, FirstCol, settings_.firstCol);
  written &= settings.Write(section, FirstDir, static_cast<int>(settings_.firstDirection));
  for (int row = 0; row < settings_.rows; ++row) {
    written &= settings.Ini().WriteText(section, RowKey(row), rows_[row]);
  }
  return written;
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
