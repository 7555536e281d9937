#include "boardgame/app/VLSettings.h"

#include <algorithm>
#include <utility>

#include "boardgame/app/VLEditBoard.h"
#include "boardgame/rules/VLGame.h"

namespace {

// The game's player of that index (below 0: the player to move), or null.
Player* PlayerOf(VLGame& game, int player) {
  if (player >= game.NumPlayers()) return nullptr;
  return &game.GetPlayer(player < 0 ? -1 : player);
}

}  // namespace

std::string SectionName(std::string_view stem, int number) {
  return std::string(stem) + std::to_string(number);
}

std::string LetterKey(std::string_view stem, int letterIndex) {
  return std::string(stem) + TileChar(letterIndex);
}

void KeepOnBoard(BoardSettings& board) {
  board.rows = std::clamp(board.rows, VLKeys::Rows.minimum, VLKeys::Rows.maximum);
  board.cols = std::clamp(board.cols, VLKeys::Cols.minimum, VLKeys::Cols.maximum);
  board.firstRow = std::clamp(board.firstRow, 1, board.rows);
  board.firstCol = std::clamp(board.firstCol, 1, board.cols);
}

VLSettings::VLSettings(IniFile ini) : ini_(std::move(ini)) {}

int VLSettings::Read(std::string_view section, const IntKey& key) const {
  return std::clamp(ini_.ReadInt(section, key.name, key.defaultValue), key.minimum, key.maximum);
}

bool VLSettings::Write(std::string_view section, const IntKey& key, int value) {
  return ini_.WriteInt(section, key.name, value);
}

bool VLSettings::Read(std::string_view section, const FlagKey& key) const {
  return ini_.ReadInt(section, key.name, key.defaultValue ? 1 : 0) != 0;
}

bool VLSettings::Write(std::string_view section, const FlagKey& key, bool value) {
  return ini_.WriteInt(section, key.name, value ? 1 : 0);
}

std::string VLSettings::ReadName(std::string_view section, std::string_view defaultName) const {
  return CutText(ini_.ReadText(section, VLKeys::kName, defaultName), kNameLimit);
}

bool VLSettings::WriteName(std::string_view section, std::string_view name) {
  return ini_.WriteText(section, VLKeys::kName, CutText(std::string(name), kNameLimit));
}

MiscSettings VLSettings::ReadMisc() const {
  using namespace VLKeys;
  MiscSettings misc;
  misc.numPlayers = Read(kMisc, NumPlayers);
  misc.hideRacks = Read(kMisc, HideRacks);
  misc.showRacks = Read(kMisc, ShowRacks);
  misc.showOwners = Read(kMisc, ShowOwners);
  misc.dictionary = ini_.ReadText(kMisc, kDictionary, kDefaultDictionary);
  return misc;
}

bool VLSettings::WriteMisc(const MiscSettings& misc) {
  using namespace VLKeys;
  bool written = ini_.WriteText(kMisc, kDictionary, misc.dictionary);
  written &= Write(kMisc, NumPlayers, misc.numPlayers);
  written &= Write(kMisc, HideRacks, misc.hideRacks);
  written &= Write(kMisc, ShowRacks, misc.showRacks);
  written &= Write(kMisc, ShowOwners, misc.showOwners);
  return written;
}

std::vector<std::string> VLSettings::ReadNames(std::string_view stem,
                                               std::string_view defaultName) const {
  std::vector<std::string> names;
  for (int number = 1; ini_.HasKey(SectionName(stem, number), VLKeys::kName); ++number) {
    names.push_back(ReadName(SectionName(stem, number), defaultName));
  }
  return names;
}

std::vector<std::string> VLSettings::ReadChoosableNames(std::string_view stem) const {
  std::vector<std::string> names{ReadChoosableName(stem, 1)};
  for (int number = 2; ini_.HasKey(SectionName(stem, number), VLKeys::kName); ++number) {
    names.push_back(ReadChoosableName(stem, number));
  }
  return names;
}

std::string VLSettings::ReadChoosableName(std::string_view stem, int number) const {
  const std::string section = SectionName(stem, number);
  if (number == 1 && !ini_.HasKey(section, VLKeys::kName)) return kStandardName;
  return ReadName(section, kUnnamedSection);
}

RuleSet VLSettings::ReadRuleSet(int game, std::string_view defaultName) const {
  using namespace VLKeys;
  const std::string section = SectionName(kGame, game);
  RuleSet rules;
  rules.name = ReadName(section, defaultName);
  rules.freeForm = static_cast<FreeFormRule>(Read(section, FreeForm));
  rules.hotSquares = static_cast<HotSquaresRule>(Read(section, HotSquares));
  rules.board = Read(section, BoardNumber);
  rules.pool = Read(section, PoolNumber);
  rules.rackType = static_cast<RackType>(Read(section, RackTypeCode));
  rules.rackTiles = Read(section, RackTiles);
  rules.bonus = Read(section, Bonus);
  rules.bonusTiles = Read(section, BonusTiles);
  rules.pickTiles = Read(section, PickTiles);
  return rules;
}

bool VLSettings::WriteRuleSet(int game, const RuleSet& rules) {
  using namespace VLKeys;
  const std::string section = SectionName(kGame, game);
  bool written = WriteName(section, rules.name);
  written &= Write(section, FreeForm, static_cast<int>(rules.freeForm));
  written &= Write(section, HotSquares, static_cast<int>(rules.hotSquares));
  written &= Write(section, RackTypeCode, static_cast<int>(rules.rackType));
  written &= Write(section, RackTiles, rules.rackTiles);
  written &= Write(section, BonusTiles, rules.bonusTiles);
  written &= Write(section, Bonus, rules.bonus);
  written &= Write(section, BoardNumber, rules.board);
  written &= Write(section, PoolNumber, rules.pool);
  written &= Write(section, PickTiles, rules.pickTiles);
  return written;
}

