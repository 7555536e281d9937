#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "boardgame/app/SettingsField.h"
#include "boardgame/rules/BoardLayout.h"
#include "boardgame/rules/GameRules.h"
#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/RuleCodes.h"
#include "boardgame/rules/Strategy.h"
#include "boardgame/rules/TileCounts.h"
#include "gamewin/IniFile.h"

// The board game's settings file, in the working directory.
inline constexpr char kVLIniFile[] = "winvl.ini";

// Every key of "winvl.ini" that the board game reads.
namespace VLKeys {

inline constexpr char kMisc[] = "Misc";
inline constexpr IntKey NumPlayers{"NumPlayers", 2, 1, 4};
inline constexpr FlagKey HideRacks{"HideRacks", true};
inline constexpr FlagKey ShowRacks{"ShowRacks", true};
inline constexpr FlagKey ShowOwners{"ShowOwners", false};
inline constexpr TextKey DictionaryPath{"Dictionary", "vlmed.dic"};

// Sections "Game<n>", "Board<b>", "Pool<p>", "Strategy<s>", numbered from 1.
inline constexpr char kGame[] = "Game";
inline constexpr char kBoard[] = "Board";
inline constexpr char kPool[] = "Pool";
inline constexpr char kStrategy[] = "Strategy";
inline constexpr char kName[] = "Name";

inline constexpr IntKey FreeForm =
    EnumKey("FreeForm", FreeFormRule::TouchTiles, FreeFormRule::Anywhere);
inline constexpr IntKey HotSquares =
    EnumKey("HotSquares", HotSquaresRule::NewTilesOnly, HotSquaresRule::EveryWord);
inline constexpr IntKey BoardNumber{"Board", 1, 0, INT_MAX};
inline constexpr IntKey PoolNumber{"Pool", 1, 0, INT_MAX};
inline constexpr IntKey RackTypeCode = EnumKey("RackType", RackType::Own, RackType::Unlimited);
inline constexpr IntKey RackTiles{"RackTiles", 7, 1, kLetterKinds};
inline constexpr IntKey Bonus{"Bonus", 50, -kValueLimit, kValueLimit};
inline constexpr IntKey BonusTiles{"BonusTiles", 7, 0, kValueLimit};
inline constexpr FlagKey PickTiles{"PickTiles", false};
// "Strategy<player>" (0-based player index) of a rule set: the strategy
// whose letter weights the weights dialog opens on.
inline constexpr char kStrategyOfPlayer[] = "Strategy";

inline constexpr IntKey Rows{"Rows", 15, 7, 21};
inline constexpr IntKey Cols{"Cols", 15, 7, 21};
// Kept on the board by ReadBoard.
inline constexpr IntKey FirstRow{"FirstRow", 8, 1, 21};
inline constexpr IntKey FirstCol{"FirstCol", 8, 1, 21};
inline constexpr IntKey FirstDir =
    EnumKey("FirstDir", FirstDirection::Across, FirstDirection::Either);
// "Row_<r>" with the 1-based row.
inline constexpr char kRowStem[] = "Row_";

// Letter keys: the stem and 'A'-'Z', or '_' for the blank ("NumberA").
inline constexpr IntKey Number{"Number", 0, 0, LetterPool::kMaxLetterTiles};
inline constexpr IntKey Score{"Score", 0, -kValueLimit, kValueLimit};
inline constexpr IntKey Weight{"Weight", 0, -kValueLimit, kValueLimit};

}  // namespace VLKeys

// Names of rule sets, layouts and pools are kept to this many bytes.
inline constexpr std::size_t kNameLimit = 63;
// What a rule set, a layout or a pool without a name shows. The rule set's
// misspelt default stays: rule sets saved with it carry "Name=Unititled" in
// existing ini files.
inline constexpr char kUnnamedRuleSet[] = "Unititled";
inline constexpr char kUnnamedSection[] = "Untitled";
// What layout 1 and pool 1 show while the file has no section of that name:
// the built-in layout and pool, which every rule set uses by default.
inline constexpr char kStandardName[] = "Standard";

// [Misc]: the start-up and new-game defaults.
struct MiscSettings {
  int numPlayers = VLKeys::NumPlayers.defaultValue;
  bool hideRacks = VLKeys::HideRacks.defaultValue;
  bool showRacks = VLKeys::ShowRacks.defaultValue;
  bool showOwners = VLKeys::ShowOwners.defaultValue;
  std::string dictionary = VLKeys::DictionaryPath.defaultValue;
};

