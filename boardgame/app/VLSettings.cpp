/*
 * Reads and writes the board game's settings through IniFile. Each record type has a field table,
 * and the generic ReadFields and AddFields walk that table, so a key's name, default and clamp are
 * declared once. Every read clamps into the key's range. Every write gathers keys into an
 * IniFile::Changes, commits them with one Write, and passes back the text that Write returns.
 * ReadGameRules chains a rule set's Game, Board and Pool sections into the rules of a new game,
 * and the Load functions hand one player of a running game its Strategy section.
 */
#include "boardgame/app/VLSettings.h"

#include <algorithm>
#include <utility>

#include "boardgame/rules/VLGame.h"

namespace {

// The game's player of that index (below 0: the player to move), or null.
Player* PlayerOf(VLGame& game, int player) {
  // Only indexes that are too large give null. Any negative index is passed on as -1, for example
  // -3 becomes -1.
  if (player >= game.NumPlayers()) return nullptr;
  return &game.GetPlayer(player < 0 ? -1 : player);
}

// A record of the settings as its field table reads it from section.
template <typename Record, typename Table>
Record ReadFields(const VLSettings& settings, std::string_view section, const Table& fields) {
  // Read overwrites each listed member and supplies the key's own default when the key is missing;
  // members outside the table, such as name, keep their initial value.
  Record record;
  ForEachField(fields, [&](const auto& field) {
    SetStoredValue(field, record, settings.Read(section, field.key));
  });
  return record;
}

void AddValue(IniFile::Changes& changes, std::string_view section, const IntKey& key, int value) {
  changes.SetInt(section, key.name, value);
}

void AddValue(IniFile::Changes& changes, std::string_view section, const FlagKey& key, bool value) {
  // Flags are stored as 1 or 0, which the nonzero test in Read turns back into the same bool.
  changes.SetInt(section, key.name, value ? 1 : 0);
}

void AddValue(IniFile::Changes& changes, std::string_view section, const TextKey& key,
              std::string_view value) {
  changes.SetText(section, key.name, value);
}

// Every field of the record, in its table's order.
template <typename Record, typename Table>
void AddFields(IniFile::Changes& changes, std::string_view section, const Table& fields,
               const Record& record) {
  ForEachField(fields, [&](const auto& field) {
    // Overload resolution on the type of field.key picks the AddValue that writes the entry as a
    // number, a flag or text.
    AddValue(changes, section, field.key, StoredValue(field, record));
  });
}

// Rows are 0-based in the code and 1-based in the file: row 0 becomes "Row_1".
std::string RowKey(int row) { return VLKeys::kRowStem + std::to_string(row + 1); }

}  // namespace

std::string SectionName(std::string_view stem, int number) {
  // There is no separator or padding: stem "Board" and 12 give "Board12".
  return std::string(stem) + std::to_string(number);
}

std::string LetterKey(std::string_view stem, int letterIndex) {
  return std::string(stem) + TileChar(letterIndex);
}

void KeepOnBoard(BoardSettings& board) {
  // Rows and columns are clamped first, so the first square is clamped against the final size.
  // Because that size is at least 7, each range is valid: rows 9 with firstRow 12 gives firstRow
  // 9.
  board.rows = std::clamp(board.rows, VLKeys::Rows.minimum, VLKeys::Rows.maximum);
  board.cols = std::clamp(board.cols, VLKeys::Cols.minimum, VLKeys::Cols.maximum);
  board.firstRow = std::clamp(board.firstRow, 1, board.rows);
  board.firstCol = std::clamp(board.firstCol, 1, board.cols);
}

VLSettings::VLSettings(IniFile ini) : ini_(std::move(ini)) {}

int VLSettings::Read(std::string_view section, const IntKey& key) const {
  // The file's value, or the key's default when the key is missing, is pulled to the nearer end of
  // the range: NumPlayers=9 reads 4.
  return std::clamp(ini_.ReadInt(section, key.name, key.defaultValue), key.minimum, key.maximum);
}

bool VLSettings::Read(std::string_view section, const FlagKey& key) const {
  // Any nonzero number reads as true.
  return ini_.ReadInt(section, key.name, key.defaultValue ? 1 : 0) != 0;
}

std::string VLSettings::Read(std::string_view section, const TextKey& key) const {
  return ini_.ReadText(section, key.name, key.defaultValue);
}

std::string VLSettings::ReadName(std::string_view section, std::string_view defaultName) const {
  return CutText(ini_.ReadText(section, VLKeys::kName, defaultName), kNameLimit);
}

