// The grid model: storage, queries, cursor, typed keys, square codes,
// symmetry, automatic movement, flip and reflections, texts and sets.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "crossword/model/CrossWord.h"
#include "tests/crossword/GridText.h"
#include "tests/support/TestDictionary.h"

namespace {

using Rows = std::vector<std::string>;

// The direction the cursor moves on in after a key; none: it stays.
using TypingDirection = std::optional<Direction>;
// The automove states of the grid cursor. kOff leaves the cursor where it is after a key.
constexpr TypingDirection kAcross = Direction::Across;
constexpr TypingDirection kDown = Direction::Down;
constexpr TypingDirection kOff = std::nullopt;

// Builds the readable direction text for the SCOPED_TRACE lines.
std::string Name(TypingDirection direction) {
  return !direction ? "off" : *direction == Direction::Across ? "across" : "down";
}

// Sets the typing direction.
void SetDirection(CrossWord& grid, TypingDirection direction) {
  // Works from across or off, the states a new grid's cursor has. Off is toggled to across,
  // MoveDown turns across into down (and moves the cursor), and a second toggle turns across into
  // off. MoveTo then brings the cursor back to the square it started on. The ASSERT stops the test
  // if the steps reach another state.
  GridCursor& cursor = grid.Cursor();
  const Square square = cursor.At();
  if (cursor.Automove() == kOff) cursor.ToggleAutomove();
  if (direction == kDown) cursor.MoveDown();
  if (direction == kOff) cursor.ToggleAutomove();
  cursor.MoveTo(square);
  ASSERT_EQ(cursor.Automove(), direction);
}

// The constructor takes columns before rows: CrossWord(4, 3) has 3 rows of 4. Every square starts
// as a block with no flags, and both its user letters and its candidates start unconstrained.
TEST(CrossWordStorage, NewGridIsAllBlocksWithDefaults) {
  Dictionary dictionary;
  const CrossWord grid(4, 3, dictionary);
  EXPECT_EQ(grid.GetRows(), 3);
  EXPECT_EQ(grid.GetCols(), 4);
  EXPECT_EQ(GridRows(grid), (Rows{"####", "####", "####"}));
  EXPECT_EQ(grid.Cursor().Row(), 0);
  EXPECT_EQ(grid.Cursor().Col(), 0);
  EXPECT_EQ(grid.Cursor().Automove(), kAcross);
  EXPECT_FALSE(grid.IsLocked());
  EXPECT_EQ(grid.Symmetry(), GridSymmetry::None);
  EXPECT_FALSE(grid.ConstraintsEnabled());
  EXPECT_EQ(grid.MatchCount(Direction::Across), 0);
  EXPECT_EQ(grid.MatchCount(Direction::Down), 0);
  EXPECT_EQ(grid.AcrossMatch(0), "");
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      EXPECT_EQ(grid.Flags(row, col), 0u);
      EXPECT_EQ(grid.UserLetters(row, col), CrossWord::kUnconstrained);
      EXPECT_EQ(grid.Candidates(row, col), CrossWord::kUnconstrained);
    }
  }
}

// Each side must lie in 1 to 255. Zero, a negative size or 256 on either side throws
// std::invalid_argument, while 255 by 255 is built.
TEST(CrossWordStorage, SizesOutsideTheRangeAreRefused) {
  Dictionary dictionary;
  for (const auto& [cols, rows] : {std::pair{0, 5}, {5, 0}, {256, 5}, {5, 256}, {-3, 5}}) {
    SCOPED_TRACE(std::to_string(cols) + " x " + std::to_string(rows));
    EXPECT_THROW(CrossWord(cols, rows, dictionary), std::invalid_argument);
  }
  const CrossWord largest(255, 255, dictionary);
  EXPECT_EQ(largest.GetRows(), 255);
}

// A grid made without a size has 0 rows and 0 columns. Queries on square 0,0 return false, '?' or
// an empty text, and setters on it change nothing that a later query shows.
TEST(CrossWordStorage, ModelWithoutStorageAnswersSafely) {
  Dictionary dictionary;
  CrossWord grid(dictionary);
  EXPECT_EQ(grid.GetRows(), 0);
  EXPECT_EQ(grid.GetCols(), 0);
  EXPECT_FALSE(grid.IsBlock(0, 0));
  EXPECT_FALSE(grid.IsEmpty(0, 0));
  EXPECT_FALSE(grid.IsAutoPlaced(0, 0));
  EXPECT_EQ(grid.Letter(0, 0), '?');
  grid.Clues().SetConcept(0, 0, Direction::Across, "CAT");
  EXPECT_EQ(grid.Clues().Concept(0, 0, Direction::Across), "");
  EXPECT_EQ(grid.Clues().Anagram(0, 0, Direction::Down), "");
  grid.SetPossibleLetters(0, 0, "AB");
  EXPECT_EQ(grid.PossibleLetters(0, 0), "");
}