// [Game<n>]: a rule set as the rule-set dialog shows it. board and pool are
// layout and pool numbers (1-based); 0 names none.
struct RuleSet {
  std::string name;
  int board = VLKeys::BoardNumber.defaultValue;
  int pool = VLKeys::PoolNumber.defaultValue;
  FreeFormRule freeForm = VLKeys::FreeForm.DefaultAs<FreeFormRule>();
  HotSquaresRule hotSquares = VLKeys::HotSquares.DefaultAs<HotSquaresRule>();
  RackType rackType = VLKeys::RackTypeCode.DefaultAs<RackType>();
  int rackTiles = VLKeys::RackTiles.defaultValue;
  int bonusTiles = VLKeys::BonusTiles.defaultValue;
  int bonus = VLKeys::Bonus.defaultValue;
  bool pickTiles = VLKeys::PickTiles.defaultValue;
};

// [Board<b>] without its rows: size, and the square the first word must
// cross (always on the board) with its direction.
struct BoardSettings {
  std::string name;
  int rows = VLKeys::Rows.defaultValue;
  int cols = VLKeys::Cols.defaultValue;
  int firstRow = VLKeys::FirstRow.defaultValue;
  int firstCol = VLKeys::FirstCol.defaultValue;
  FirstDirection firstDirection = VLKeys::FirstDir.DefaultAs<FirstDirection>();
};

// The records' fields, each table in the order its keys are written; names
// and layout rows are read apart.
namespace VLKeys {

inline constexpr std::tuple kMiscFields{
    Field{DictionaryPath, &MiscSettings::dictionary}, Field{NumPlayers, &MiscSettings::numPlayers},
    Field{HideRacks, &MiscSettings::hideRacks},       Field{ShowRacks, &MiscSettings::showRacks},
    Field{ShowOwners, &MiscSettings::showOwners},
};

inline constexpr std::tuple kRuleSetFields{
    Field{FreeForm, &RuleSet::freeForm},     Field{HotSquares, &RuleSet::hotSquares},
    Field{RackTypeCode, &RuleSet::rackType}, Field{RackTiles, &RuleSet::rackTiles},
    Field{BonusTiles, &RuleSet::bonusTiles}, Field{Bonus, &RuleSet::bonus},
    Field{BoardNumber, &RuleSet::board},     Field{PoolNumber, &RuleSet::pool},
    Field{PickTiles, &RuleSet::pickTiles},
};

inline constexpr std::tuple kBoardFields{
    Field{Rows, &BoardSettings::rows},
    Field{Cols, &BoardSettings::cols},
    Field{FirstRow, &BoardSettings::firstRow},
    Field{FirstCol, &BoardSettings::firstCol},
    Field{FirstDir, &BoardSettings::firstDirection},
};

// A strategy key's default is Strategy's own, so that a section without
// keys gives the default strategy; numbers stay within the value limit.
constexpr Field<IntKey, Strategy, int> StrategyValue(const char* name, int Strategy::*member) {
  return {{name, Strategy{}.*member, -kValueLimit, kValueLimit}, member};
}
template <typename Member>
constexpr Field<FlagKey, Strategy, Member> StrategyFlag(const char* name,
                                                        Member Strategy::*member) {
  return {{name, Strategy{}.*member != Member{}}, member};
}

inline constexpr std::tuple kStrategyFields{
    StrategyFlag("Adaptive", &Strategy::adaptive),
    StrategyFlag("PenaliseSquares", &Strategy::penaliseSquares),
    StrategyFlag("UseLetterWeights", &Strategy::useLetterWeights),
    StrategyValue("LengthWeight", &Strategy::lengthWeight),
    StrategyValue("MinScore", &Strategy::minScore),
    StrategyValue("MaxScore", &Strategy::maxScore),
    StrategyValue("BlankThreshold", &Strategy::blankThreshold),
    StrategyValue("MinLength", &Strategy::minLength),
    StrategyValue("MaxLength", &Strategy::maxLength),
    StrategyValue("MaxKestrix", &Strategy::maxKestrix),
    StrategyValue("Fudge", &Strategy::fudge),
    StrategyValue("AnchorSkip", &Strategy::anchorSkip),
};

}  // namespace VLKeys

