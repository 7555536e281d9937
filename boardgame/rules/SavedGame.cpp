/*
 * Reads and writes the lines of a saved game: the header, the named rule lines and the numbered
 * history lines. Rule lines are first gathered into a RuleValues map. Each reader then takes its
 * value out of that map. A repeated, missing or out-of-range value, or a name left over at the
 * end, makes the set Bad. ReadSavedGameStart runs the header reader and then the rule reader, and
 * copies into start only when both succeed. Every line passes through ReadSavedGameLine. It tells
 * a line cut off at the end of the file (CutShort) from a malformed or overlong one (NotOurs).
 */
#include "boardgame/rules/SavedGame.h"

#include <charconv>
#include <istream>
#include <map>
#include <ostream>
#include <utility>

#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/TavlorBoard.h"

namespace {

// The rule lines' names, as the settings file names the same values.
namespace RuleName {
constexpr char kFreeForm[] = "FreeForm";
constexpr char kHotSquares[] = "HotSquares";
constexpr char kRackType[] = "RackType";
constexpr char kRackTiles[] = "RackTiles";
constexpr char kBonus[] = "Bonus";
constexpr char kBonusTiles[] = "BonusTiles";
constexpr char kPickTiles[] = "PickTiles";
constexpr char kRows[] = "Rows";
constexpr char kCols[] = "Cols";
constexpr char kFirstRow[] = "FirstRow";
constexpr char kFirstCol[] = "FirstCol";
constexpr char kFirstDir[] = "FirstDir";
constexpr char kScore[] = "Score";
constexpr char kNumber[] = "Number";
constexpr char kPasses[] = "Passes";
// "Row_1" for the first row.
std::string Row(std::size_t index) { return "Row_" + std::to_string(index + 1); }
}  // namespace RuleName

// The largest code of the three-way rules (RuleCodes.h).
constexpr int kMaxRuleCode = 2;

// Rule lines begin with a letter, history lines with a number.
bool StartsRuleLine(std::istream::int_type next) {
  // peek returns eof as an int_type that is no letter, so the end of the file also ends the rule
  // lines.
  return (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z');
}

// The values of a file's rule lines by name; each is taken out once.
class RuleValues {
 public:
  // False when a name comes twice.
  bool Add(std::string line) {
    // With no blank, find_first_of gives npos and min makes the whole line the name, leaving the
    // value empty. "Rows  15" gives the name "Rows" and the value "15".
    const std::size_t blank = line.find_first_of(" \t");
    std::string value(SkipBlanks(std::string_view(line).substr(std::min(blank, line.size()))));
    line.resize(std::min(blank, line.size()));
    // emplace keeps an existing entry, so .second is false for a repeated name.
    return values_.emplace(std::move(line), std::move(value)).second;
  }

  // Each false when the value is missing or not what the rule allows.
  bool Int(std::string_view name, int minimum, int maximum, int& value) {
    const std::optional<std::string> text = Take(name);
    int number = 0;
    std::size_t end = 0;
    // Take removes the entry even when the number does not parse, so the name cannot be read a
    // second time.
    if (!text || ParseLeadingNumber(*text, number, end) != NumberParse::Number) return false;
    // Text after the number, as in "15x", makes the value invalid. Trailing blanks were already
    // stripped when the line was read.
    if (!SkipBlanks(std::string_view(*text).substr(end)).empty()) return false;
    if (number < minimum || number > maximum) return false;
    value = number;
    return true;
  }

  template <class Code>
  bool RuleCode(std::string_view name, Code& value) {
    int number = 0;
    if (!Int(name, 0, kMaxRuleCode, number)) return false;
    // Only 0 to kMaxRuleCode pass, the codes the three-way enums define.
    value = static_cast<Code>(number);
    return true;
  }

  bool Letters(std::string_view name, int minimum, int maximum, LetterTable& values) {
    const std::optional<std::string> text = Take(name);
    if (!text) return false;
    std::string_view rest = *text;
    // Exactly one number is read per LetterTable entry, in order. Too few numbers fail here, and
    // too many fail at the final check.
    for (int& value : values) {
      std::size_t end = 0;
      if (ParseLeadingNumber(rest, value, end) != NumberParse::Number) return false;
      if (value < minimum || value > maximum) return false;
      // end counts from the start of rest, so rest moves to the blank before the next number.
      rest.remove_prefix(end);
    }
    return SkipBlanks(rest).empty();
  }

  // Exactly cols square codes, none of them a blank or a control character.
  bool Row(std::string_view name, int cols, std::string& row) {
    std::optional<std::string> text = Take(name);
    if (!text || text->size() != static_cast<std::size_t>(cols)) return false;
    for (const char ch : *text) {
      // Bytes above 127 fail as well: as signed chars they are negative, and as unsigned ones they
      // exceed '~'.
      if (ch <= ' ' || ch > '~') return false;
    }
    row = std::move(*text);
    return true;
  }

  // True as well when the value is absent: value stays empty.
  bool OptionalInt(std::string_view name, int minimum, int maximum, std::optional<int>& value) {
    // An absent name is no error. A present one must still read as a number in range.
    if (!values_.contains(name)) return true;
    int number = 0;
    if (!Int(name, minimum, maximum, number)) return false;
    value = number;
    return true;
  }

  // Empty only when every name was taken, so an unknown name, or a Row_ line past the board's
  // rows, fails the load.
  bool AllTaken() const { return values_.empty(); }

 private:
  std::optional<std::string> Take(std::string_view name) {
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    std::string value = std::move(found->second);
    values_.erase(found);
    return value;
  }

  // std::less<> is transparent, which lets find and contains look up a string_view without
  // building a string.
  std::map<std::string, std::string, std::less<>> values_;
};

bool ReadRuleValues(RuleValues& values, GameRules& rules) {
  using namespace RuleName;
  int pickTiles = 0;
  // && stops at the first failure. Rows and Cols must come before FirstRow and FirstCol, whose
  // upper bounds are the values just read.
  bool read = values.RuleCode(kFreeForm, rules.freeForm) &&
              values.RuleCode(kHotSquares, rules.hotSquares) &&
              values.RuleCode(kRackType, rules.rackType) &&
              values.Int(kRackTiles, 1, kLetterKinds, rules.rackTiles) &&
              values.Int(kBonus, -kValueLimit, kValueLimit, rules.bonus) &&
              values.Int(kBonusTiles, 0, kValueLimit, rules.bonusTiles) &&
              values.Int(kPickTiles, 0, 1, pickTiles) &&
              values.Int(kRows, 1, TavlorBoard::kMaxSize, rules.rows) &&
              values.Int(kCols, 1, TavlorBoard::kMaxSize, rules.cols) &&
              values.Int(kFirstRow, 1, rules.rows, rules.firstRow) &&
              values.Int(kFirstCol, 1, rules.cols, rules.firstCol) &&
              values.RuleCode(kFirstDir, rules.firstDirection) &&
              values.Letters(kScore, -kValueLimit, kValueLimit, rules.scores) &&
              values.Letters(kNumber, 0, LetterPool::kMaxLetterTiles, rules.counts);
  rules.pickTiles = pickTiles != 0;
  // One layout row is read per board row, named Row_1 up to Row_rows. After a failure the layout
  // is emptied and no row is read.
  rules.layout.assign(read ? static_cast<std::size_t>(rules.rows) : 0, "");
  for (std::size_t row = 0; row < rules.layout.size() && read; ++row) {
    read = values.Row(Row(row), rules.cols, rules.layout[row]);
  }
  // Passes has already been taken by the caller, so only unexpected names can leave values behind.
  // With Rows 15, a Row_16 line fails here.
  return read && values.AllTaken();
}

void WriteRuleLine(std::ostream& out, std::string_view name, const std::string& value) {
  out << name << ' ' << value << '\n';
}

void WriteRuleLine(std::ostream& out, std::string_view name, int value) {
  WriteRuleLine(out, name, std::to_string(value));
}

// Writes the table as numbers separated by single spaces, the form that Letters reads back.
void WriteRuleLine(std::ostream& out, std::string_view name, const LetterTable& values) {
  std::string text;
  for (const int value : values) {
    if (!text.empty()) text += ' ';
    text += std::to_string(value);
  }
  WriteRuleLine(out, name, text);
}

}  // namespace

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

void StripLineEnd(std::string& line) {
  // Any mix of CR, LF, spaces and tabs is dropped from the end: "15 \r" becomes "15".
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || IsBlank(line.back()))) {
    line.pop_back();
  }
}