TEST(CrossWordQueries, WordStartsRunsAndEnds) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {"..#..",  //
                                    ".#...",  //
                                    "....#"});
  // Marks 2,2 as an across start although its left neighbour 2,1 is open. StartsAcross is then
  // true there only because of the flag.
  grid->SetAcrossStart(2, 2);
  struct Case {
    int row, col;
    bool startsAcross, startsDown, inAcross, inDown, blockedLeft, blockedAbove, endsAcross,
        endsDown;
  };
  // Columns, in order: starts across/down, in an across/down run, blocked left/above, ends
  // across/down. The grid edge counts as a block: 0,0 is blocked left and above, and 0,1 is
  // blocked above although 1,1 below it is a block too.
  const Case cases[] = {
      {0, 0, true, true, true, true, true, true, false, false},
      {0, 1, false, false, true, false, false, true, true, true},     // open only across
      {0, 4, false, true, true, true, false, true, true, false},      // last column
      {1, 0, false, false, false, true, true, false, true, false},    // block to its right
      {1, 2, true, true, true, true, true, true, false, false},       // blocks left and above
      {2, 2, true, false, true, true, false, false, false, true},     // across start by flag
      {2, 3, false, false, true, true, false, false, true, true},     // before a block and the edge
      {0, 2, false, false, false, false, false, true, false, false},  // a block starts nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("square " + std::to_string(c.row) + "," + std::to_string(c.col));
    EXPECT_EQ(grid->StartsAcross(c.row, c.col), c.startsAcross);
    EXPECT_EQ(grid->StartsDown(c.row, c.col), c.startsDown);
    EXPECT_EQ(grid->InAcrossRun(c.row, c.col), c.inAcross);
    EXPECT_EQ(grid->InDownRun(c.row, c.col), c.inDown);
    EXPECT_EQ(grid->BlockedLeft(c.row, c.col), c.blockedLeft);
    EXPECT_EQ(grid->BlockedAbove(c.row, c.col), c.blockedAbove);
    EXPECT_EQ(grid->Ends(c.row, c.col, Direction::Across), c.endsAcross);
    EXPECT_EQ(grid->Ends(c.row, c.col, Direction::Down), c.endsDown);
  }
}

TEST(CrossWordQueries, AllBypassedLooksAtEmptySquaresUpToTheBlock) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {".A.#.",  //
                                    "....."});
  // The across entry from 0,0 covers 0,0 to 0,2, where the block at 0,3 ends it. The letter at 0,1
  // is skipped, so both empty squares 0,0 and 0,2 need the bypass. With only 0,0 set the answer is
  // still false.
  grid->SetBypassAcross(0, 0);
  EXPECT_FALSE(grid->AllBypassed(0, 0, Direction::Across));
  EXPECT_FALSE(
      grid->AllBypassed(0, 1, Direction::Across));  // the letter is skipped, (0,2) is not bypassed
  grid->SetBypassAcross(0, 2);
  EXPECT_TRUE(grid->AllBypassed(0, 0, Direction::Across));
  EXPECT_FALSE(grid->AllBypassed(0, 3, Direction::Across));  // starts on a block: no square has it
  EXPECT_FALSE(grid->AllBypassed(0, 4, Direction::Across));
  EXPECT_FALSE(grid->AllBypassed(0, 0, Direction::Down));
  // Down from 0,0 the entry covers 0,0 and 1,0, so both need the down bypass. Clearing 1,0's flags
  // makes the answer false again.
  grid->SetBypassDown(0, 0);
  EXPECT_FALSE(grid->AllBypassed(0, 0, Direction::Down));
  grid->SetBypassDown(1, 0);
  EXPECT_TRUE(grid->AllBypassed(0, 0, Direction::Down));
  EXPECT_FALSE(grid->AllBypassed(
      0, 1, Direction::Down));  // the letter is skipped, (1,1) is not bypassed down
  grid->ClearSquareFlags(1, 0);
  EXPECT_FALSE(grid->AllBypassed(0, 0, Direction::Down));
}

// Fault: a fully lettered entry counted as bypassed, so Clue Settings showed
// the box ticked and its OK set the bypass on every square.
TEST(CrossWordQueries, AllBypassedOfAFullyLetteredEntryAsksEverySquare) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {"CAT#", "O###", "T###"});
  // With no empty square in CAT, every one of its three squares is checked: the answer turns true
  // only once 0,0, 0,1 and 0,2 all carry the across bypass.
  EXPECT_FALSE(grid->AllBypassed(0, 0, Direction::Across));
  EXPECT_FALSE(grid->AllBypassed(0, 0, Direction::Down));
  grid->SetBypassAcross(0, 0);
  grid->SetBypassAcross(0, 1);
  EXPECT_FALSE(grid->AllBypassed(0, 0, Direction::Across));
  grid->SetBypassAcross(0, 2);
  EXPECT_TRUE(grid->AllBypassed(0, 0, Direction::Across));
  EXPECT_FALSE(grid->AllBypassed(0, 0, Direction::Down));
}