void VLSettings::AddName(IniFile::Changes& changes, std::string_view section,
                         std::string_view name) {
  // Names are cut before they are written too, so the file holds what ReadName would return for
  // them.
  changes.SetText(section, VLKeys::kName, CutText(std::string(name), kNameLimit));
}

std::string VLSettings::WriteName(std::string_view section, std::string_view name) {
  IniFile::Changes changes;
  AddName(changes, section, name);
  return ini_.Write(changes);
}

MiscSettings VLSettings::ReadMisc() const {
  return ReadFields<MiscSettings>(*this, VLKeys::kMisc, VLKeys::kMiscFields);
}

std::string VLSettings::WriteMisc(const MiscSettings& misc) {
  IniFile::Changes changes;
  AddFields(changes, VLKeys::kMisc, VLKeys::kMiscFields, misc);
  return ini_.Write(changes);
}

std::vector<std::string> VLSettings::ReadNames(std::string_view stem,
                                               std::string_view defaultName) const {
  std::vector<std::string> names;
  // Counting stops at the first section without a Name key. With Game1 and Game3 but no Game2, the
  // list holds only Game1's name.
  for (int number = 1; ini_.HasKey(SectionName(stem, number), VLKeys::kName); ++number) {
    names.push_back(ReadName(SectionName(stem, number), defaultName));
  }
  return names;
}

std::vector<std::string> VLSettings::ReadChoosableNames(std::string_view stem) const {
  // Entry 0 exists even when section 1 is absent, so the list is never empty; the loop starts at 2
  // either way.
  std::vector<std::string> names{ReadChoosableName(stem, 1)};
  for (int number = 2; ini_.HasKey(SectionName(stem, number), VLKeys::kName); ++number) {
    names.push_back(ReadChoosableName(stem, number));
  }
  return names;
}

std::string VLSettings::ReadChoosableName(std::string_view stem, int number) const {
  const std::string section = SectionName(stem, number);
  // Only section 1 falls back to the built-in name; any other nameless section reads as
  // kUnnamedSection.
  if (number == 1 && !ini_.HasKey(section, VLKeys::kName)) return kStandardName;
  return ReadName(section, kUnnamedSection);
}

RuleSet VLSettings::ReadRuleSet(int game, std::string_view defaultName) const {
  const std::string section = SectionName(VLKeys::kGame, game);
  RuleSet rules = ReadFields<RuleSet>(*this, section, VLKeys::kRuleSetFields);
  // The name is not in the field table, so it is read after the fields.
  rules.name = ReadName(section, defaultName);
  return rules;
}

std::string VLSettings::WriteRuleSet(int game, const RuleSet& rules) {
  const std::string section = SectionName(VLKeys::kGame, game);
  IniFile::Changes changes;
  AddName(changes, section, rules.name);
  AddFields(changes, section, VLKeys::kRuleSetFields, rules);
  return ini_.Write(changes);
}

GameRules VLSettings::ReadGameRules(int game, int numPlayers) const {
  using namespace VLKeys;
  const RuleSet ruleSet = ReadRuleSet(game, "");
  GameRules rules;
  // The caller's count gets the same range as the NumPlayers key: 0 becomes 1 and 6 becomes 4.
  rules.numPlayers = std::clamp(numPlayers, NumPlayers.minimum, NumPlayers.maximum);
  rules.freeForm = ruleSet.freeForm;
  rules.hotSquares = ruleSet.hotSquares;
  rules.rackType = ruleSet.rackType;
  rules.rackTiles = ruleSet.rackTiles;
  rules.bonus = ruleSet.bonus;
  rules.bonusTiles = ruleSet.bonusTiles;
  rules.pickTiles = ruleSet.pickTiles;

  // ReadBoard applies KeepOnBoard, so the size and the first square are already in range when they
  // reach the rules.
  const BoardSettings board = ReadBoard(ruleSet.board, "");
  rules.rows = board.rows;
  rules.cols = board.cols;
  rules.firstRow = board.firstRow;
  rules.firstCol = board.firstCol;
  rules.firstDirection = board.firstDirection;
  // Rows are read with the clamped size, so the layout has exactly board.rows rows.
  rules.layout = ReadLayoutRows(ruleSet.board, board.rows, board.cols, LayoutStart::Standard);

  // A missing letter key keeps the built-in score or count, and counts are clamped to
  // LetterPool::kMaxLetterTiles.
  const std::string pool = SectionName(kPool, ruleSet.pool);
  rules.scores = ReadLetters(pool, Score, DefaultLetterScores);
  rules.counts = ReadLetters(pool, Number, DefaultLetterCounts);
  return rules;
}

