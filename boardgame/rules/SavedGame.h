#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "boardgame/rules/GameRules.h"
#include "gamecore/LoadFailure.h"

// The saved-game file *.gam: a header line with the rule-set number and the
// player count ("1 2"), then the rule values the game is played under, one
// line a value led by its name ("Rows 15", "Row_1 CaabaaaCaaabaaC", "Score 1
// 3 3 ..."), then one history line an entry: 0 and an initial draw ("0
// IAEHRST_"), or the turn number and its record ("1 AHDHEARTS 63
// 20,TEQONI_"). Among the rule lines, "Passes 3" gives the pass count of
// the game-over rule where replay cannot rebuild it (typed passes, which do
// not count, or undone turns); without it the count is that of the turns
// without a word at the end of the history. Files written before the rule
// lines were added go straight from the header to the history; readers of
// those skip the rule lines, as they begin with no number. Everything that
// reads or writes these lines is here.

inline constexpr std::size_t kMaxHeaderLine = 79;
inline constexpr std::size_t kMaxHistoryLine = 255;

// Blanks within a line: spaces and tabs.
bool IsBlank(char ch);
std::string_view SkipBlanks(std::string_view text);
// Drops a line's trailing CR, LF and blanks, so that lines from other
// systems read the same.
void StripLineEnd(std::string& line);

// Cut: the last line has no line end. The writer ends every line, so the
// file was cut short inside it.
enum class LineRead { Line, End, TooLong, Cut };

// One line without its line end and trailing blanks, so files from other
// systems read the same. A line longer than limit is not read further.
LineRead ReadSavedGameLine(std::istream& in, std::string& line, std::size_t limit);

enum class NumberParse { None, Number, OutOfRange };

// The decimal number, with an optional sign, after leading blanks of text;
// end receives the position after it.
NumberParse ParseLeadingNumber(std::string_view text, int& value, std::size_t& end);

void WriteSavedGameHeader(std::ostream& out, int gameNumber, int numPlayers);
// NotOurs unless the line holds both numbers and 1 to 4 players; CutShort
// when the line of numbers has no end.
LoadFailure ReadSavedGameHeader(std::istream& in, int& gameNumber, int& numPlayers);

// Every rule value but the player count, which the header holds.
void WriteSavedGameRules(std::ostream& out, const GameRules& rules);
// The rule line of the pass count: "Passes 3".
void WriteSavedGamePasses(std::ostream& out, int passes);

enum class RulesRead { None, Read, Bad, Cut };

// None when the next line is no rule line (a file without them): nothing
// is read. Bad when a value is missing, repeated, unknown or out of range;
// Cut when a line has no end or the file ends before the values do. Read
// fills everything but rules.numPlayers, and passes
// when the file gives the pass count.
RulesRead ReadSavedGameRules(std::istream& in, GameRules& rules, std::optional<int>& passes);

// What a file holds before its history.
struct SavedGameStart {
  int gameNumber = 0;
  int numPlayers = 0;
  // With numPlayers from the header; none in a file without rule lines.
  std::optional<GameRules> rules;
  // The pass count of the game-over rule; none where replay rebuilds it.
  std::optional<int> passes;
};

// The header, then the rule lines if there are any: None, or why they do
// not read (NotOurs, CutShort); start is left as it was then.
LoadFailure ReadSavedGameStart(std::istream& in, SavedGameStart& start);

void WriteHistoryLine(std::ostream& out, int number, std::string_view record);

// The board game's words for a file that does not load ("" for None).
std::string_view GameFileLoadText(LoadFailure failure);