LineRead ReadSavedGameLine(std::istream& in, std::string& line, std::size_t limit) {
  line.clear();
  std::istream::int_type next;
  bool any = false;
  bool ended = false;
  // Reading char by char shows whether the last line ended with '\n', which std::getline would
  // hide.
  while ((next = in.get()) != std::istream::traits_type::eof()) {
    any = true;
    const char ch = std::istream::traits_type::to_char_type(next);
    if (ch == '\n') {
      ended = true;
      break;
    }
    if (line.size() > limit) return LineRead::TooLong;  // one over: room for a CR
    line.push_back(ch);
  }
  // No character at all means the stream was already at its end.
  if (!any) return LineRead::End;
  if (!ended) return LineRead::Cut;
  StripLineEnd(line);
  // With a limit of 79, 80 characters followed by a CR read as a Line, while 80 real characters
  // are TooLong.
  return line.size() > limit ? LineRead::TooLong : LineRead::Line;
}

NumberParse ParseLeadingNumber(std::string_view text, int& value, std::size_t& end) {
  std::size_t pos = text.size() - SkipBlanks(text).size();
  // from_chars takes '-' but not '+', so a '+' is skipped only before a digit. "+5" reads 5, while
  // "+" or "+-5" give None.
  if (pos + 1 < text.size() && text[pos] == '+' && text[pos + 1] >= '0' && text[pos + 1] <= '9') {
    ++pos;
  }
  const char* first = text.data() + pos;
  const char* last = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(first, last, value);
  // No digits were read, so end keeps its old value.
  if (ptr == first) return NumberParse::None;
  // end counts from the start of text, leading blanks included: "  42x" gives 4.
  end = static_cast<std::size_t>(ptr - text.data());
  // On overflow from_chars still moves ptr past the digits, so end is set and the caller learns
  // the number was too large.
  return error == std::errc() ? NumberParse::Number : NumberParse::OutOfRange;
}