// Moves stop at the edges instead of wrapping. A vertical move turns an across cursor down and a
// horizontal move turns a down cursor across. Off stays off under any move, and toggling from off
// gives across.
TEST(CrossWordCursor, MovesStopAtTheEdgesAndTurnTheDirection) {
  Dictionary dictionary;
  CrossWord grid(3, 2, dictionary);
  GridCursor& cursor = grid.Cursor();
  EXPECT_TRUE(cursor.AtTop() && cursor.AtLeft());
  cursor.MoveUp();
  cursor.MoveLeft();
  EXPECT_EQ(cursor.Row(), 0);
  EXPECT_EQ(cursor.Col(), 0);
  cursor.MoveRight();
  EXPECT_EQ(cursor.Col(), 1);
  EXPECT_EQ(cursor.Automove(), kAcross);
  cursor.MoveDown();
  EXPECT_EQ(cursor.Row(), 1);
  EXPECT_EQ(cursor.Automove(), kDown);  // across turns down
  cursor.MoveDown();
  EXPECT_EQ(cursor.Row(), 1);
  EXPECT_TRUE(cursor.AtBottom());
  cursor.MoveRight();
  EXPECT_EQ(cursor.Automove(), kAcross);  // down turns across
  cursor.End();
  EXPECT_TRUE(cursor.AtRight());
  cursor.MoveRight();
  EXPECT_EQ(cursor.Col(), 2);
  cursor.Top();
  cursor.Home();
  EXPECT_TRUE(cursor.AtTop() && cursor.AtLeft());
  cursor.Bottom();
  EXPECT_EQ(cursor.Row(), 1);
  cursor.ToggleAutomove();
  EXPECT_EQ(cursor.Automove(), kOff);
  cursor.MoveDown();
  cursor.MoveRight();
  EXPECT_EQ(cursor.Automove(), kOff);  // off stays off
  cursor.ToggleAutomove();
  EXPECT_EQ(cursor.Automove(), kAcross);
}

TEST(CrossWordCursor, AutoMoveFollowsRowsUnlockedAndWordsLocked) {
  Dictionary dictionary;
  const Rows layout = {"..#",  //
                       "...",  //
                       "#.."};
  struct Case {
    bool locked;
    TypingDirection direction;
    int row, col;
    int wantRow, wantCol;
    TypingDirection wantDirection;
  };
  // Unlocked, the cursor walks the rows whatever the blocks, and at the last column it steps down
  // and turns down. Locked, it follows words: when the across word ends at a block or edge it
  // takes the down word instead, and where both words end it stays with its direction unchanged.
  const Case cases[] = {
      {false, kAcross, 0, 0, 0, 1, kAcross},  // across along the row, blocks or not
      {false, kAcross, 0, 1, 0, 2, kAcross},  // onto the block
      {false, kAcross, 0, 2, 1, 2, kDown},    // last column: turn down
      {false, kAcross, 2, 2, 2, 2, kDown},    // bottom-right corner: only the direction alternates
      {false, kDown, 0, 0, 1, 0, kDown},      // down
      {false, kDown, 2, 1, 2, 2, kAcross},    // last row: turn across
      {false, kDown, 2, 2, 2, 2, kAcross},    // corner again
      {false, kOff, 0, 0, 0, 0, kOff},        // off
      {true, kAcross, 0, 0, 0, 1, kAcross},   // along the word
      {true, kAcross, 0, 1, 1, 1, kDown},     // word ends at the block: down the down word
      {true, kAcross, 1, 2, 2, 2, kDown},     // edge ends the word: down
      {true, kAcross, 2, 2, 2, 2, kAcross},   // both end: stays
      {true, kDown, 0, 1, 1, 1, kDown},       // down the word
      {true, kDown, 1, 0, 1, 1, kAcross},     // block below: across
      {true, kDown, 2, 2, 2, 2, kDown},       // both end: stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locked ? "locked" : "unlocked") + " direction " + Name(c.direction) +
                 " from " + std::to_string(c.row) + "," + std::to_string(c.col));
    // A new grid for each case, so a lock or cursor position never carries over.
    auto grid = MakeGrid(dictionary, layout);
    if (c.locked) grid->Lock();
    grid->Cursor().SetRow(c.row);
    grid->Cursor().SetCol(c.col);
    SetDirection(*grid, c.direction);
    grid->AutoMove();
    EXPECT_EQ(grid->Cursor().Row(), c.wantRow);
    EXPECT_EQ(grid->Cursor().Col(), c.wantCol);
    EXPECT_EQ(grid->Cursor().Automove(), c.wantDirection);
  }
}

