// Typed and replayed commands of a player, and the console turn.

#include <iostream>
#include <string>

#include "boardgame/rules/GameNotices.h"
#include "boardgame/rules/HintGroup.h"
#include "boardgame/rules/MoveRecord.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/SavedGame.h"
#include "boardgame/rules/TavlorBoard.h"
#include "dictionary/LetterSet.h"

namespace {

// The texts of PlaceWord's refusals.
std::string PlaceWordMessage(int code, char missing, const TavlorBoard& board) {
  switch (code) {
    case 1:
      return "First word must cross row " + std::to_string(board.FirstRow()) + "!\n";
    case 2:
      return "Word not in dictionary!";
    case 3:
      return "Word has no anchor square!";
    case 5:
      return "You don't have a blank!";
    case 6:
      return std::string("You don't have a [") + missing + "]!\n";
    case 7:
      return "Bad cross word!";
    case 8:
      return "Word can't end there!";
    case 9:
      return "First word must cross col " + std::to_string(board.FirstCol()) + "!\n";
    case 10:
      return "Word can't start there!";
    case 11:
      return "First word must go in other direction";
    default:
      return "Word conflicts with board!";
  }
}

}  // namespace

std::string Player::DoCommand(GameNotices& game, int& firstMove, std::string& command) {
  TheHintGroup.Clear();
  if (command.empty()) return "";
  const char kind = command[0];

  if (kind == 'A' || kind == 'D') {
    if (command.size() < 4) return "Invalid command!";
    across_ = kind == 'A' ? 1 : 0;
    const int row = static_cast<unsigned char>(command[1]) - 64;
    const int col = static_cast<unsigned char>(command[2]) - 64;
    if (row < 1 || row > board_->Rows()) return "Invalid row";
    if (col < 1 || col > board_->Cols()) return "Invalid column";
    const std::string_view word = std::string_view(command).substr(3);
    for (const char ch : word) {
      if (!IsWordLetter(ch)) return "Invalid command!";
    }
    char missing = 0;
    const int code = PlayWord(game, word, row, col, firstMove, missing);
    if (code != 0) return PlaceWordMessage(code, missing, *board_);
    AppendMoveRecordItem(WordItem(command, best_.NewTileMask(), best_.score));
    firstMove = 0;
    return "";
  }

  if (kind == 'P') {
    if (pool_->Total() == 0) {
      AppendMoveRecordItem("P");
      return "";
    }
    UpperCase(command);
    if (rackType_ != RackType::Own && command.size() > 1) {
      return "Can't discard if not playing from rack!";
    }
    LetterTable listed{};
    for (std::size_t i = 1; i < command.size(); ++i) {
      char& tile = command[i];
      if (tile == '_') tile = '[';
      // Only tiles that exist can be on the rack; the record must stay
      // readable as a tile list.
      const bool isTile = (tile >= 'A' && tile <= 'Z') || tile == '[';
      const int letter = LetterIndex(tile);
      if (!isTile || ++listed[letter] > rack_.Count(letter)) {
        return std::string("You don't have a ") + (tile == '[' ? '_' : tile) + " tile!";
      }
    }
    for (std::size_t i = 1; i < command.size(); ++i) rack_.Return(command[i], 1);
    AppendMoveRecordItem(command);
    return "";
  }

  return "";
}

int Player::PlayWord(GameNotices& game, std::string_view word, int row, int col, int& firstMove,
                     char& missing) {
  return board_->PlaceWord(game, word, row, col, firstMove, missing, *this, across_, score_, best_);
}

int Player::ConsoleMove(GameNotices& game, int& firstMove, std::istream& in, std::ostream& out) {
  std::string line;
  for (;;) {
    out << "Move?\n" << std::flush;
    if (!std::getline(in, line)) return 2;  // no more input: the turn passes
    StripLineEnd(line);
    if (line.empty()) continue;
    const std::string message = DoCommand(game, firstMove, line);
    if (message.empty()) return line[0] == 'A' || line[0] == 'D' ? 3 : 2;
    out << message;
    if (message.back() != '\n') out << '\n';
  }
}

int Player::MakeMove(GameNotices& game, int& firstMove) {
  if (IsComputer()) return ComputerMove(firstMove, 0);
  return ConsoleMove(game, firstMove, std::cin, std::cout);
}
