// Cells, cross-check masks, premiums and anchors of the board.
#include <gtest/gtest.h>

#include "dictionary/Dictionary.h"
#include "tests/boardgame/BoardSetup.h"

namespace {

// The cross-check expectations below rest on exactly these words: AT, AN and AS give T, N and S
// after A; CAT, COT and CUT give A, O and U between C and T; HE gives H above E.
const std::vector<std::string> kWords = {"AT", "AN", "AS", "CAT", "COT", "CUT", "HE", "THE"};

// Builds a mask with bit 0 for 'A' up to bit 25 for 'Z'. The input must be upper case A-Z, as a
// mask from the board is compared against it.
LetterSet Letters(const std::string& letters) {
  LetterSet set = 0;
  // For example, "TNS" sets bits 19, 13 and 18.
  for (char ch : letters) set |= LetterSet{1} << (ch - 'A');
  return set;
}

}  // namespace

// Guards against border cells and masks read before they were ever set.
TEST(BoardTest, EmptyBoardMasksAndBorder) {
  GameRules rules = BoardTestRules();
  rules.rows = 7;
  rules.cols = 9;
  rules.layout.assign(7, std::string(9, 'a'));
  // Board squares are 1-based inside a border, so layout entry [2][3] is board square (3,4). The
  // border is rows 0 and 8 and columns 0 and 10.
  rules.layout[2][3] = '@';
  BoardSetup setup(kWords, rules);
  TavlorBoard& board = setup.board;
  // Before ComputeCrossChecks, border cells must already be empty with zero masks straight after
  // setup.
  for (int r = 0; r <= 8; ++r) {
    for (int c = 0; c <= 10; ++c) {
      const bool border = r == 0 || r == 8 || c == 0 || c == 10;
      if (!border) continue;
      EXPECT_TRUE(board.IsEmpty(r, c)) << r << "," << c;
      EXPECT_EQ(board.CrossMask(Direction::Across, r, c), 0u);
      EXPECT_EQ(board.CrossMask(Direction::Down, r, c), 0u);
    }
  }
  board.ComputeCrossChecks();
  for (int r = 0; r <= 8; ++r) {
    for (int c = 0; c <= 10; ++c) {
      SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
      const bool border = r == 0 || r == 8 || c == 0 || c == 10;
      // With no tiles on the board, every inner square allows all letters, and the blocked square
      // and the border allow none.
      const LetterSet expected = border || (r == 3 && c == 4) ? 0 : kAllLetters;
      EXPECT_EQ(board.CrossMask(Direction::Across, r, c), expected);
      EXPECT_EQ(board.CrossMask(Direction::Down, r, c), expected);
    }
  }
  EXPECT_TRUE(board.IsBlocked(3, 4));
  EXPECT_FALSE(board.IsEmpty(3, 4));
  EXPECT_FALSE(board.HasTile(3, 4));
}

TEST(BoardTest, MasksFollowTheRunsBesideTheSquare) {
  BoardSetup setup(kWords);
  TavlorBoard& board = setup.board;
  // Row 8 gets C, A, T at columns 5 to 7, and column 5 gets C at row 11 and T at row 13, leaving
  // (12,5) empty between them.
  setup.PutTiles({"", "", "", "", "", "", "", "....CAT", "", "", "....C", "", "....T"});
  // An Across mask limits the letter by the run in its column, and a Down mask by the run in its
  // row.
  board.ComputeCrossChecks();
  // Below the A of CAT: A then the letter must be a word.
  EXPECT_EQ(board.CrossMask(Direction::Across, 9, 6), Letters("TNS"));
  EXPECT_EQ(board.CrossMask(Direction::Down, 9, 6), kAllLetters) << "no tiles beside it in row 9";
  // Between C above and T below: C, the letter, T.
  EXPECT_EQ(board.CrossMask(Direction::Across, 12, 5), Letters("AOU"));
  // Right after CAT: CAT followed by a letter is no word.
  EXPECT_EQ(board.CrossMask(Direction::Down, 8, 8), 0u);
  // Before CAT: a letter then CAT is no word either.
  EXPECT_EQ(board.CrossMask(Direction::Down, 8, 4), 0u);
  // A tile's own square allows only its letter.
  EXPECT_EQ(board.CrossMask(Direction::Across, 8, 6), Letters("A"));
  EXPECT_EQ(board.CrossMask(Direction::Down, 8, 6), Letters("A"));
}