TEST(CrossWordKeys, BlocksAndEmptySquaresAreMirroredBySymmetryType) {
  Dictionary dictionary;
  struct Case {
    int symmetry, row, col, key;
    Rows want;
  };
  // The first column numbers the symmetry. On an all-block 5x5 grid, opening 0,1 also opens 0,3
  // for 1, 4,1 for 2, all four squares for 3, and 4,3 for 4. 0 and the unknown 7 open only 0,1.
  // Key 'k' sets K, so letters are upper-cased.
  const Case cases[] = {
      {0, 0, 1, '?', {"#.###", "#####", "#####", "#####", "#####"}},
      {1, 0, 1, ' ', {"#.#.#", "#####", "#####", "#####", "#####"}},
      {2, 0, 1, '?', {"#.###", "#####", "#####", "#####", "#.###"}},
      {3, 0, 1, '?', {"#.#.#", "#####", "#####", "#####", "#.#.#"}},
      {4, 0, 1, '?', {"#.###", "#####", "#####", "#####", "###.#"}},
      {7,
       0,
       1,
       '?',
       {"#.###", "#####", "#####", "#####", "#####"}},  // unknown type mirrors nothing
      {3,
       2,
       2,
       '?',
       {"#####", "#####", "##.##", "#####", "#####"}},  // the centre is its own mirror
      {3, 0, 1, 'k', {"#K###", "#####", "#####", "#####", "#####"}},  // letters are never mirrored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("symmetry " + std::to_string(c.symmetry) + " key " +
                 std::string(1, static_cast<char>(c.key)));
    CrossWord grid(5, 5, dictionary);
    grid.SetSymmetry(static_cast<GridSymmetry>(c.symmetry));
    // KeyIn leaves the cursor on the square it was given, even after a letter, as the two checks
    // below require.
    grid.KeyIn(c.row, c.col, c.key);
    EXPECT_EQ(GridRows(grid), c.want);
    EXPECT_EQ(grid.Cursor().Row(), c.row);
    EXPECT_EQ(grid.Cursor().Col(), c.col);
  }
}

TEST(CrossWordKeys, QuadrantSymmetryOnAFifteenGrid) {
  Dictionary dictionary;
  CrossWord grid(15, 15, dictionary);
  grid.SetSymmetry(GridSymmetry::Quadrants);
  for (int row = 0; row < 15; ++row) {
    // ApplyCode opens one square at a time, with no mirror squares, so the grid is fully open
    // before the one mirrored key.
    for (int col = 0; col < 15; ++col) grid.ApplyCode(row, col, '?');
  }
  grid.KeyIn(0, 0, '#');
  int blocks = 0;
  for (int row = 0; row < 15; ++row) {
    for (int col = 0; col < 15; ++col) blocks += grid.IsBlock(row, col) ? 1 : 0;
  }
  // Exactly four blocks: 0,0 and its three mirrors in the other corners.
  EXPECT_EQ(blocks, 4);
  EXPECT_TRUE(grid.IsBlock(0, 14) && grid.IsBlock(14, 0) && grid.IsBlock(14, 14));
}

TEST(CrossWordKeys, LockedGridKeepsItsBlocks) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {"#..", "..."});
  grid->SetSymmetry(GridSymmetry::MirrorLeftToRight);
  grid->Lock();
  // Locking resets the symmetry to None, and unlocking does not bring it back.
  EXPECT_EQ(grid->Symmetry(), GridSymmetry::None);
  // While locked, '#' on an open square, '?' on a block and a letter on a block all leave the
  // pattern alone. A letter on an open square, and ' ' over that letter, still work.
  grid->KeyIn(0, 1, '#');
  grid->KeyIn(0, 0, '?');
  grid->KeyIn(0, 0, 'a');
  EXPECT_EQ(GridRows(*grid), (Rows{"#..", "..."}));
  grid->KeyIn(0, 1, 'a');
  grid->KeyIn(1, 0, 'b');
  grid->KeyIn(1, 0, ' ');
  EXPECT_EQ(GridRows(*grid), (Rows{"#A.", "..."}));
  // Flag codes still work on a locked grid: '-' sets the across bypass and '^' the down start.
  // ApplyCode returns -1 for '-' on a block and for '#'.
  grid->KeyIn(0, 2, '-');
  grid->KeyIn(0, 2, '^');
  EXPECT_EQ(grid->Flags(0, 2), CrossWord::kBypassAcross | CrossWord::kDownStart);
  EXPECT_EQ(grid->ApplyCode(0, 0, '-'), -1);
  EXPECT_EQ(grid->ApplyCode(0, 1, '#'), -1);
  grid->FillBlocks();
  grid->Flip();
  grid->ReflectHorizontally();
  grid->ReflectVertically();
  EXPECT_EQ(GridRows(*grid), (Rows{"#A.", "..."}));
  grid->Unlock();
  EXPECT_FALSE(grid->IsLocked());
  EXPECT_EQ(grid->Symmetry(), GridSymmetry::None);
  // Unlocked, FillBlocks turns every square into a block and clears its flags.
  grid->FillBlocks();
  EXPECT_EQ(GridRows(*grid), (Rows{"###", "###"}));
  EXPECT_EQ(grid->Flags(0, 2), 0u);
}

TEST(CrossWordKeys, KeysOutsideTheCharacterRangeAreIgnored) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {"...", "..."});
  grid->Cursor().SetRow(1);
  grid->Cursor().SetCol(2);
  // Values outside the character range are ignored outright. 'A' + 256 does not act as 'A', and
  // 0x10000 + '#' does not act as '#'. The grid and the cursor both stay unchanged.
  for (const int key : {'A' + 256, 31, 0, -1, 'a' - 256, 0x10000 + '#'}) {
    SCOPED_TRACE(key);
    grid->KeyIn(0, 0, key);
    EXPECT_EQ(GridRows(*grid), (Rows{"...", "..."}));
    EXPECT_EQ(grid->Cursor().Row(), 1);
    EXPECT_EQ(grid->Cursor().Col(), 2);
  }
  // These values are in range but are no square code, so they change nothing either.
  for (const int key : {127, 200, 255, int{'!'}}) {
    grid->KeyIn(0, 0, key);  // characters that are no code
    EXPECT_EQ(GridRows(*grid), (Rows{"...", "..."}));
  }
  EXPECT_EQ(grid->Flags(0, 0), 0u);
}

