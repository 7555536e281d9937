// Fuzz target: the settings readers of both programs on an ini text,
// written to a temporary file and read through the programs' own readers:
// [Misc], the names of the rule sets, layouts and pools, [Game1] with the
// layout, pool and strategy that it names, and the grid and misc keys of
// "winkx.ini". Each value costs a parse of the whole file, as the programs
// read them, so one rule set is read: the input can make it anything. Every value read must lie in
// the range its reader keeps, so that a hand-edited file never sizes a board or indexes a list
// beyond it.
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "boardgame/app/VLEditBoard.h"
#include "boardgame/app/VLSettings.h"
#include "crossword/app/KestrixDefaults.h"
#include "fuzz/FuzzSupport.h"
#include "gamewin/IniFile.h"

namespace {

void Check(bool holds, std::string_view what) {
  if (!holds) FuzzFailure(what);
}

void CheckRange(int value, int low, int high, std::string_view what) {
  if (value < low || value > high)
    FuzzFailure(std::string(what) + " read as " + std::to_string(value));
}

void CheckKey(int value, const IntKey& key) {
  CheckRange(value, key.minimum, key.maximum, key.name);
}

template <typename Code>
void CheckCode(Code code, const IntKey& key) {
  CheckKey(static_cast<int>(code), key);
}

// Whole UTF-8 characters only: a cut must never leave half of one.
bool IsUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || pos + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[pos + k]) & 0xC0) != 0x80) return false;
    }
    pos += length;
  }
  return true;
}

void CheckName(const std::string& name) {
  Check(name.size() <= kNameLimit, "a name longer than its limit: " + name);
  Check(IsUtf8(name), "a name cut inside a character");
}

void CheckLetters(const LetterTable& values, const IntKey& stem) {
  for (const int value : values) CheckKey(value, stem);
}

// Every number of a record within its key's range, every flag 1 or 0.
template <typename Record, typename Table>
void CheckFields(const Record& record, const Table& fields) {
  ForEachField(fields, [&](const auto& field) {
    using Key = std::remove_cvref_t<decltype(field.key)>;
    if constexpr (std::is_same_v<Key, IntKey>) CheckKey(StoredValue(field, record), field.key);
    if constexpr (std::is_same_v<Key, FlagKey>) {
      const int stored = static_cast<int>(record.*field.member);
      Check(stored == 0 || stored == 1, std::string(field.key.name) + " read as neither 1 nor 0");
    }
  });
}

void CheckStrategy(const VLSettings& settings, int strategy) {
  CheckFields(settings.ReadStrategy(strategy), VLKeys::kStrategyFields);
  CheckLetters(settings.ReadLetterWeights(strategy), VLKeys::Weight);
}

void CheckBoard(const BoardSettings& board) {
  CheckName(board.name);
  CheckFields(board, VLKeys::kBoardFields);
  CheckRange(board.firstRow, 1, board.rows, "FirstRow");
  CheckRange(board.firstCol, 1, board.cols, "FirstCol");
}

// The layout as the editor opens it: every square of its size readable.
void CheckEditBoard(const VLSettings& settings, int number) {
  const BoardSettings board = settings.ReadBoard(number, kUnnamedSection);
  CheckBoard(board);
  const VLEditBoard edit(settings, number, board, LayoutStart::Standard);
  int rows = 0;
  int cols = 0;
  edit.GetSize(rows, cols);
  Check(rows == board.rows && cols == board.cols, "the editor changed the layout size");
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) edit.GetSquare(row, col);
  }
}

void CheckGameRules(const GameRules& rules) {
  using namespace VLKeys;
  CheckKey(rules.numPlayers, NumPlayers);
  CheckKey(rules.rows, Rows);
  CheckKey(rules.cols, Cols);
  CheckRange(rules.firstRow, 1, rules.rows, "FirstRow");
  CheckRange(rules.firstCol, 1, rules.cols, "FirstCol");
  CheckCode(rules.firstDirection, FirstDir);
  CheckCode(rules.freeForm, FreeForm);
  CheckCode(rules.hotSquares, HotSquares);
  CheckCode(rules.rackType, RackTypeCode);
  CheckKey(rules.rackTiles, RackTiles);
  CheckKey(rules.bonus, Bonus);
  CheckKey(rules.bonusTiles, BonusTiles);
  CheckLetters(rules.counts, Number);
  CheckLetters(rules.scores, Score);
  Check(rules.layout.size() == static_cast<std::size_t>(rules.rows), "layout rows != Rows");
  for (const std::string& row : rules.layout)
    Check(row.size() == static_cast<std::size_t>(rules.cols), "a layout row of other than Cols");
}

// One rule set, then the layout, pool and strategy that it names.
void CheckRuleSet(const VLSettings& settings, int game, int numPlayers) {
  using namespace VLKeys;
  const RuleSet rules = settings.ReadRuleSet(game, kUnnamedRuleSet);
  CheckName(rules.name);
  CheckFields(rules, kRuleSetFields);
  CheckGameRules(settings.ReadGameRules(game, numPlayers));
  CheckEditBoard(settings, rules.board);
  for (int player = 0; player < numPlayers; ++player) {
    CheckRange(settings.ReadWeightsStrategy(game, player), 1, NumPlayers.maximum,
               "the weights strategy");
  }
  CheckStrategy(settings, settings.ReadWeightsStrategy(game, 0));
}

void CheckBoardGame(const IniFile& ini) {
  const VLSettings settings(ini);
  const MiscSettings misc = settings.ReadMisc();
  CheckFields(misc, VLKeys::kMiscFields);
  for (const std::string& name : settings.ReadNames(VLKeys::kGame, kUnnamedSection)) {
    CheckName(name);
  }
  for (const char* stem : {VLKeys::kBoard, VLKeys::kPool}) {
    for (const std::string& name : settings.ReadChoosableNames(stem)) CheckName(name);
  }
  CheckRuleSet(settings, 1, misc.numPlayers);
}

void CheckCrossword(const IniFile& ini) {
  const KestrixDefaults defaults = KestrixDefaults::Read(ini);
  CheckRange(defaults.rows, kMinGridSize, kMaxGridSize, "grid Rows");
  CheckRange(defaults.cols, kMinGridSize, kMaxGridSize, "grid Cols");
  CheckRange(static_cast<int>(defaults.symmetry), 0, 4, "grid Symmetry");
}

// wx's base library, and its assertions as failures of the run.
void StartWx() {
  static const wxInitializer initializer;
  if (!initializer.IsOk()) FuzzFailure("cannot start wx");
  wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond,
                        const wxString& msg) {
    FuzzFailure("wx assertion " + std::string(cond.utf8_str()) + " at " +
                std::string(file.utf8_str()) + ":" + std::to_string(line) + ": " +
                std::string(msg.utf8_str()));
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = (StartWx(), true);
  (void)started;
  static const std::string path = FuzzPath("settings.ini");
  WriteFuzzFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  const IniFile ini(path);
  CheckBoardGame(ini);
  CheckCrossword(ini);
  return 0;
}
