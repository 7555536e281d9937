#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "boardgame/rules/Move.h"
#include "boardgame/rules/PlaceResult.h"
#include "boardgame/rules/RuleCodes.h"
#include "dictionary/LetterSet.h"

class Dictionary;
class LetterPool;
class Player;
class GameNotices;

// The board: rule values, the layout of plain, premium and blocked squares,
// one cell word a square and the cross-check masks. Squares are 1-based;
// row 0, column 0, row rows + 1 and column cols + 1 form a border that
// reads as empty with masks 0, so no letter can ever go there. The
// dictionary and the pool are the game's and outlive the board.
class TavlorBoard {
 public:
  static constexpr int kMaxSize = 21;
  static constexpr int kStride = kMaxSize + 2;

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

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  int FirstRow() const { return firstRow_; }
  int FirstCol() const { return firstCol_; }
  FirstDirection FirstDir() const { return firstDir_; }
  // Whether a first word may go across (1) or down (0).
  bool FirstDirAllows(int across) const {
    return firstDir_ != (across ? FirstDirection::Down : FirstDirection::Across);
  }
  int Bonus() const { return bonus_; }
  int BonusTiles() const { return bonusTiles_; }
  FreeFormRule FreeForm() const { return freeForm_; }
  HotSquaresRule HotSquares() const { return hotSquares_; }
  Dictionary& GetDictionary() const { return *dictionary_; }
  // Takes a newly loaded dictionary; the cross-check masks follow it.
  void SetDictionary(Dictionary& dictionary);
  LetterPool& GetPool() const { return *pool_; }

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
  LetterSet CrossMask(int across, int r, int c) const {
    return across ? acrossMasks_[r][c] : downMasks_[c][r];
  }
  // letter 'A'-'Z' or 'a'-'z' (the same test).
  bool CrossCheckAllows(int across, int r, int c, char letter) const;

  // Premium rule; isMain 1 for the move's main word, 0 for a cross word.
  bool PremiumApplies(int r, int c, int isMain) const;
  int LetterMultiplier(int r, int c, int isMain) const;
  int WordMultiplier(int r, int c, int isMain) const;

  // Anchor rule: a square that a new word must cover. allowSkip lets the
  // player's AnchorSkip refuse the square at random (the generator's use);
  // typed words are tested without it.
  bool IsAnchor(Player& player, int r, int c, bool allowSkip = true) const;

  // Masks and the cross-word score table, for the whole board or a line.
  void ComputeCrossChecks();
  void ComputeRowCrossChecks(int r);
  void ComputeColCrossChecks(int c);

  // letter 'A'-'Z' for a tile, 'a'-'z' for a blank playing that letter; the
  // square must be empty.
  void PlaceTile(int playerIndex, int r, int c, char letter);
  void ClearSquare(int r, int c);
  // Every playing square blocked where the layout says '@', else empty.
  void ResetCells();

  // Scoring; the move's new tiles are not on the board yet, so a square
  // the move covers anew is still empty. A blank tile on the board scores
  // as a blank in every word.
  int ScoreLetter(const Player& player, int r, int c, int isMain, char letter, int& newTiles,
                  int& weightSum) const;
  // Adds the word's points to points and returns its strategy evaluation.
  int ScoreWord(const Player& player, std::string_view word, int r, int c, int across, int& points,
                int isMain) const;
  // Scores word ending on (endRow, endCol) with its cross words. A typed
  // word (pattern null) only gets move.score and returns its points; a
  // candidate is valued by the player's strategy and may become move (the
  // best so far, ties broken at random) and enter TheHintGroup.
  int EvaluateMove(const Player& player, const char* word, int across, const char* pattern,
                   int endRow, int endCol, int* points, Move& move);
  // Penalty for the word-multiplier squares a move from (r, c) of length n
  // opens up to later words.
  int SquarePenalty(int r, int c, int length, int across) const;

  // While set, doubtful typed words are accepted without asking.
  void SetReplaying(int flag) { replaying_ = flag; }
  int Replaying() const { return replaying_; }

  // Typed words (defined in TavlorBoardPlaceWord.cpp).
  // 1 when replaying, else the game's ConfirmOverride(message).
  int AcceptUnknownWord(GameNotices& game, const std::string& message);
  // Validates, scores and places a typed word.
  PlaceResult PlaceWord(GameNotices& game, std::string_view word, int row, int col, int firstMove,
                        char& missing, Player& player, int across, int& score, Move& best);

 private:
  // Cross word of a tile placed on an empty square by a move in one
  // direction: the tiles beside it across that direction. Keyed on the
  // board and the pool's scores; rebuilt by ComputeCrossChecks.
  struct CrossWord {
    int length = 0;            // letters including the new tile; 0 none
    int tileSum = 0;           // points of the tiles already there
    int wordMultiplier = 1;    // product over the whole cross word
    int letterMultiplier = 1;  // of the new square
  };

  LetterSet CrossCheck(int vertical, int r, int c) const;
  CrossWord MakeCrossWord(int across, int r, int c) const;
  void ComputeCrossWords();
  int CrossWordEvaluation(const Player& player, const CrossWord& cross, char letter,
                          int& points) const;
  int StrategyValue(const Player& player, int length, int weights, int total, int isMain) const;
  bool NearOwnTile(int playerIndex, int r, int c) const;

  Dictionary* dictionary_;
  LetterPool* pool_;
  int rows_;
  int cols_;
  int bonusTiles_;
  int bonus_;
  int firstRow_;
  int firstCol_;
  FirstDirection firstDir_;
  FreeFormRule freeForm_;
  HotSquaresRule hotSquares_;
  int replaying_ = 0;
  char layout_[kStride][kStride] = {};
  std::uint16_t cells_[kStride][kStride] = {};
  LetterSet downMasks_[kStride][kStride] = {};      // [col][row]
  LetterSet acrossMasks_[kStride][kStride] = {};    // [row][col]
  CrossWord crossWords_[2][kStride][kStride] = {};  // [move across][row][col]
  bool crossWordsValid_ = false;
  int ownTiles_[16] = {};  // tiles on the board by owner bits, for HasOwnTile
};
