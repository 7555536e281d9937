#include "boardgame/rules/SavedGame.h"

#include <charconv>
#include <istream>
#include <ostream>

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

void StripLineEnd(std::string& line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || IsBlank(line.back()))) {
    line.pop_back();
  }
}

LineRead ReadSavedGameLine(std::istream& in, std::string& line, std::size_t limit) {
  line.clear();
  std::istream::int_type next;
  bool any = false;
  while ((next = in.get()) != std::istream::traits_type::eof()) {
    any = true;
    const char ch = std::istream::traits_type::to_char_type(next);
    if (ch == '\n') break;
    if (line.size() > limit) return LineRead::TooLong;  // one over: room for a CR
    line.push_back(ch);
  }
  if (!any) return LineRead::End;
  StripLineEnd(line);
  return line.size() > limit ? LineRead::TooLong : LineRead::Line;
}

NumberParse ParseLeadingNumber(std::string_view text, int& value, std::size_t& end) {
  std::size_t pos = text.size() - SkipBlanks(text).size();
  if (pos + 1 < text.size() && text[pos] == '+' && text[pos + 1] >= '0' && text[pos + 1] <= '9') {
    ++pos;
  }
  const char* first = text.data() + pos;
  const char* last = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(first, last, value);
  if (ptr == first) return NumberParse::None;
  end = static_cast<std::size_t>(ptr - text.data());
  return error == std::errc() ? NumberParse::Number : NumberParse::OutOfRange;
}

void WriteSavedGameHeader(std::ostream& out, int gameNumber, int numPlayers) {
  out << gameNumber << ' ' << numPlayers << '\n';
}

bool ReadSavedGameHeader(std::istream& in, int& gameNumber, int& numPlayers) {
  std::string line;
  if (ReadSavedGameLine(in, line, kMaxHeaderLine) != LineRead::Line) return false;
  std::size_t end = 0;
  int number = 0;
  int players = 0;
  if (ParseLeadingNumber(line, number, end) != NumberParse::Number) return false;
  const std::string_view rest = std::string_view(line).substr(end);
  if (rest.empty() || !IsBlank(rest.front())) return false;
  if (ParseLeadingNumber(rest, players, end) != NumberParse::Number) return false;
  if (players < 1 || players > 4) return false;
  gameNumber = number;
  numPlayers = players;
  return true;
}

void WriteHistoryLine(std::ostream& out, int number, std::string_view record) {
  out << number << ' ' << record << '\n';
}
