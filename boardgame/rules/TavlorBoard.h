#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "boardgame/rules/BoardScoring.h"
#include "boardgame/rules/Move.h"
#include "boardgame/rules/PlaceResult.h"
#include "boardgame/rules/RuleCodes.h"
#include "dictionary/LetterSet.h"
#include "gamecore/Direction.h"

class Dictionary;
class LetterPool;
class Player;
class GameNotices;
struct OverrideQuestion;

// The board: rule values, the layout of plain, premium and blocked squares,
// one cell word a square and the cross-check masks. Squares are 1-based;
// row 0, column 0, row rows + 1 and column cols + 1 form a border that
// reads as empty with masks 0, so no letter can ever go there. The
// dictionary and the pool are the game's and outlive the board.
class TavlorBoard {
 public:
  static constexpr int kMaxSize = kMaxWordLength;
  static constexpr int kStride = BoardScoring::kStride;

  // Row number across, column number down, from its border square 0.
  static constexpr Line BoardLine(Direction dir, int number) {
    return {dir == Direction::Across ? Square{number, 0} : Square{0, number}, dir};
  }

  // Cell word: bits 0-1 state, 2-5 owner, 6-13 letter index.
  static constexpr std::uint16_t kStateMask = 0x3;
  static constexpr std::uint16_t kStateEmpty = 0;
  static constexpr std::uint16_t kStateTile = 1;
  static constexpr std::uint16_t kStateBlankTile = 2;
  static constexpr std::uint16_t kStateBlocked = 3;
  static constexpr int kOwnerShift = 2;
  static constexpr std::uint16_t kOwnerMask = 0xF << kOwnerShift;
  static constexpr int kLetterShift = 6;
  static constexpr std::uint16_t kLetterMask = 0xFF << kLetterShift;

  // layout: one text a row from row 1, square codes from column 1 ('a'
  // plain, 'b'-'z' letter and 'B'-'Z' word multipliers, '@' blocked; a
  // missing code is plain). rows and cols are kept within 1..21. The cells
  // stay empty until ResetCells.
  TavlorBoard(Dictionary& dictionary, LetterPool& pool, int rows, int cols, int firstRow,
              int firstCol, FirstDirection firstDir, int bonus, int bonusTiles,
              const std::vector<std::string>& layout, FreeFormRule freeForm,
              HotSquaresRule hotSquares);
  // A copy's scoring reads the copy.
  TavlorBoard(const TavlorBoard& other)
      : scoring_(*this, other.scoring_.Pool(), other.Bonus(), other.BonusTiles()) {
    *this = other;
  }
  TavlorBoard& operator=(const TavlorBoard&) = default;

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  // Squares of a line in the direction, and lines in it.
  int LineLength(Direction dir) const { return dir == Direction::Across ? cols_ : rows_; }
  int LineCount(Direction dir) const { return LineLength(Other(dir)); }
  int FirstRow() const { return firstRow_; }
  int FirstCol() const { return firstCol_; }
  FirstDirection FirstDir() const { return firstDir_; }
  // Whether a first word may go in the direction.
  bool FirstDirAllows(Direction dir) const {
    return firstDir_ != (dir == Direction::Across ? FirstDirection::Down : FirstDirection::Across);
  }
  int Bonus() const { return scoring_.Bonus(); }
  int BonusTiles() const { return scoring_.BonusTiles(); }
  FreeFormRule FreeForm() const { return freeForm_; }
  HotSquaresRule HotSquares() const { return hotSquares_; }
  Dictionary& GetDictionary() const { return *dictionary_; }
  // Takes a newly loaded dictionary; the cross-check masks follow it.
  void SetDictionary(Dictionary& dictionary);

  // Squares: playing squares, or the border squares just outside them.
  int State(int r, int c) const { return cells_[r][c] & kStateMask; }
  bool IsEmpty(int r, int c) const { return State(r, c) == kStateEmpty; }
  bool IsBlocked(int r, int c) const { return State(r, c) == kStateBlocked; }
  bool HasTile(int r, int c) const {
    const int state = State(r, c);
    return state == kStateTile || state == kStateBlankTile;
  }
  bool IsBlankTile(int r, int c) const { return State(r, c) == kStateBlankTile; }
  int LetterIndex(int r, int c) const { return (cells_[r][c] & kLetterMask) >> kLetterShift; }
  // Upper case, also for a blank tile.
  char LetterChar(int r, int c) const { return static_cast<char>('A' + LetterIndex(r, c)); }
  int Owner(int r, int c) const { return (cells_[r][c] & kOwnerMask) >> kOwnerShift; }
  // The same by square.
  bool IsEmpty(Square s) const { return IsEmpty(s.row, s.col); }
  bool HasTile(Square s) const { return HasTile(s.row, s.col); }
  bool IsBlankTile(Square s) const { return IsBlankTile(s.row, s.col); }
  int LetterIndex(Square s) const { return LetterIndex(s.row, s.col); }
  char LetterChar(Square s) const { return LetterChar(s.row, s.col); }
  char SquareType(int r, int c) const { return layout_[r][c]; }
  // Row r's codes as the board reads them, one a column: a code without a
  // meaning reads 'a' (plain).
  std::string LayoutRow(int r) const;

