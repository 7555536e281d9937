#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

// The saved-game file *.gam: a header line with the rule-set number and the
// player count ("1 2"), then one history line an entry: 0 and an initial
// draw ("0 IAEHRST_"), or the turn number and its record ("1 AHDHEARTS 63
// 20,TEQONI_"). Everything that reads or writes these lines is here.

inline constexpr std::size_t kMaxHeaderLine = 79;
inline constexpr std::size_t kMaxHistoryLine = 255;

// Blanks within a line: spaces and tabs.
bool IsBlank(char ch);
std::string_view SkipBlanks(std::string_view text);
// Drops a line's trailing CR, LF and blanks, so that lines from other
// systems read the same.
void StripLineEnd(std::string& line);

enum class LineRead { Line, End, TooLong };

// One line without its line end and trailing blanks, so files from other
// systems read the same. A line longer than limit is not read further.
LineRead ReadSavedGameLine(std::istream& in, std::string& line, std::size_t limit);

enum class NumberParse { None, Number, OutOfRange };

// The decimal number, with an optional sign, after leading blanks of text;
// end receives the position after it.
NumberParse ParseLeadingNumber(std::string_view text, int& value, std::size_t& end);

void WriteSavedGameHeader(std::ostream& out, int gameNumber, int numPlayers);
// False unless the line holds both numbers and 1 to 4 players.
bool ReadSavedGameHeader(std::istream& in, int& gameNumber, int& numPlayers);

void WriteHistoryLine(std::ostream& out, int number, std::string_view record);