void WriteSavedGameHeader(std::ostream& out, int gameNumber, int numPlayers) {
  out << gameNumber << ' ' << numPlayers << '\n';
}

LoadFailure ReadSavedGameHeader(std::istream& in, int& gameNumber, int& numPlayers) {
  std::string line;
  switch (ReadSavedGameLine(in, line, kMaxHeaderLine)) {
    case LineRead::Line:
      break;
    case LineRead::Cut:
      // Numbers and blanks so far: a header that lost its end.
      return !line.empty() && line.find_first_not_of("0123456789 \t") == std::string::npos
                 ? LoadFailure::CutShort
                 : LoadFailure::NotOurs;
    default:
      return LoadFailure::NotOurs;
  }
  std::size_t end = 0;
  int number = 0;
  int players = 0;
  if (ParseLeadingNumber(line, number, end) != NumberParse::Number) return LoadFailure::NotOurs;
  const std::string_view rest = std::string_view(line).substr(end);
  // The player count must follow a blank, so a header of "12" or "1x2" is refused.
  if (rest.empty() || !IsBlank(rest.front())) return LoadFailure::NotOurs;
  if (ParseLeadingNumber(rest, players, end) != NumberParse::Number) return LoadFailure::NotOurs;
  if (players < 1 || players > 4) return LoadFailure::NotOurs;
  // The outputs are written only when both numbers are valid.
  gameNumber = number;
  numPlayers = players;
  return LoadFailure::None;
}

