// Validation, scoring and placing of typed and replayed words.

#include <algorithm>
#include <string>

#include "boardgame/rules/GameNotices.h"
#include "boardgame/rules/OverrideQuestion.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/TavlorBoard.h"
#include "dictionary/Dictionary.h"
#include "dictionary/LetterSet.h"

namespace {

// A typed word of a player on its line, put through the checks of
// PlaceWord. Each check gives Placed when the word passes it, else the
// refusal. The tiles taken from the player stand in the pattern ('-' where
// the board has the letter), so that a refusal gives back those and no
// others.
class WordPlacement {
 public:
  WordPlacement(TavlorBoard& board, GameNotices& game, Player& player, std::string_view word,
                Line line, bool firstMove)
      : board_(board),
        game_(game),
        player_(player),
        word_(word),
        upper_(word),
        line_(line),
        firstMove_(firstMove),
        pattern_(word.size(), '-') {
    UpperCase(upper_);
  }

  // The checks in their order; the first refusal is the result. The
  // missing letter and the pattern of the new tiles go to placed.
  PlaceResult Check(PlacedWord& placed) {
    if (const PlaceResult result = OnBoard(); result != PlaceResult::Placed) return result;
    if (const PlaceResult result = FirstMove(); result != PlaceResult::Placed) return result;
    if (const PlaceResult result = InDictionary(); result != PlaceResult::Placed) return result;
    if (const PlaceResult result = Anchored(); result != PlaceResult::Placed) return result;
    if (const PlaceResult result = TakeTiles(placed.missing); result != PlaceResult::Placed)
      return result;
    placed.move.SetPattern(pattern_);
    return Ends();
  }

  // After a refusal: the tiles taken go back to the player.
  void GiveBack() {
    for (const char tile : pattern_) {
      if (tile != '-') player_.ReturnLetter(tile, 1);
    }
  }

 private:
  int Length() const { return static_cast<int>(word_.size()); }

  // Every later check reads the squares the word covers, so a word that
  // leaves the board (or holds no letters at all) goes no further.
  PlaceResult OnBoard() const {
    const Square end = line_.At(Length() - 1);
    if (Length() == 0 || line_.start.row < 1 || line_.start.col < 1 || end.row > board_.Rows() ||
        end.col > board_.Cols())
      return PlaceResult::ConflictsWithBoard;
    return std::all_of(word_.begin(), word_.end(), IsWordLetter) ? PlaceResult::Placed
                                                                 : PlaceResult::ConflictsWithBoard;
  }

  PlaceResult FirstMove() const {
    if (!firstMove_) return PlaceResult::Placed;
    if (line_.dir == Direction::Across) {
      if (line_.start.row != board_.FirstRow()) return PlaceResult::OffFirstRow;
    } else {
      if (line_.start.col != board_.FirstCol()) return PlaceResult::OffFirstCol;
    }
    // A replay keeps openings in either direction: older games hold them.
    if (!board_.FirstDirAllows(line_.dir) && board_.Replaying() == 0)
      return PlaceResult::WrongDirection;
    return PlaceResult::Placed;
  }

  PlaceResult InDictionary() {
    if (board_.GetDictionary().IsWord(upper_) ||
        Accepted(OverrideQuestion::Kind::UnknownWord, line_.start))
      return PlaceResult::Placed;
    return PlaceResult::NotInDictionary;
  }

  // Words after the first must cover an anchor square.
  PlaceResult Anchored() const {
    if (firstMove_) return PlaceResult::Placed;
    for (int i = 0; i < Length(); ++i) {
      const Square square = line_.At(i);
      if (board_.IsAnchor(player_, square.row, square.col, false)) return PlaceResult::Placed;
    }
    return PlaceResult::NoAnchor;
  }

  // Square by square: a new tile from the player on an empty square, else
  // the letter of the tile there.
  PlaceResult TakeTiles(char& missing) {
    board_.ComputeCrossChecks();
    for (int i = 0; i < Length(); ++i) {
      const PlaceResult result =
          board_.IsEmpty(line_.At(i)) ? TakeTile(i, missing) : MatchBoardTile(i);
      if (result != PlaceResult::Placed) return result;
    }
    return PlaceResult::Placed;
  }

  // The player's tile for the i-th letter, on an empty square.
  PlaceResult TakeTile(int i, char& missing) {
    const Square square = line_.At(i);
    const char ch = word_[static_cast<std::size_t>(i)];
    if (IsBlankLetter(ch)) {
      if (player_.BlankCount() <= 0) return PlaceResult::NoBlank;
    } else if (player_.LetterCount(ch) <= 0) {
      missing = ch;
      return PlaceResult::MissingLetter;
    }
    if (!board_.CrossCheckAllows(line_.dir, square.row, square.col, ch) &&
        !Accepted(OverrideQuestion::Kind::BadCrossWord, square))
      return PlaceResult::BadCrossWord;
    player_.RemoveLetter(ch, 1);
    pattern_[static_cast<std::size_t>(i)] = ch;
    return PlaceResult::Placed;
  }

  // The i-th letter over a square that is not empty.
  PlaceResult MatchBoardTile(int i) const {
    const Square square = line_.At(i);
    const char ch = word_[static_cast<std::size_t>(i)];
    if (board_.IsBlocked(square.row, square.col)) return PlaceResult::ConflictsWithBoard;
    // A blank tile stands for one letter: the text must name that one.
    const bool matches = IsBlankLetter(ch) ? board_.IsBlankTile(square) &&
                                                 PlayedLetter(ch) == board_.LetterChar(square)
                                           : ch == board_.LetterChar(square);
    return matches ? PlaceResult::Placed : PlaceResult::ConflictsWithBoard;
  }

  // The border squares hold no tile.
  PlaceResult Ends() const {
    if (board_.HasTile(line_.At(Length()))) return PlaceResult::CantEnd;
    if (board_.HasTile(line_.At(-1))) return PlaceResult::CantStart;
    return PlaceResult::Placed;
  }

  bool Accepted(OverrideQuestion::Kind kind, Square square) {
    return board_.AcceptUnknownWord(game_, {kind, upper_, square}) != 0;
  }

  TavlorBoard& board_;
  GameNotices& game_;
  Player& player_;
  std::string_view word_;
  std::string upper_;
  Line line_;
  bool firstMove_;
  std::string pattern_;
};

}  // namespace

int TavlorBoard::AcceptUnknownWord(GameNotices& game, const OverrideQuestion& question) {
  if (replaying_ != 0) return 1;
  return game.ConfirmOverride(question) != 0 ? 1 : 0;
}

PlacedWord TavlorBoard::PlaceWord(GameNotices& game, Player& player, std::string_view word,
                                  Line line, int firstMove) {
  PlacedWord placed;
  WordPlacement placement(*this, game, player, word, line, firstMove != 0);
  placed.result = placement.Check(placed);
  if (placed.result != PlaceResult::Placed) {
    placement.GiveBack();
    return placed;
  }

  Move& move = placed.move;
  move.SetWord(word);
  move.SetPlacement(line);
  scoring_.EvaluateMove(player, move.word, line, nullptr, nullptr, move);
  for (int i = 0; i < static_cast<int>(word.size()); ++i) {
    const Square square = line.At(i);
    if (IsEmpty(square)) PlaceTile(player.Index(), square.row, square.col, move.word[i]);
  }
  return placed;
}
