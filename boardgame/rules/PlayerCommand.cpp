// Typed and replayed commands of a player, and the console turn.

#include <iostream>
#include <string>

#include "boardgame/rules/GameNotices.h"
#include "boardgame/rules/HintGroup.h"
#include "boardgame/rules/MoveItem.h"
#include "boardgame/rules/MoveRecord.h"
#include "boardgame/rules/PlaceResult.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/SavedGame.h"
#include "boardgame/rules/TavlorBoard.h"
#include "boardgame/rules/TurnState.h"
#include "dictionary/LetterSet.h"

// Handles one typed command and returns "" when it is accepted or the message to show. 'A' and 'D'
// place a word and 'P' exchanges tiles. Any other first character is accepted as "" and records
// nothing.
std::string Player::DoCommand(GameNotices& game, int& firstMove, std::string& command) {
  // The hints are cleared first, so even an empty or refused command drops the list a previous
  // generation left.
  turn_->TheHintGroup.Clear();
  if (command.empty()) return "";
  const char kind = command[0];

  if (kind == 'A' || kind == 'D') {
    // Commands shorter than four characters are refused before MoveItem::FromCommand parses them.
    if (command.size() < 4) return "Invalid command!";
    MoveItem move = MoveItem::FromCommand(command);
    if (move.row < 1 || move.row > board_->Rows()) return "Invalid row";
    if (move.col < 1 || move.col > board_->Cols()) return "Invalid column";
    for (const char ch : move.text) {
      if (!IsWordLetter(ch)) return "Invalid command!";
    }
    // PlayWord stores the board's move in best_ even when placement fails. It adds best_.score to
    // score_ only on success.
    const PlacedWord placed = PlayWord(game, move.text, move.Placement(), firstMove);
    if (placed.result != PlaceResult::Placed) {
      return PlaceResultMessage(placed.result, placed.missing, board_->FirstRow(),
                                board_->FirstCol());
    }
    // The mask and score are read from best_, which PlayWord has just set, so these lines must
    // follow it.
    move.mask = best_.NewTileMask();
    move.score = best_.score;
    AppendMoveRecordItem(turn_->TheMoveRecord, move.RecordText());
    // firstMove is cleared only after a word is placed, so a refused first word still plays under
    // the first-move rule.
    firstMove = 0;
    return "";
  }

  if (kind == 'P') {
    // With an empty pool any 'P' command becomes an empty exchange, a pass, without its listed
    // tiles being checked.
    if (pool_->Total() == 0) {
      AppendMoveRecordItem(turn_->TheMoveRecord,
                           MoveItem::Tiles(MoveItemKind::Exchange, "").RecordText());
      return "";
    }
    UpperCase(command);
    // A bare "P" is still accepted with a pool or unlimited rack; only listing tiles needs an own
    // rack.
    if (rackType_ != RackType::Own && command.size() > 1) {
      return "Can't discard if not playing from rack!";
    }
    LetterTable listed{};
    for (std::size_t i = 1; i < command.size(); ++i) {
      char& tile = command[i];
      // '_' is the blank; it is rewritten as '[', the character right after 'Z', and stays so in
      // the command.
      if (tile == '_') tile = '[';
      // Only tiles that exist can be on the rack; the record must stay
      // readable as a tile list.
      const bool isTile = (tile >= 'A' && tile <= 'Z') || tile == '[';
      const int letter = LetterIndex(tile);
      // listed counts each letter over the whole command. With one E on the rack, "PEE" fails at
      // the second E.
      if (!isTile || ++listed[letter] > rack_.Count(letter)) {
        return std::string("You don't have a ") + (tile == '[' ? '_' : tile) + " tile!";
      }
    }
    // Tiles go back only after every one has been checked, so a refused command leaves the rack
    // untouched.
    for (std::size_t i = 1; i < command.size(); ++i) rack_.Return(command[i], 1);
    // The record is the uppercased command itself, with blanks written as '['.
    AppendMoveRecordItem(turn_->TheMoveRecord, command);
    return "";
  }

  return "";
}

PlacedWord Player::PlayWord(GameNotices& game, std::string_view word, Line line, int firstMove) {
  PlacedWord placed = board_->PlaceWord(game, *this, word, line, firstMove);
  best_ = placed.move;
  if (placed.result == PlaceResult::Placed) score_ = AddPoints(score_, best_.score);
  return placed;
}

TurnResult Player::ConsoleMove(GameNotices& game, int& firstMove, std::istream& in,
                               std::ostream& out) {
  std::string line;
  for (;;) {
    out << "Move?\n" << std::flush;
    if (!std::getline(in, line)) return TurnResult::NoWord;  // no more input: the turn passes
    StripLineEnd(line);
    // Lines that were only a line end or blanks prompt again without calling DoCommand.
    if (line.empty()) continue;
    const std::string message = DoCommand(game, firstMove, line);
    if (message.empty()) {
      // An accepted 'P', or any unknown command, ends the turn without a word. DoCommand's
      // uppercasing leaves the first character of "P" commands as it was.
      return line[0] == 'A' || line[0] == 'D' ? TurnResult::Word : TurnResult::NoWord;
    }
    out << message;
    // Each message gets exactly one line end. The loop then prompts again, so an error never ends
    // the turn.
    if (message.back() != '\n') out << '\n';
  }
}

TurnResult Player::MakeMove(GameNotices& game, int& firstMove) {
  // Mode 0 makes a computer player generate a fresh list. Human players type their command on
  // standard input.
  if (IsComputer()) return ComputerMove(firstMove, 0);
  return ConsoleMove(game, firstMove, std::cin, std::cout);
}