TEST(CrossWordKeys, SquareCodesSetContentsAndToggleFlags) {
  Dictionary dictionary;
  constexpr std::uint32_t across = CrossWord::kBypassAcross;
  constexpr std::uint32_t down = CrossWord::kBypassDown;
  struct Case {
    char cell;
    std::uint32_t flags;
    char code;
    int result;
    char wantCell;
    std::uint32_t wantFlags;
  };
  // '#' blocks, '?' and '.' open or empty, and an upper-case letter sets. '-' and '|' toggle one
  // bypass. '+' clears both if across is set and otherwise sets both. '>' sets the across start
  // and '^' toggles the down start. ApplyCode refuses lower case, ' ' and '=' with -1, although
  // KeyIn accepts lower case and ' '.
  const Case cases[] = {
      {'.', 0, '#', 0, '#', 0},
      {'#', 0, '?', 0, '.', 0},
      {'#', 0, '.', 0, '.', 0},
      {'.', 0, 'Q', 0, 'Q', 0},
      {'Q', 0, '.', 0, '.', 0},
      {'.', 0, '-', 0, '.', across},
      {'.', across, '-', 0, '.', 0},
      {'.', 0, '|', 0, '.', down},
      {'.', 0, '+', 0, '.', across | down},
      {'.', across, '+', 0, '.', 0},            // across set: both cleared
      {'.', down, '+', 0, '.', across | down},  // across not set: both set
      {'.', 0, '>', 0, '.', CrossWord::kAcrossStart},
      {'.', CrossWord::kDownStart, '^', 0, '.', 0},
      {'#', 0, '-', 0, '#', across},  // flags of blocks too, when unlocked
      {'.', 0, 'q', -1, '.', 0},
      {'.', 0, ' ', -1, '.', 0},
      {'.', 0, '=', -1, '.', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("code '") + c.code + "' on '" + c.cell + "'");
    auto grid = MakeGrid(dictionary, {std::string(1, c.cell)});
    // Clears whatever flags MakeGrid left, so each case starts from exactly the flags in its row.
    grid->ClearSquareFlags(0, 0);
    if (c.flags & across) grid->SetBypassAcross(0, 0);
    if (c.flags & down) grid->SetBypassDown(0, 0);
    if (c.flags & CrossWord::kDownStart) grid->SetDownStart(0, 0);
    EXPECT_EQ(grid->ApplyCode(0, 0, c.code), c.result);
    EXPECT_EQ(GridRows(*grid), (Rows{std::string(1, c.wantCell)}));
    EXPECT_EQ(grid->Flags(0, 0), c.wantFlags);
  }
}

TEST(CrossWordKeys, FlagOperationsOfTheDialogs) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {"."});
  grid->SetBypassAcross(0, 0);
  grid->SetAcrossStart(0, 0);
  grid->SetBypassDown(0, 0);
  grid->SetDownStart(0, 0);
  // The two bypass flags and the two start flags together make 0x1E. ClearWordBits removes the
  // bypass and the start of one direction only.
  EXPECT_EQ(grid->Flags(0, 0), 0x1Eu);
  grid->ClearWordBits(0, 0, Direction::Across);
  EXPECT_EQ(grid->Flags(0, 0), CrossWord::kBypassDown | CrossWord::kDownStart);
  grid->ClearWordBits(0, 0, Direction::Down);
  EXPECT_EQ(grid->Flags(0, 0), 0u);
}

// Typing a letter into an empty square only narrows, so the solver's
// results stay; any other change discards them with the placed letters.
TEST(CrossWordKeys, SetSquareKeepsOrDiscardsTheSolversResults) {
  auto dictionary = MakeTestDictionary({"ABC", "ABD"});
  auto grid = MakeGrid(*dictionary, {"A.."});
  grid->SetConstraintsEnabled(true);
  // Solve places b at 0,1 as the only letter between A and C or D, and leaves C and D as the
  // candidates at 0,2. GridRows shows solver-placed letters in lower case.
  grid->Solve();
  ASSERT_EQ(GridRows(*grid), (Rows{"Ab."}));
  ASSERT_EQ(Letters(grid->Candidates(0, 2)), "CD");

  grid->KeyIn(0, 2, 'c');
  EXPECT_EQ(GridRows(*grid), (Rows{"AbC"}));
  EXPECT_EQ(Letters(grid->Candidates(0, 1)), "B");

  // A typed letter replaces a solver letter even when it is the same letter. From here on it shows
  // as typed B.
  grid->KeyIn(0, 1, 'B');  // the same letter over an auto-placed one: now typed
  EXPECT_EQ(GridRows(*grid), (Rows{"ABC"}));
  EXPECT_EQ(Letters(grid->Candidates(0, 1)), "B");

  grid->Solve();
  // Emptying a square is a change that is more than a narrowing. The candidates of 0,2 return to
  // unconstrained, while the typed B stays.
  grid->KeyIn(0, 2, '?');
  EXPECT_EQ(GridRows(*grid), (Rows{"AB."}));
  EXPECT_EQ(grid->Candidates(0, 2), CrossWord::kUnconstrained);

  grid->KeyIn(0, 0, '?');
  grid->Solve();
  EXPECT_EQ(GridRows(*grid), (Rows{"aB."}));
  // X over the solver's a at 0,0's neighbour is a different letter, so the solver's a goes as
  // well, leaving ".X.".
  grid->KeyIn(0, 1, 'x');  // a different letter: auto-placed letters go
  EXPECT_EQ(GridRows(*grid), (Rows{".X."}));
}

