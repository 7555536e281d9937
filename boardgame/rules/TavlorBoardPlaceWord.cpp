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

PlaceResult TavlorBoard::PlaceWord(GameNotices& game, std::string_view word, int row, int col,
                                   int firstMove, char& missing, Player& player, int across,
                                   int& score, Move& best) {
  best.score = 0;
  best.value = 0;
  const int length = static_cast<int>(word.size());
  const int dRow = across ? 0 : 1;
  const int dCol = across ? 1 : 0;
  const int endRow = row + dRow * (length - 1);
  const int endCol = col + dCol * (length - 1);

  // Every later step reads the squares the word covers, so a word that
  // leaves the board (or holds no letters at all) goes no further.
  if (length == 0 || row < 1 || col < 1 || endRow > rows_ || endCol > cols_)
    return PlaceResult::ConflictsWithBoard;
  for (const char ch : word) {
    if (!IsWordLetter(ch)) return PlaceResult::ConflictsWithBoard;
  }

  if (firstMove != 0) {
    // A replay keeps openings in either direction: older games hold them.
    if (across) {
      if (row != firstRow_) return PlaceResult::OffFirstRow;
    } else {
      if (col != firstCol_) return PlaceResult::OffFirstCol;
    }
    if (!FirstDirAllows(across) && replaying_ == 0) return PlaceResult::WrongDirection;
  }

  std::string upper(word);
  UpperCase(upper);
  if (!dictionary_->IsWord(upper) &&
      AcceptUnknownWord(game, upper + " is not in the dictionary!") == 0) {
    return PlaceResult::NotInDictionary;
  }

  if (firstMove == 0) {
    bool anchored = false;
    for (int i = 0, r = row, c = col; i < length && !anchored; ++i, r += dRow, c += dCol) {
      anchored = IsAnchor(player, r, c, false);
    }
    if (!anchored) return PlaceResult::NoAnchor;
  }

  std::string pattern(static_cast<std::size_t>(length), '-');
  ComputeCrossChecks();

  // Takes the word's new tiles from the player; a failure gives them back.
  const auto refuse = [&](PlaceResult code) {
    for (const char placed : pattern) {
      if (placed != '-') player.ReturnLetter(placed, 1);
    }
    return code;
  };

  for (int i = 0, r = row, c = col; i < length; ++i, r += dRow, c += dCol) {
    const char ch = word[static_cast<std::size_t>(i)];
    if (IsEmpty(r, c)) {
      if (IsBlankLetter(ch)) {
        if (player.BlankCount() <= 0) return refuse(PlaceResult::NoBlank);
      } else if (player.LetterCount(ch) <= 0) {
        missing = ch;
        return refuse(PlaceResult::MissingLetter);
      }
      if (!CrossCheckAllows(across, r, c, ch)) {
        const std::string message = std::string("Bad Kestrix at ") + static_cast<char>(r + 64) +
                                    " " + static_cast<char>(c + 64) + "!";
        if (AcceptUnknownWord(game, message) == 0) return refuse(PlaceResult::BadCrossWord);
      }
      player.RemoveLetter(ch, 1);
      pattern[static_cast<std::size_t>(i)] = ch;
    } else if (IsBlocked(r, c)) {
      return refuse(PlaceResult::ConflictsWithBoard);
    } else if (IsBlankLetter(ch)) {
      // A blank tile stands for one letter: the text must name that one.
      if (!IsBlankTile(r, c) || PlayedLetter(ch) != LetterChar(r, c))
        return refuse(PlaceResult::ConflictsWithBoard);
    } else if (ch != LetterChar(r, c)) {
      return refuse(PlaceResult::ConflictsWithBoard);
    }
  }

  best.SetPattern(pattern);
  if (across) {
    if (endCol + 1 <= cols_ && HasTile(row, endCol + 1)) return refuse(PlaceResult::CantEnd);
    if (col > 1 && HasTile(row, col - 1)) return refuse(PlaceResult::CantStart);
  } else {
    if (endRow + 1 <= rows_ && HasTile(endRow + 1, col)) return refuse(PlaceResult::CantEnd);
    if (row > 1 && HasTile(row - 1, col)) return refuse(PlaceResult::CantStart);
  }

  EvaluateMove(player, std::string(word).c_str(), across, nullptr, endRow, endCol, nullptr, best);
  for (int i = 0, r = row, c = col; i < length; ++i, r += dRow, c += dCol) {
    if (IsEmpty(r, c)) PlaceTile(player.Index(), r, c, word[static_cast<std::size_t>(i)]);
  }
  score = AddPoints(score, best.score);
  return PlaceResult::Placed;
}