// The board game's view of "winvl.ini": every value read at the moment it
// is needed, with its default and its clamp; "12abc" reads 12, text without
// a number 0. Each writer saves its keys in one write of the file and
// returns "" on success, else why the file could not be written (it is
// then unchanged); the Add functions gather keys for a dialog that saves
// more than one record at once.
class VLGame;

class VLSettings {
 public:
  explicit VLSettings(IniFile ini = IniFile(kVLIniFile));

  const IniFile& Ini() const { return ini_; }
  IniFile& Ini() { return ini_; }

  // One key of a section, clamped to its range.
  int Read(std::string_view section, const IntKey& key) const;
  bool Read(std::string_view section, const FlagKey& key) const;
  std::string Read(std::string_view section, const TextKey& key) const;
  // A name, cut to kNameLimit; defaultName when the key is missing or empty.
  std::string ReadName(std::string_view section, std::string_view defaultName) const;
  static void AddName(IniFile::Changes& changes, std::string_view section, std::string_view name);
  std::string WriteName(std::string_view section, std::string_view name);

  MiscSettings ReadMisc() const;
  std::string WriteMisc(const MiscSettings& misc);

  // The names of "<stem>1", "<stem>2", ... up to the first section without
  // a "Name" key; an empty name shows as defaultName. Entry k stands for
  // section k + 1.
  std::vector<std::string> ReadNames(std::string_view stem, std::string_view defaultName) const;
  // The layouts ("Board") or pools ("Pool") a rule set can choose, as
  // ReadNames, except that section 1 without a "Name" is the built-in one,
  // listed as "Standard", and the list goes on from section 2; so the first
  // layout or pool the user creates is never section 1.
  std::vector<std::string> ReadChoosableNames(std::string_view stem) const;
  // The name entry number - 1 of ReadChoosableNames shows.
  std::string ReadChoosableName(std::string_view stem, int number) const;

  RuleSet ReadRuleSet(int game, std::string_view defaultName) const;
  std::string WriteRuleSet(int game, const RuleSet& rules);
  // Everything a new game of rule set game needs: [Game<game>], then its
  // [Board<b>] with the layout rows (the built-in rows where the file has
  // none), then its [Pool<p>].
  GameRules ReadGameRules(int game, int numPlayers) const;
  // The strategy whose letter weights player (0-based) of rule set game
  // uses: "Strategy<player>", by default the player's own (player + 1).
  int ReadWeightsStrategy(int game, int player) const;

  BoardSettings ReadBoard(int board, std::string_view defaultName) const;
  // Row row (0-based) of layout board, exactly cols codes: "Row_<row+1>"
  // over the row the layout starts with, fitted as BoardLayout says.
  std::string ReadLayoutRow(int board, int row, int cols, LayoutStart start) const;
  std::vector<std::string> ReadLayoutRows(int board, int rows, int cols, LayoutStart start) const;
  // Writes [Board<board>]: "Name", "Rows", "Cols", "FirstRow", "FirstCol",
  // "FirstDir", then "Row_1" .. "Row_<rows>". Rows of an earlier, larger
  // layout stay in the file; the readers ignore them.
  std::string WriteBoard(int board, const BoardSettings& settings,
                         const std::vector<std::string>& rows);

  // 27 values of "<stem>A" .. "<stem>Z", "<stem>_" of a section; a missing
  // key keeps the entry of defaults.
  LetterTable ReadLetters(std::string_view section, const IntKey& stem,
                          const LetterTable& defaults) const;
  static void AddLetters(IniFile::Changes& changes, std::string_view section, const IntKey& stem,
                         const LetterTable& values);
  std::string WriteLetters(std::string_view section, const IntKey& stem, const LetterTable& values);

  Strategy ReadStrategy(int strategy) const;
  std::string WriteStrategy(int strategy, const Strategy& values);
  LetterTable ReadLetterWeights(int strategy) const;
  // Hands player (0-based; below 0 the player to move) of the game its
  // strategy or letter weights, [Strategy<player+1>]; nothing when the game
  // has no such player.
  void LoadStrategy(VLGame& game, int player) const;
  void LoadLetterWeights(VLGame& game, int player) const;

 private:
  IniFile ini_;
};

// Rows and columns into their ranges, then the first square onto the board.
void KeepOnBoard(BoardSettings& board);

// "Game3" from the stem "Game" and 3.
std::string SectionName(std::string_view stem, int number);
// "NumberA" for letter index 0, "Number_" for the blank (26).
std::string LetterKey(std::string_view stem, int letterIndex);