TEST(BoardTest, BlankTilesAndCells) {
  BoardSetup setup(kWords);
  TavlorBoard& board = setup.board;
  // Lower case places a blank tile playing E, owned by 2.
  board.PlaceTile(2, 4, 4, 'e');
  EXPECT_TRUE(board.IsBlankTile(4, 4));
  EXPECT_TRUE(board.HasTile(4, 4));
  EXPECT_EQ(board.LetterChar(4, 4), 'E');
  EXPECT_EQ(board.Owner(4, 4), 2);
  board.ComputeCrossChecks();
  EXPECT_EQ(board.CrossMask(Direction::Across, 4, 4), Letters("E"));
  // Square (3,4) is above the E, so H there forms HE down. The check accepts either case of a
  // letter.
  EXPECT_TRUE(board.CrossCheckAllows(Direction::Across, 3, 4, 'h'));
  EXPECT_TRUE(board.CrossCheckAllows(Direction::Across, 3, 4, 'H')) << "HE stands above and below";
  EXPECT_FALSE(board.CrossCheckAllows(Direction::Across, 3, 4, 'x'));
  EXPECT_FALSE(board.CrossCheckAllows(Direction::Across, 3, 4, 'X'));

  board.PlaceTile(3, 1, 1, 'q');
  EXPECT_EQ(board.State(1, 1), TavlorBoard::kStateBlankTile);
  // The index counts from A as 0, so Q is 16 for a blank and a plain tile alike.
  EXPECT_EQ(board.LetterIndex(1, 1), 16);
  board.PlaceTile(3, 1, 2, 'Q');
  EXPECT_EQ(board.State(1, 2), TavlorBoard::kStateTile);
  EXPECT_EQ(board.LetterIndex(1, 2), 16);

  board.ClearSquare(4, 4);
  EXPECT_TRUE(board.IsEmpty(4, 4));
  EXPECT_FALSE(board.HasTile(4, 4));
  EXPECT_FALSE(board.IsBlankTile(4, 4));
  EXPECT_FALSE(board.IsBlocked(4, 4));
  // Clearing the square drops owner 2's only tile, while owner 3's tile counts until ResetCells.
  EXPECT_FALSE(board.HasOwnTile(2)) << "the cleared square no longer counts for its owner";
  EXPECT_TRUE(board.HasOwnTile(3));
  board.ResetCells();
  EXPECT_FALSE(board.HasOwnTile(3));
  EXPECT_TRUE(board.IsEmpty(1, 1));
}

// Letter and word multipliers under the three premium rules, for a new
// tile (empty square) and an old one, in the main word and a cross word.
TEST(BoardTest, PremiumRules) {
  // A lower-case code sets a letter multiplier by its place in the alphabet ('b' 2, 'z' 26), an
  // upper-case code a word multiplier. Rule 0 applies them to new tiles only, also in a cross
  // word. Rule 1 also applies them to old tiles in the main word. Rules 2 and 3 apply them to old
  // tiles in cross words too. The largest int gives the same results as rule 2.
  const struct {
    int hotSquares;
    char code;
    bool old;
    int isMain;
    int letterMultiplier;
    int wordMultiplier;
  } cases[] = {
      {0, 'a', false, 1, 1, 1},
      {0, 'A', false, 1, 1, 1},
      {0, 'x', true, 1, 1, 1},
      {0, 'b', false, 1, 2, 1},
      {0, 'b', true, 1, 1, 1},
      {0, 'B', false, 0, 1, 2},
      {0, 'B', true, 1, 1, 1},
      {1, 'B', true, 1, 1, 2},
      {1, 'B', true, 0, 1, 1},
      {1, 'c', true, 1, 3, 1},
      {2, 'B', true, 0, 1, 2},
      {2, 'z', true, 0, 26, 1},
      {3, 'Z', true, 0, 1, 26},
      {0, '@', false, 1, 1, 1},
      // Hand-edited settings: the largest int must not overflow the rule.
      {2147483647, 'B', true, 0, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("HotSquares ") + std::to_string(c.hotSquares) + " code " + c.code +
                 (c.old ? " old" : " new") + " isMain " + std::to_string(c.isMain));
    GameRules rules = BoardTestRules();
    rules.hotSquares = static_cast<HotSquaresRule>(c.hotSquares);
    // Layout [0][0] is board square (1,1), which the old tile then covers.
    rules.layout[0][0] = c.code;
    BoardSetup setup(kWords, rules);
    if (c.old) setup.board.PlaceTile(0, 1, 1, 'A');
    EXPECT_EQ(setup.board.LetterMultiplier(1, 1, c.isMain), c.letterMultiplier);
    EXPECT_EQ(setup.board.WordMultiplier(1, 1, c.isMain), c.wordMultiplier);
  }
}