  bool HasTileAbove(int r, int c) const { return r > 1 && HasTile(r - 1, c); }
  bool HasTileBelow(int r, int c) const { return r < rows_ && HasTile(r + 1, c); }
  bool HasTileLeft(int r, int c) const { return c > 1 && HasTile(r, c - 1); }
  bool HasTileRight(int r, int c) const { return c < cols_ && HasTile(r, c + 1); }
  bool TouchesTile(int r, int c) const {
    return HasTileAbove(r, c) || HasTileBelow(r, c) || HasTileLeft(r, c) || HasTileRight(r, c);
  }
  bool HasOwnTile(int playerIndex) const;

  // The letters a move in the direction may place on the square: the
  // across mask tests the column through the square, the down mask the row.
  LetterSet CrossMask(Direction dir, int r, int c) const { return MaskSlot(dir, {r, c}); }
  // letter 'A'-'Z' or 'a'-'z' (the same test).
  bool CrossCheckAllows(Direction dir, int r, int c, char letter) const;

  // Premium rule; isMain 1 for the move's main word, 0 for a cross word.
  // Settings may hold values above EveryWord; they count as EveryWord.
  bool PremiumApplies(int r, int c, int isMain) const {
    return IsEmpty(r, c) || static_cast<int>(hotSquares_) >= 2 - isMain;
  }
  int LetterMultiplier(int r, int c, int isMain) const {
    const char code = layout_[r][c];
    return code >= 'b' && code <= 'z' && PremiumApplies(r, c, isMain) ? code - kLowerOffset : 1;
  }
  int WordMultiplier(int r, int c, int isMain) const {
    const char code = layout_[r][c];
    return code >= 'B' && code <= 'Z' && PremiumApplies(r, c, isMain) ? code - kUpperOffset : 1;
  }

  // Anchor rule: a square that a new word must cover. allowSkip lets the
  // player's AnchorSkip refuse the square at random (the generator's use);
  // typed words are tested without it.
  bool IsAnchor(Player& player, int r, int c, bool allowSkip = true) const;

  // Masks and the scoring's crossing scores for the whole board.
  void ComputeCrossChecks();

  // letter 'A'-'Z' for a tile, 'a'-'z' for a blank playing that letter; the
  // square must be empty.
  void PlaceTile(int playerIndex, int r, int c, char letter);
  void ClearSquare(int r, int c);
  // Every playing square blocked where the layout says '@', else empty.
  void ResetCells();

  // Scoring of words laid on the board.
  BoardScoring& Scoring() { return scoring_; }
  const BoardScoring& Scoring() const { return scoring_; }

  // While set, doubtful typed words are accepted without asking.
  void SetReplaying(int flag) { replaying_ = flag; }
  int Replaying() const { return replaying_; }

  // Typed words (defined in TavlorBoardPlaceWord.cpp).
  // 1 when replaying, else the game's ConfirmOverride(question).
  int AcceptUnknownWord(GameNotices& game, const OverrideQuestion& question);
  // Validates, scores and places a typed word of the player on line; the
  // caller adds the points.
  PlacedWord PlaceWord(GameNotices& game, Player& player, std::string_view word, Line line,
                       int firstMove);

 private:
  // The mask of a move in dir on square, kept by line: [dir][row][col]
  // across, [dir][col][row] down.
  template <class Board>
  static auto& MaskOf(Board& board, Direction dir, Square square) {
    return board.masks_[dir][Line::Along(square, Other(dir))][Line::Along(square, dir)];
  }
  const LetterSet& MaskSlot(Direction dir, Square square) const {
    return MaskOf(*this, dir, square);
  }
  // A tile on a square changes the masks of moves across on its column
  // and of moves down on its row.
  void MarkStale(int r, int c);
  // The letters that make a word with the run of tiles through square in
  // direction run.
  LetterSet CrossCheck(Square square, Direction run) const;
  bool NearOwnTile(int playerIndex, int r, int c) const;

  // First, at the board's own address: the move generator reaches the
  // scoring of every candidate without an offset.
  BoardScoring scoring_;
  Dictionary* dictionary_;
  int rows_;
  int cols_;
  int firstRow_;
  int firstCol_;
  FirstDirection firstDir_;
  FreeFormRule freeForm_;
  HotSquaresRule hotSquares_;
  int replaying_ = 0;
  char layout_[kStride][kStride] = {};
  std::uint16_t cells_[kStride][kStride] = {};
  ByDirection<std::array<std::array<LetterSet, kStride>, kStride>> masks_;  // see MaskSlot
  // By move direction, the lines the other way (bit k the k-th) whose masks
  // are out of date.
  ByDirection<std::uint32_t> staleLines_{{~0u, ~0u}};
  int ownTiles_[16] = {};  // tiles on the board by owner bits, for HasOwnTile
};