GameRules VLSettings::ReadGameRules(int game, int numPlayers) const {
  using namespace VLKeys;
  const RuleSet ruleSet = ReadRuleSet(game, "");
  GameRules rules;
  rules.numPlayers = std::clamp(numPlayers, NumPlayers.minimum, NumPlayers.maximum);
  rules.freeForm = ruleSet.freeForm;
  rules.hotSquares = ruleSet.hotSquares;
  rules.rackType = ruleSet.rackType;
  rules.rackTiles = ruleSet.rackTiles;
  rules.bonus = ruleSet.bonus;
  rules.bonusTiles = ruleSet.bonusTiles;
  rules.pickTiles = ruleSet.pickTiles;

  const BoardSettings board = ReadBoard(ruleSet.board, "");
  rules.rows = board.rows;
  rules.cols = board.cols;
  rules.firstRow = board.firstRow;
  rules.firstCol = board.firstCol;
  rules.firstDirection = board.firstDirection;
  rules.layout =
      VLEditBoard::LoadRows(ini_, ruleSet.board, board.rows, board.cols, LayoutStart::Standard);

  const std::string pool = SectionName(kPool, ruleSet.pool);
  rules.scores = ReadLetters(pool, Score, DefaultLetterScores);
  rules.counts = ReadLetters(pool, Number, DefaultLetterCounts);
  return rules;
}

int VLSettings::ReadWeightsStrategy(int game, int player) const {
  using namespace VLKeys;
  const std::string key = kStrategyOfPlayer + std::to_string(player);
  const int strategy = ini_.ReadInt(SectionName(kGame, game), key, player + 1);
  return std::clamp(strategy, 1, NumPlayers.maximum);
}

BoardSettings VLSettings::ReadBoard(int board, std::string_view defaultName) const {
  using namespace VLKeys;
  const std::string section = SectionName(kBoard, board);
  BoardSettings settings;
  settings.name = ReadName(section, defaultName);
  settings.rows = Read(section, Rows);
  settings.cols = Read(section, Cols);
  settings.firstRow = Read(section, FirstRow);
  settings.firstCol = Read(section, FirstCol);
  settings.firstDirection = static_cast<FirstDirection>(Read(section, FirstDir));
  KeepOnBoard(settings);
  return settings;
}

LetterTable VLSettings::ReadLetters(std::string_view section, const IntKey& stem,
                                    const LetterTable& defaults) const {
  LetterTable values{};
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    const int value = ini_.ReadInt(section, LetterKey(stem.name, letter), defaults[letter]);
    values[letter] = std::clamp(value, stem.minimum, stem.maximum);
  }
  return values;
}

bool VLSettings::WriteLetters(std::string_view section, const IntKey& stem,
                              const LetterTable& values) {
  bool written = true;
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    written &= ini_.WriteInt(section, LetterKey(stem.name, letter), values[letter]);
  }
  return written;
}

Strategy VLSettings::ReadStrategy(int strategy) const {
  using namespace VLKeys;
  const std::string section = SectionName(kStrategy, strategy);
  Strategy values;
  values.adaptive = Read(section, Adaptive);
  values.penaliseSquares = Read(section, PenaliseSquares);
  values.useLetterWeights = Read(section, UseLetterWeights);
  values.lengthWeight = Read(section, LengthWeight);
  values.minScore = Read(section, MinScore);
  values.maxScore = Read(section, MaxScore);
  values.blankThreshold = Read(section, BlankThreshold);
  values.minLength = Read(section, MinLength);
  values.maxLength = Read(section, MaxLength);
  values.maxKestrix = Read(section, MaxKestrix);
  values.fudge = Read(section, Fudge);
  values.anchorSkip = Read(section, AnchorSkip);
  return values;
}

bool VLSettings::WriteStrategy(int strategy, const Strategy& values) {
  using namespace VLKeys;
  const std::string section = SectionName(kStrategy, strategy);
  bool written = Write(section, Adaptive, values.adaptive);
  written &= Write(section, PenaliseSquares, values.penaliseSquares);
  written &= Write(section, UseLetterWeights, values.useLetterWeights);
  written &= Write(section, LengthWeight, values.lengthWeight);
  written &= Write(section, MinScore, values.minScore);
  written &= Write(section, MaxScore, values.maxScore);
  written &= Write(section, BlankThreshold, values.blankThreshold);
  written &= Write(section, MinLength, values.minLength);
  written &= Write(section, MaxLength, values.maxLength);
  written &= Write(section, MaxKestrix, values.maxKestrix);
  written &= Write(section, Fudge, values.fudge);
  written &= Write(section, AnchorSkip, values.anchorSkip);
  return written;
}

LetterTable VLSettings::ReadLetterWeights(int strategy) const {
  return ReadLetters(SectionName(VLKeys::kStrategy, strategy), VLKeys::Weight, LetterTable{});
}

void VLSettings::LoadStrategy(VLGame& game, int player) const {
  if (Player* target = PlayerOf(game, player)) {
    target->SetStrategy(ReadStrategy(target->Index() + 1));
  }
}

void VLSettings::LoadLetterWeights(VLGame& game, int player) const {
  if (Player* target = PlayerOf(game, player)) {
    const LetterTable weights = ReadLetterWeights(target->Index() + 1);
    target->SetWeights(&weights);
  }
}