TEST(CrossWordKeys, DotEmptiesWithoutResetOrMirror) {
  auto dictionary = MakeTestDictionary({"AB"});
  auto grid = MakeGrid(*dictionary, {"A.", "##"});
  grid->Solve();
  ASSERT_EQ(GridRows(*grid), (Rows{"Ab", "##"}));
  // '.' empties the solver's b but keeps its auto-placed mark and its candidate B until the next
  // ResetConstraints.
  grid->KeyIn(0, 1, '.');
  EXPECT_EQ(GridRows(*grid), (Rows{"A.", "##"}));
  EXPECT_TRUE(grid->IsAutoPlaced(0, 1));  // until the next reset
  EXPECT_EQ(Letters(grid->Candidates(0, 1)), "B");
  grid->SetSymmetry(GridSymmetry::MirrorLeftToRight);
  // Under left-to-right mirroring, '.' opens 1,0 but leaves the mirror square 1,1 a block.
  grid->KeyIn(1, 0, '.');
  EXPECT_EQ(GridRows(*grid), (Rows{"A.", ".#"}));
  grid->ResetConstraints(true, false);
  EXPECT_FALSE(grid->IsAutoPlaced(0, 1));
}

// Fault: a reflection emptied every letter of the receiving half, even
// where the block pattern was already symmetric. It copies the blocks: a
// square that stays open keeps its letter, a block that opens is empty,
// and only a letter whose square becomes a block is lost.
TEST(CrossWordTransforms, FlipMovesWholeSquaresReflectionsTheBlockPattern) {
  Dictionary dictionary;
  enum class Op { Flip, Vertically, Horizontally };
  struct Case {
    const char* name;
    Op op;
    Rows before, after;
    int lost;  // the letters a reflection loses
  };
  // Flip reverses rows 0 to rows / 2 in place: with 4 rows, rows 0 to 2 reverse and row 3 stays. A
  // reflection copies only the block pattern into the receiving half. In "onto letters", Y, B, D
  // and E lie where blocks arrive, so 4 letters are lost, while X and C keep their open squares.
  const Case cases[] = {
      // Rows 0 to rows/2 inclusive; the middle column stays.
      {"flip 4x3", Op::Flip, {"AB#", "C.D", "#EF", "GHI"}, {"#BA", "D.C", "FE#", "GHI"}, 0},
      {"flip 3x4", Op::Flip, {"ABCD", "E#..", "IJKL"}, {"DCBA", "..#E", "IJKL"}, 0},
      // C and E stay; the block at the end of row 2 opens empty.
      {"reflect vertically 3x5",
       Op::Vertically,
       {"AB#.C", "#....", ".D.E#"},
       {"AB#.C", "#...#", ".D.E."},
       0},
      {"reflect vertically onto letters",
       Op::Vertically,
       {"#..XY", "A#.BC", "##.DE"},
       {"#..X#", "A#.#C", "##.##"},
       4},
      {"reflect horizontally 3x3",
       Op::Horizontally,
       {"#A.", "B.C", "DEF"},
       {"#A.", "B.C", "DE#"},
       1},
      {"reflect horizontally 4x2",
       Op::Horizontally,
       {"#A", "B.", "CD", "EF"},
       {"#A", "B.", "CD", "E#"},
       1},
      // A symmetric block pattern: nothing changes.
      {"reflect horizontally, symmetric",
       Op::Horizontally,
       {"#..", "...", "ATT", "EN#"},
       {"#..", "...", "ATT", "EN#"},
       0},
      {"reflect vertically, symmetric", Op::Vertically, {"#AT#", "ENDS"}, {"#AT#", "ENDS"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto grid = MakeGrid(dictionary, c.before);
    // The bypass and the user letters of 0,0 show where each transform takes them. Flip moves them
    // to the end of row 0, and a reflection leaves them at 0,0. The user letters read back as
    // "AB", so they are upper-cased.
    grid->SetBypassAcross(0, 0);
    grid->SetPossibleLetters(0, 0, "ab");
    switch (c.op) {
      case Op::Flip:
        grid->Flip();
        break;
      case Op::Vertically:
        EXPECT_EQ(grid->LettersLostBy(Reflection::Vertically), c.lost);
        grid->ReflectVertically();
        break;
      case Op::Horizontally:
        EXPECT_EQ(grid->LettersLostBy(Reflection::Horizontally), c.lost);
        grid->ReflectHorizontally();
        break;
    }
    EXPECT_EQ(GridRows(*grid), c.after);
    // A flip takes the flags and user letters along; a reflection keeps them.
    const int col = c.op == Op::Flip ? grid->GetCols() - 1 : 0;
    EXPECT_TRUE(grid->BypassAcross(0, col));
    EXPECT_EQ(Letters(grid->UserLetters(0, col)), "AB");
    EXPECT_EQ(grid->BypassAcross(0, 0), col == 0);
  }
}

// The solver's letters are no user's work: a reflection takes them out
// anyway and counts none of them as lost; a locked grid loses nothing.
TEST(CrossWordTransforms, ReflectionsCountOnlyTypedLettersAsLost) {
  auto dictionary = MakeTestDictionary({"DOG", "DOGS"});
  auto grid = MakeGrid(*dictionary, {"#...", "####", "DOG."});
  grid->Solve();
  ASSERT_EQ(GridRows(*grid)[2], "DOGs");
  // The solver's s at 2,3 lies under the block mirrored from 0,0 but counts as no loss. Once S is
  // typed there, one letter is counted.
  EXPECT_EQ(grid->LettersLostBy(Reflection::Horizontally), 0);
  grid->KeyIn(2, 3, 'S');
  EXPECT_EQ(GridRows(*grid)[2], "DOGS");
  EXPECT_EQ(grid->LettersLostBy(Reflection::Horizontally), 1);
  EXPECT_EQ(grid->LettersLostBy(Reflection::Vertically), 0);  // the block goes on the solver's g
  grid->Lock();
  // A locked grid counts no loss, and its reflection changes nothing, solver letters included.
  EXPECT_EQ(grid->LettersLostBy(Reflection::Horizontally), 0);
  grid->Reflect(Reflection::Horizontally);
  EXPECT_EQ(GridRows(*grid), (Rows{"#dog", "####", "DOGS"}));  // the solver's letters too
  grid->Unlock();
  // Unlocked, the reflection takes out every solver letter in both halves and puts a block where
  // the typed S was.
  grid->Reflect(Reflection::Horizontally);
  EXPECT_EQ(GridRows(*grid), (Rows{"#...", "####", "DOG#"}));
}

TEST(CrossWordTransforms, FlipOnLargerGridsCoversRowsUpToTheMiddle) {
  Dictionary dictionary;
  for (const int size : {8, 15}) {
    SCOPED_TRACE(size);
    Rows before;
    for (int row = 0; row < size; ++row) {
      std::string text;
      for (int col = 0; col < size; ++col)
        text.push_back(static_cast<char>('A' + (row + col * 3) % 26));
      before.push_back(text);
    }
    auto grid = MakeGrid(dictionary, before);
    grid->Flip();
    const Rows after = GridRows(*grid);
    for (int row = 0; row < size; ++row) {
      std::string want = before[static_cast<std::size_t>(row)];
      // Rows 0 to size / 2 come out reversed: rows 0 to 4 of 8 and rows 0 to 7 of 15. The
      // remaining rows keep their letters.
      if (row <= size / 2) want.assign(want.rbegin(), want.rend());
      EXPECT_EQ(after[static_cast<std::size_t>(row)], want) << "row " << row;
    }
  }
}

TEST(CrossWordTransforms, ReflectHorizontallyOnAFifteenGrid) {
  Dictionary dictionary;
  CrossWord grid(15, 15, dictionary);
  for (int row = 0; row < 15; ++row) {
    for (int col = 0; col < 15; ++col)
      grid.ApplyCode(row, col, (row * 7 + col * 3) % 4 == 0 ? '#' : 'E');
  }
  const Rows before = GridRows(grid);
  grid.ReflectHorizontally();
  const Rows after = GridRows(grid);
  for (int row = 0; row < 15; ++row) {
    for (int col = 0; col < 15; ++col) {
      char want = before[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      // Rows 8 to 14 receive from the square opposite through the centre, (14 - row, 14 - col). A
      // block there makes a block here, and a block here with an open square opposite opens empty.
      // Otherwise the letter stays, and rows 0 to 7 keep everything.
      if (row >= 8) {
        const char from =
            before[static_cast<std::size_t>(14 - row)][static_cast<std::size_t>(14 - col)];
        if (from == '#') {
          want = '#';
        } else if (want == '#') {
          want = '.';
        }
      }
      EXPECT_EQ(after[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)], want)
          << row << "," << col;
    }
  }
}

// Fault: the transforms moved the solver's letters without their marks, so
// a moved solver letter became a typed one and a block mirrored onto a
// solver letter was emptied by the reset.
TEST(CrossWordTransforms, SolvedGridTransformsLikeTheUnsolvedOne) {
  auto dictionary = MakeTestDictionary({"DOG"});
  enum class Op { Flip, Vertically, Horizontally };
  struct Case {
    const char* name;
    Op op;
    Rows grid, transformed;
  };
  const Case cases[] = {
      {"flip", Op::Flip, {"D..", "###"}, {"..D", "###"}},
      {"reflect vertically", Op::Vertically, {"#D..", "####"}, {"#D.#", "####"}},
      {"reflect horizontally", Op::Horizontally, {"#..", "###", "D.."}, {"#..", "###", "D.#"}},
  };
  const auto transform = [](CrossWord& grid, Op op) {
    switch (op) {
      case Op::Flip:
        grid.Flip();
        break;
      case Op::Vertically:
        grid.ReflectVertically();
        break;
      case Op::Horizontally:
        grid.ReflectHorizontally();
        break;
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto solved = MakeGrid(*dictionary, c.grid);
    solved->Solve();
    // Solving must have changed the grid, or the solved and plain runs below would compare the
    // same thing.
    ASSERT_NE(GridRows(*solved), c.grid);  // the solver placed letters
    transform(*solved, c.op);
    auto plain = MakeGrid(*dictionary, c.grid);
    transform(*plain, c.op);
    EXPECT_EQ(GridRows(*solved), c.transformed);
    EXPECT_EQ(GridRows(*plain), c.transformed);
    solved->Solve();
    plain->Solve();
    // After the transform both grids solve to the same letters, flags and candidates. A solver
    // letter that the transform carries along therefore keeps its solver mark.
    EXPECT_EQ(GridRows(*solved), GridRows(*plain));
    for (int row = 0; row < plain->GetRows(); ++row) {
      for (int col = 0; col < plain->GetCols(); ++col) {
        EXPECT_EQ(solved->Flags(row, col), plain->Flags(row, col)) << row << "," << col;
        EXPECT_EQ(solved->Candidates(row, col), plain->Candidates(row, col)) << row << "," << col;
      }
    }
  }
}

TEST(CrossWordTexts, CluesAreCopiedWithoutLineEnds) {
  Dictionary dictionary;
  CrossWord grid(2, 2, dictionary);
  // Commas and a leading '+' are kept as typed.
  grid.Clues().SetConcept(0, 1, Direction::Across, "BIG, CAT");
  grid.Clues().SetConcept(1, 0, Direction::Down, "+animal");
  grid.Clues().SetAnagram(1, 1, Direction::Across, "TA\r\nC\n");
  grid.Clues().SetAnagram(0, 0, Direction::Down, "XY");
  EXPECT_EQ(grid.Clues().Concept(0, 1, Direction::Across), "BIG, CAT");
  EXPECT_EQ(grid.Clues().Concept(1, 0, Direction::Down), "+animal");
  // CR and LF characters are dropped wherever they appear, so "TA\r\nC\n" is stored as "TAC".
  EXPECT_EQ(grid.Clues().Anagram(1, 1, Direction::Across), "TAC");
  EXPECT_EQ(grid.Clues().Anagram(0, 0, Direction::Down), "XY");
  EXPECT_EQ(grid.Clues().Concept(0, 0, Direction::Across), "");
  // An empty text clears the clue.
  grid.Clues().SetAnagram(0, 0, Direction::Down, "");
  EXPECT_EQ(grid.Clues().Anagram(0, 0, Direction::Down), "");
}

TEST(CrossWordTexts, PossibleLettersAndResets) {
  Dictionary dictionary;
  CrossWord grid(2, 1, dictionary);
  grid.SetPossibleLetters(0, 0, "aeiou");
  // With one bit per letter at (letter - 'A'), A, E, I, O and U give 1 + 16 + 256 + 16384 +
  // 1048576 = 1065233. Lower-case input is upper-cased.
  EXPECT_EQ(grid.UserLetters(0, 0), 1065233u);
  EXPECT_EQ(grid.PossibleLetters(0, 0), "AEIOU");
  EXPECT_EQ(grid.Candidates(0, 0), CrossWord::kUnconstrained);  // until a reset with unplace
  // An empty text allows no letter at all (mask 0), which is different from unconstrained.
  grid.SetPossibleLetters(0, 1, "");
  EXPECT_EQ(grid.UserLetters(0, 1), 0u);
  EXPECT_EQ(grid.PossibleLetters(0, 1), "");
  // Characters that are not letters are dropped, and the rest come back in alphabetical order.
  grid.SetPossibleLetters(0, 1, "z-1 Q");
  EXPECT_EQ(grid.PossibleLetters(0, 1), "QZ");
  EXPECT_EQ(grid.PossibleLetters(0, 0), "AEIOU");

  // ResetConstraints(true, false) copies the user letters into the candidates.
  // ResetConstraints(false, true) makes the user letters unconstrained again and keeps the
  // candidates. Both together leave the candidates unconstrained.
  grid.ResetConstraints(true, false);
  EXPECT_EQ(grid.Candidates(0, 0), 1065233u);
  grid.ResetConstraints(false, true);
  EXPECT_EQ(grid.UserLetters(0, 0), CrossWord::kUnconstrained);
  EXPECT_EQ(grid.Candidates(0, 0), 1065233u);
  grid.ResetConstraints(true, true);
  EXPECT_EQ(grid.Candidates(0, 0), CrossWord::kUnconstrained);
}

}  // namespace
