// Validation, scoring and placing of typed and replayed words.

#include <string>

#include "boardgame/rules/GameNotices.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/TavlorBoard.h"
#include "dictionary/Dictionary.h"
#include "dictionary/LetterSet.h"

int TavlorBoard::AcceptUnknownWord(GameNotices& game, const std::string& message) {
  if (replaying_ != 0) return 1;
  return game.ConfirmOverride(message) != 0 ? 1 : 0;
}

PlacedWord TavlorBoard::PlaceWord(GameNotices& game, Player& player, std::string_view word,
                                  Line line, int firstMove) {
  PlacedWord placed;
  const auto result = [&](PlaceResult code) {
    placed.result = code;
    return placed;
  };
  const int length = static_cast<int>(word.size());
  const Square end = line.At(length - 1);

  // Every later step reads the squares the word covers, so a word that
  // leaves the board (or holds no letters at all) goes no further.
  if (length == 0 || line.start.row < 1 || line.start.col < 1 || end.row > rows_ || end.col > cols_)
    return result(PlaceResult::ConflictsWithBoard);
  for (const char ch : word) {
    if (!IsWordLetter(ch)) return result(PlaceResult::ConflictsWithBoard);
  }

  if (firstMove != 0) {
    // A replay keeps openings in either direction: older games hold them.
    if (line.dir == Direction::Across) {
      if (line.start.row != firstRow_) return result(PlaceResult::OffFirstRow);
    } else {
      if (line.start.col != firstCol_) return result(PlaceResult::OffFirstCol);
    }
    if (!FirstDirAllows(line.dir) && replaying_ == 0) return result(PlaceResult::WrongDirection);
  }

  std::string upper(word);
  UpperCase(upper);
  if (!dictionary_->IsWord(upper) &&
      AcceptUnknownWord(game, upper + " is not in the dictionary!") == 0) {
    return result(PlaceResult::NotInDictionary);
  }

  if (firstMove == 0) {
    bool anchored = false;
    for (int i = 0; i < length && !anchored; ++i) {
      anchored = IsAnchor(player, line.At(i).row, line.At(i).col, false);
    }
    if (!anchored) return result(PlaceResult::NoAnchor);
  }

  std::string pattern(static_cast<std::size_t>(length), '-');
  ComputeCrossChecks();

  // Takes the word's new tiles from the player; a failure gives them back.
  const auto refuse = [&](PlaceResult code) {
    for (const char tile : pattern) {
      if (tile != '-') player.ReturnLetter(tile, 1);
    }
    return result(code);
  };

  for (int i = 0; i < length; ++i) {
    const Square square = line.At(i);
    const char ch = word[static_cast<std::size_t>(i)];
    if (IsEmpty(square)) {
      if (IsBlankLetter(ch)) {
        if (player.BlankCount() <= 0) return refuse(PlaceResult::NoBlank);
      } else if (player.LetterCount(ch) <= 0) {
        placed.missing = ch;
        return refuse(PlaceResult::MissingLetter);
      }
      if (!CrossCheckAllows(line.dir, square.row, square.col, ch)) {
        const std::string message = std::string("Bad Kestrix at ") +
                                    static_cast<char>(square.row + kUpperOffset) + " " +
                                    static_cast<char>(square.col + kUpperOffset) + "!";
        if (AcceptUnknownWord(game, message) == 0) return refuse(PlaceResult::BadCrossWord);
      }
      player.RemoveLetter(ch, 1);
      pattern[static_cast<std::size_t>(i)] = ch;
    } else if (IsBlocked(square.row, square.col)) {
      return refuse(PlaceResult::ConflictsWithBoard);
    } else if (IsBlankLetter(ch)) {
      // A blank tile stands for one letter: the text must name that one.
      if (!IsBlankTile(square) || PlayedLetter(ch) != LetterChar(square))
        return refuse(PlaceResult::ConflictsWithBoard);
    } else if (ch != LetterChar(square)) {
      return refuse(PlaceResult::ConflictsWithBoard);
    }
  }

  Move& move = placed.move;
  move.SetPattern(pattern);
  // The border squares hold no tile.
  if (HasTile(line.At(length))) return refuse(PlaceResult::CantEnd);
  if (HasTile(line.At(-1))) return refuse(PlaceResult::CantStart);

  move.SetWord(word);
  move.SetPlacement(line);
  EvaluateMove(player, move.word, line, nullptr, nullptr, move);
  for (int i = 0; i < length; ++i) {
    const Square square = line.At(i);
    if (IsEmpty(square)) PlaceTile(player.Index(), square.row, square.col, move.word[i]);
  }
  return placed;
}