TEST(BoardTest, AnchorRules) {
  {
    // FreeForm 1, no own tile: the middle third of the board.
    GameRules rules = BoardTestRules();
    // Square (8,7) holds the T of CAT; (5,5) and (10,10) lie in the middle range, while row 4 and
    // column 11 fall outside it.
    rules.freeForm = FreeFormRule::NearOwnTiles;
    BoardSetup setup(kWords, rules);
    // Fixes the turn's random source so that anchor results repeat from run to run.
    setup.turn.random.Seed(3);
    setup.PutTiles({"", "", "", "", "", "", "", "....CAT"}, 1);
    TavlorBoard& board = setup.board;
    EXPECT_TRUE(board.IsAnchor(setup.player, 5, 5));
    EXPECT_TRUE(board.IsAnchor(setup.player, 10, 10));
    EXPECT_FALSE(board.IsAnchor(setup.player, 4, 8));
    EXPECT_FALSE(board.IsAnchor(setup.player, 8, 11));
    EXPECT_FALSE(board.IsAnchor(setup.player, 8, 8 - 1)) << "a tile is no anchor";
    EXPECT_TRUE(board.IsAnchor(setup.player, 9, 6)) << "touching another's tile does not matter";
    // With an own tile: only squares beside own tiles.
    board.PlaceTile(0, 12, 12, 'A');
    EXPECT_FALSE(board.IsAnchor(setup.player, 9, 6));
    EXPECT_TRUE(board.IsAnchor(setup.player, 11, 12));
    EXPECT_TRUE(board.IsAnchor(setup.player, 12, 13));
    EXPECT_FALSE(board.IsAnchor(setup.player, 11, 11));
  }
  {
    // Under the default rules, anchors are squares beside any tile: (7,5) above C and (8,4) left
    // of it.
    BoardSetup setup(kWords);
    setup.turn.random.Seed(3);
    setup.PutTiles({"", "", "", "", "", "", "", "....CAT"});
    TavlorBoard& board = setup.board;
    EXPECT_TRUE(board.IsAnchor(setup.player, 7, 5));
    EXPECT_TRUE(board.IsAnchor(setup.player, 8, 4));
    EXPECT_FALSE(board.IsAnchor(setup.player, 7, 4)) << "diagonal only";
    // With a skip of 100 the square is passed over for computer search. Passing false as the last
    // argument ignores the skip.
    setup.player.GetStrategy().anchorSkip = 100;
    EXPECT_FALSE(board.IsAnchor(setup.player, 7, 5));
    EXPECT_TRUE(board.IsAnchor(setup.player, 7, 5, false)) << "typed words ignore AnchorSkip";
  }
  {
    GameRules rules = BoardTestRules();
    rules.freeForm = FreeFormRule::Anywhere;
    BoardSetup setup(kWords, rules);
    setup.turn.random.Seed(3);
    // The only tile is A at (1,1). Under Anywhere, a far empty square is still an anchor, but the
    // tile's own square is not.
    setup.PutTiles({"A"});
    EXPECT_TRUE(setup.board.IsAnchor(setup.player, 15, 15));
    EXPECT_FALSE(setup.board.IsAnchor(setup.player, 1, 1));
  }
}

// Boards up to 21 x 21: a run as long as the board; odd sizes are kept in range.
TEST(BoardTest, LargestBoard) {
  GameRules rules = BoardTestRules();
  rules.rows = 40;
  rules.cols = 21;
  // Rows 40 is held at 21, and cols becomes 21 as well. The layout has one row of two codes.
  rules.layout = {"aB"};
  const std::string longWord = "ABCDEFGHIJKLMNOPQRSTU";
  // The dictionary holds the 21-letter word and its first 20 letters.
  BoardSetup setup({longWord, longWord.substr(0, 20)}, rules);
  TavlorBoard& board = setup.board;
  EXPECT_EQ(board.Rows(), 21);
  EXPECT_EQ(board.Cols(), 21);
  EXPECT_EQ(board.SquareType(1, 2), 'B');
  EXPECT_EQ(board.SquareType(1, 3), 'a') << "a short layout row is plain beyond its end";
  EXPECT_EQ(board.SquareType(5, 5), 'a');
  std::vector<std::string> column(20);
  // Fills column 5 with rows 1 to 20, leaving (21,5) at the bottom edge, where only U completes
  // the full word.
  for (int r = 0; r < 20; ++r) column[r] = std::string(4, '.') + longWord[r];
  setup.PutTiles(column);
  board.ComputeCrossChecks();
  EXPECT_EQ(board.CrossMask(Direction::Across, 21, 5), Letters("U"));
}

TEST(BoardTest, NoDictionaryNodes) {
  BoardSetup setup({"AT"});
  Dictionary empty;
  // Builds the board directly over a dictionary with no words.
  TavlorBoard board(empty, setup.pool, 5, 5, 3, 3, FirstDirection::Either, 50, 7, {},
                    FreeFormRule::TouchTiles, HotSquaresRule::NewTilesOnly);
  board.ResetCells();
  board.PlaceTile(0, 3, 3, 'A');
  board.ComputeCrossChecks();
  // Square (2,3) touches the A at (3,3), and no word exists to pass its check. Square (1,1)
  // touches nothing, so it keeps all letters.
  EXPECT_EQ(board.CrossMask(Direction::Across, 2, 3), 0u);
  EXPECT_EQ(board.CrossMask(Direction::Across, 1, 1), kAllLetters);
}
