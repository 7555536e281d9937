/*
 * Converts move items between their fields, the command a player types and the text a move record
 * holds. Command and RecordText build the text from the fields, while FromCommand reads it back.
 * FromRecord splits a word's mask and points off after its first blank and passes the rest to
 * FromCommand. A square is written as one character, with kUpperOffset added to its number.
 */
#include "boardgame/rules/MoveItem.h"

#include "boardgame/rules/SavedGame.h"
#include "dictionary/LetterSet.h"

namespace {

// Reverses SquareLetter; a character past the end of the text gives square 0.
int SquareNumber(std::string_view text, std::size_t at) {
  return at < text.size() ? static_cast<unsigned char>(text[at]) - kUpperOffset : 0;
}

char SquareLetter(int number) { return static_cast<char>(number + kUpperOffset); }

}  // namespace

MoveItem MoveItem::Word(Line line, std::string_view word, int mask, int score) {
  const MoveItemKind kind =
      line.dir == Direction::Across ? MoveItemKind::Across : MoveItemKind::Down;
  return {kind, line.start.row, line.start.col, std::string(word), mask, score};
}

Line MoveItem::Placement() const {
  return {{row, col}, kind == MoveItemKind::Across ? Direction::Across : Direction::Down};
}

MoveItem MoveItem::Tiles(MoveItemKind kind, std::string_view tiles) {
  MoveItem item;
  item.kind = kind;
  item.text = tiles;
  return item;
}

MoveItem MoveItem::FromCommand(std::string_view command) {
  MoveItem item;
  // An empty command keeps the default item, an exchange of no tiles.
  if (command.empty()) return item;
  // Any first character is cast to the kind unchecked; only Across and Down go on to read squares.
  item.kind = static_cast<MoveItemKind>(command.front());
  if (!item.IsWord()) {
    item.text = command.substr(1);
    return item;
  }
  // A command shorter than four characters leaves the word empty, and one shorter than three gives
  // row or column 0.
  item.row = SquareNumber(command, 1);
  item.col = SquareNumber(command, 2);
  if (command.size() > 3) item.text = command.substr(3);
  return item;
}

MoveItem MoveItem::FromRecord(std::string_view text) {
  // Only word items are split at a blank. "AHDHEARTS 63 20" splits at 9 into the command
  // "AHDHEARTS" and the numbers " 63 20".
  const bool word = !text.empty() && (text.front() == 'A' || text.front() == 'D');
  const std::size_t blank = word ? text.find(' ') : std::string_view::npos;
  MoveItem item = FromCommand(text.substr(0, blank));
  if (blank == std::string_view::npos) return item;
  const std::string_view numbers = text.substr(blank);
  std::size_t end = 0;
  const NumberParse mask = ParseLeadingNumber(numbers, item.mask, end);
  // The second parse starts where the first stopped; numbered is set only when both give numbers.
  const NumberParse score = ParseLeadingNumber(numbers.substr(end), item.score, end);
  item.numbered = mask == NumberParse::Number && score == NumberParse::Number;
  return item;
}

std::string MoveItem::Command() const {
  std::string command(1, static_cast<char>(kind));
  if (IsWord()) {
    command += SquareLetter(row);
    command += SquareLetter(col);
  }
  return command + text;
}

std::string MoveItem::RecordText() const {
  if (!IsWord()) return Command();
  // Mask and points follow word items alone, which is where FromRecord looks for them.
  return Command() + ' ' + std::to_string(mask) + ' ' + std::to_string(score);
}
