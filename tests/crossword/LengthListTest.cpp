// The word lengths of Clue Settings: the list an entry shows, and how a
// list splits, opens and marks the entry.
#include <gtest/gtest.h>

#include <string>

#include "crossword/model/LengthList.h"
#include "tests/crossword/GridText.h"

namespace {

using Rows = std::vector<std::string>;

// The squares of row 0 with an across-start bit, as '>' over '.'.
std::string AcrossStarts(const CrossWord& grid) {
  std::string marks;
  for (int col = 0; col < grid.GetCols(); ++col) {
    marks += (grid.Flags(0, col) & CrossWord::kAcrossStart) != 0 ? '>' : '.';
  }
  return marks;
}

TEST(LengthList, BuiltFromTheEntrysWordStarts) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {"........#..", "#..........", "..........."});
  EXPECT_EQ(BuildLengthList(*grid, 0, 0, Direction::Across), "8");
  grid->SetAcrossStart(0, 5);
  EXPECT_EQ(BuildLengthList(*grid, 0, 0, Direction::Across), "5,3");
  EXPECT_EQ(BuildLengthList(*grid, 0, 9, Direction::Across), "2");
  EXPECT_EQ(BuildLengthList(*grid, 0, 1, Direction::Down), "3");
  grid->SetDownStart(2, 1);
  EXPECT_EQ(BuildLengthList(*grid, 0, 1, Direction::Down), "2,1");
  EXPECT_EQ(BuildLengthList(*grid, 1, 0, Direction::Down), "0");  // a block starts nothing
  // Twenty-five one-square words need more than the 19 characters of old.
  auto singles = MakeGrid(dictionary, {std::string(25, '.')});
  for (int col = 1; col < 25; ++col) singles->SetAcrossStart(0, col);
  std::string want = "1";
  for (int col = 1; col < 25; ++col) want += ",1";
  EXPECT_EQ(BuildLengthList(*singles, 0, 0, Direction::Across), want);
}

// Applying what the entry showed must keep every word start, the first
// square's own start (inside a run) included.
TEST(LengthList, UnchangedListKeepsEveryWordStart) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {"............"});
  grid->SetAcrossStart(0, 3);
  grid->SetAcrossStart(0, 8);
  ASSERT_EQ(AcrossStarts(*grid), "...>....>...");
  for (const int col : {0, 3, 8}) {
    SCOPED_TRACE(col);
    const std::string list = BuildLengthList(*grid, 0, col, Direction::Across);
    ApplyLengthList(*grid, 0, col, Direction::Across, list, BypassChange::Clear);
    EXPECT_EQ(AcrossStarts(*grid), "...>....>...");
    EXPECT_TRUE(grid->StartsAcross(0, col));
  }
}

TEST(LengthList, AppliedListsSplitOpenAndMark) {
  Dictionary dictionary;
  struct Case {
    const char* what;
    Rows rows;
    std::string list;
    BypassChange bypass;
    Rows wantRows;
    std::string wantStarts;
    std::string wantBypassed;  // squares of row 0 with the across bypass
  };
  const Case cases[] = {
      {"a comma marks the next square",
       {"........"},
       "5,3",
       BypassChange::Clear,
       {"........"},
       ".....>..",
       "........"},
      {"blanks around numbers and commas",
       {"........"},
       " 2 , 2 ,4",
       BypassChange::Clear,
       {"........"},
       "..>.>...",
       "........"},
      {"bypass on every covered square",
       {"......"},
       "6",
       BypassChange::Set,
       {"......"},
       "......",
       "xxxxxx"},
      {"a second number needs a comma",
       {"......"},
       "2 3",
       BypassChange::Set,
       {"......"},
       "......",
       "xx...."},
      {"empty text changes no square",
       {"....#."},
       "",
       BypassChange::Set,
       {"....#."},
       "......",
       "......"},
      {"a longer list opens blocks",
       {"..#.##"},
       "5",
       BypassChange::Clear,
       {".....#"},
       "......",
       "......"},
      {"a huge number stops at the edge",
       {".#.#"},
       "99999999999999999999",
       BypassChange::Clear,
       {"...."},
       "....",
       "...."},
      {"a start past the edge is skipped",
       {"...."},
       "4,2",
       BypassChange::Clear,
       {"...."},
       "....",
       "...."},
      {"a letter ends the list",
       {"......"},
       "2,x,3",
       BypassChange::Set,
       {"......"},
       "..>...",
       "xx...."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto grid = MakeGrid(dictionary, c.rows);
    ApplyLengthList(*grid, 0, 0, Direction::Across, c.list, c.bypass);
    EXPECT_EQ(GridRows(*grid), c.wantRows);
    EXPECT_EQ(AcrossStarts(*grid), c.wantStarts);
    std::string bypassed;
    for (int col = 0; col < grid->GetCols(); ++col)
      bypassed += grid->BypassAcross(0, col) ? 'x' : '.';
    EXPECT_EQ(bypassed, c.wantBypassed);
  }
}

// Fault: OK with the box untouched set or cleared the bypass of every
// square; kept, each square has its own, also where the list moves starts.
TEST(LengthList, KeptBypassStaysPerSquare) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {"C..."});
  grid->SetBypassAcross(0, 1);
  for (const char* list : {"4", "2,2"}) {
    SCOPED_TRACE(list);
    ApplyLengthList(*grid, 0, 0, Direction::Across, list, BypassChange::Keep);
    for (int col = 0; col < 4; ++col) EXPECT_EQ(grid->BypassAcross(0, col), col == 1) << col;
  }
  EXPECT_EQ(AcrossStarts(*grid), "..>.");
}

TEST(LengthList, DownListsAndLockedGrids) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {".", ".", "#", "."});
  ApplyLengthList(*grid, 0, 0, Direction::Down, "1,3", BypassChange::Set);
  EXPECT_EQ(GridRows(*grid), (Rows{".", ".", ".", "."}));
  EXPECT_TRUE(grid->StartsDown(1, 0));
  EXPECT_TRUE(grid->BypassDown(0, 0));
  EXPECT_TRUE(grid->BypassDown(3, 0));  // the box covers every word of the entry
  auto locked = MakeGrid(dictionary, {"..#."});
  locked->Lock();
  ApplyLengthList(*locked, 0, 0, Direction::Across, "4", BypassChange::Clear);
  EXPECT_EQ(GridRows(*locked), (Rows{"..#."}));
}

}  // namespace