void WriteSavedGameRules(std::ostream& out, const GameRules& rules) {
  using namespace RuleName;
  WriteRuleLine(out, kFreeForm, static_cast<int>(rules.freeForm));
  WriteRuleLine(out, kHotSquares, static_cast<int>(rules.hotSquares));
  WriteRuleLine(out, kRackType, static_cast<int>(rules.rackType));
  WriteRuleLine(out, kRackTiles, rules.rackTiles);
  WriteRuleLine(out, kBonus, rules.bonus);
  WriteRuleLine(out, kBonusTiles, rules.bonusTiles);
  WriteRuleLine(out, kPickTiles, rules.pickTiles ? 1 : 0);
  WriteRuleLine(out, kRows, rules.rows);
  WriteRuleLine(out, kCols, rules.cols);
  WriteRuleLine(out, kFirstRow, rules.firstRow);
  WriteRuleLine(out, kFirstCol, rules.firstCol);
  WriteRuleLine(out, kFirstDir, static_cast<int>(rules.firstDirection));
  // The reader looks values up by name, so the order written here does not matter. One Row_ line
  // is written per layout row.
  for (std::size_t row = 0; row < rules.layout.size(); ++row) {
    WriteRuleLine(out, Row(row), rules.layout[row]);
  }
  WriteRuleLine(out, kScore, rules.scores);
  WriteRuleLine(out, kNumber, rules.counts);
}

void WriteSavedGamePasses(std::ostream& out, int passes) {
  WriteRuleLine(out, RuleName::kPasses, passes);
}

RulesRead ReadSavedGameRules(std::istream& in, GameRules& rules, std::optional<int>& passes) {
  // A file without rule lines has a digit next, so nothing is consumed and the stream stays at the
  // history.
  if (!StartsRuleLine(in.peek())) return RulesRead::None;
  RuleValues values;
  std::string line;
  while (StartsRuleLine(in.peek())) {
    const LineRead read = ReadSavedGameLine(in, line, kMaxHistoryLine);
    if (read == LineRead::Cut) return RulesRead::Cut;
    // An overlong line, the end of the file or a repeated name makes the set Bad.
    if (read != LineRead::Line || !values.Add(std::move(line))) return RulesRead::Bad;
  }
  // Values are read into a copy, so rules keep their old values on failure. numPlayers is copied
  // through untouched.
  GameRules read = rules;
  std::optional<int> readPasses;
  // Passes is taken first, so it does not count as a leftover name in AllTaken.
  if (!values.OptionalInt(RuleName::kPasses, 0, kValueLimit, readPasses) ||
      !ReadRuleValues(values, read)) {
    // Rule lines up to the end of the file: the rest was cut off.
    return in.peek() == std::istream::traits_type::eof() ? RulesRead::Cut : RulesRead::Bad;
  }
  rules = std::move(read);
  passes = readPasses;
  return RulesRead::Read;
}

LoadFailure ReadSavedGameStart(std::istream& in, SavedGameStart& start) {
  // Everything is read into a local first, so start stays as it was on failure.
  SavedGameStart read;
  if (const LoadFailure header = ReadSavedGameHeader(in, read.gameNumber, read.numPlayers);
      header != LoadFailure::None) {
    return header;
  }
  GameRules rules;
  switch (ReadSavedGameRules(in, rules, read.passes)) {
    case RulesRead::Bad:
      return LoadFailure::NotOurs;
    case RulesRead::Cut:
      return LoadFailure::CutShort;
    case RulesRead::Read:
      // The player count comes from the header, as no rule line holds it.
      rules.numPlayers = read.numPlayers;
      read.rules = std::move(rules);
      break;
    // No rule lines: rules and passes stay empty.
    case RulesRead::None:
      break;
  }
  start = std::move(read);
  return LoadFailure::None;
}

std::string_view GameFileLoadText(LoadFailure failure) {
  switch (failure) {
    case LoadFailure::None:
      return "";
    case LoadFailure::CannotOpen:
      return "Failed to open game file!";
    case LoadFailure::NotOurs:
      return "Not a saved game file!";
    case LoadFailure::CutShort:
      return "The game file is cut short!";
    case LoadFailure::Refused:
      // Refused, like any value not listed, falls through to the message after the switch.
      break;
  }
  return "Failed to open game file or replay moves!";
}

void WriteHistoryLine(std::ostream& out, int number, std::string_view record) {
  out << number << ' ' << record << '\n';
}