int VLSettings::ReadWeightsStrategy(int game, int player) const {
  using namespace VLKeys;
  // The key uses the 0-based index, "Strategy0" for the first player. The default is the player's
  // own strategy number, and the result is clamped to 1..4. Player 2 without a key gives 3; a
  // stored 7 gives 4.
  const std::string key = kStrategyOfPlayer + std::to_string(player);
  const int strategy = ini_.ReadInt(SectionName(kGame, game), key, player + 1);
  return std::clamp(strategy, 1, NumPlayers.maximum);
}

BoardSettings VLSettings::ReadBoard(int board, std::string_view defaultName) const {
  const std::string section = SectionName(VLKeys::kBoard, board);
  BoardSettings settings = ReadFields<BoardSettings>(*this, section, VLKeys::kBoardFields);
  settings.name = ReadName(section, defaultName);
  // The name is read before KeepOnBoard, which leaves it untouched.
  KeepOnBoard(settings);
  return settings;
}

std::string VLSettings::ReadLayoutRow(int board, int row, int cols, LayoutStart start) const {
  const std::string section = SectionName(VLKeys::kBoard, board);
  // The file's row, or the start's row when the key is missing, goes through FitRow, so a row
  // saved for another width is fitted to cols.
  return FitRow(ini_.ReadText(section, RowKey(row), StartRow(start, row, cols)), cols);
}

std::vector<std::string> VLSettings::ReadLayoutRows(int board, int rows, int cols,
                                                    LayoutStart start) const {
  std::vector<std::string> codes;
  for (int row = 0; row < rows; ++row) codes.push_back(ReadLayoutRow(board, row, cols, start));
  return codes;
}

std::string VLSettings::WriteBoard(int board, const BoardSettings& settings,
                                   const std::vector<std::string>& rows) {
  const std::string section = SectionName(VLKeys::kBoard, board);
  IniFile::Changes changes;
  AddName(changes, section, settings.name);
  AddFields(changes, section, VLKeys::kBoardFields, settings);
  // rows needs at least settings.rows entries. Only those rows are written.
  for (int row = 0; row < settings.rows; ++row) changes.SetText(section, RowKey(row), rows[row]);
  return ini_.Write(changes);
}

LetterTable VLSettings::ReadLetters(std::string_view section, const IntKey& stem,
                                    const LetterTable& defaults) const {
  // Each of the kLetterKinds letters reads its own key, with its defaults entry as fallback, and
  // is clamped to the stem's range.
  LetterTable values{};
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    const int value = ini_.ReadInt(section, LetterKey(stem.name, letter), defaults[letter]);
    values[letter] = std::clamp(value, stem.minimum, stem.maximum);
  }
  return values;
}

void VLSettings::AddLetters(IniFile::Changes& changes, std::string_view section, const IntKey& stem,
                            const LetterTable& values) {
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    // Values are written as given, without the clamp that ReadLetters applies.
    changes.SetInt(section, LetterKey(stem.name, letter), values[letter]);
  }
}

std::string VLSettings::WriteLetters(std::string_view section, const IntKey& stem,
                                     const LetterTable& values) {
  IniFile::Changes changes;
  AddLetters(changes, section, stem, values);
  return ini_.Write(changes);
}

Strategy VLSettings::ReadStrategy(int strategy) const {
  return ReadFields<Strategy>(*this, SectionName(VLKeys::kStrategy, strategy),
                              VLKeys::kStrategyFields);
}

std::string VLSettings::WriteStrategy(int strategy, const Strategy& values) {
  IniFile::Changes changes;
  AddFields(changes, SectionName(VLKeys::kStrategy, strategy), VLKeys::kStrategyFields, values);
  return ini_.Write(changes);
}

LetterTable VLSettings::ReadLetterWeights(int strategy) const {
  // The defaults are value-initialised, so a letter without a Weight key is left at zero.
  return ReadLetters(SectionName(VLKeys::kStrategy, strategy), VLKeys::Weight, LetterTable{});
}

void VLSettings::LoadStrategy(VLGame& game, int player) const {
  if (Player* target = PlayerOf(game, player)) {
    // The section follows the resolved player's own index, so a negative player first becomes the
    // player to move; the game's player 1 reads Strategy2.
    target->SetStrategy(ReadStrategy(target->Index() + 1));
  }
}

void VLSettings::LoadLetterWeights(VLGame& game, int player) const {
  if (Player* target = PlayerOf(game, player)) {
    // The weights follow the player's own index, not the per-rule-set choice of
    // ReadWeightsStrategy.
    const LetterTable weights = ReadLetterWeights(target->Index() + 1);
    target->SetWeights(&weights);
  }
}
