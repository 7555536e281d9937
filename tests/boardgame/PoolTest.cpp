// Letters, the pool, racks, players and the shared record and random numbers.
#include <gtest/gtest.h>

#include <algorithm>

#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/MoveRecord.h"
#include "boardgame/rules/TileRack.h"
#include "boardgame/rules/TurnState.h"
#include "tests/boardgame/BoardSetup.h"

namespace {

// Builds a zeroed LetterTable and sets the given counts. Keys may be letters or table indexes such
// as kBlankIndex, since LetterIndex passes 0..26 through unchanged (see the cases below).
LetterTable Table(std::initializer_list<std::pair<int, int>> entries) {
  LetterTable table{};
  for (const auto& [letter, count] : entries) table[LetterIndex(letter)] = count;
  return table;
}

class PoolTest : public ::testing::Test {
 protected:
  // Seeding the shared random source before each test makes draws and tie-breaks repeat from run
  // to run.
  void SetUp() override { turn.random.Seed(1); }

  // The record and random numbers of the pools and racks made by a test.
  TurnState turn;
};

}  // namespace

// Random(n) gives 0 for n <= 0 and values in [0, n) otherwise, so Random(1) is always 0.
TEST_F(PoolTest, RandomStaysInRange) {
  RandomSource& random = turn.random;
  EXPECT_EQ(random.Random(0), 0);
  EXPECT_EQ(random.Random(-3), 0);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(random.Random(1), 0);
    const int value = random.Random(7);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 7);
  }
  // Re-seeding with the same value must replay the same sequence.
  random.Seed(42);
  const int first = random.Random(1000000);
  random.Seed(42);
  EXPECT_EQ(random.Random(1000000), first) << "the seed hook makes runs repeatable";
}

// The first item on an empty record takes no comma; each later item is joined with a comma.
TEST_F(PoolTest, MoveRecordItemsAreCommaSeparated) {
  AppendMoveRecordItem(turn.TheMoveRecord, "T");
  EXPECT_EQ(turn.TheMoveRecord, "T");
  turn.TheMoveRecord = "AHDHEARTS 63 20";
  AppendMoveRecordItem(turn.TheMoveRecord, "T");
  EXPECT_EQ(turn.TheMoveRecord, "AHDHEARTS 63 20,T");
}

// Guards against indexes past the 27-entry tables ('_' is 95).
TEST_F(PoolTest, LetterIndexNeverLeavesTheTables) {
  // Upper-case letters map to 0..25 and the codes 0..26 pass through; every other code, lower case
  // included, maps to 26, so no result can index past the table.
  const struct {
    int code;
    int index;
  } cases[] = {{'A', 0},  {'Q', 16}, {'Z', 25}, {'q', 26}, {'a', 26}, {'[', 26}, {'_', 26},
               {'`', 26}, {0, 0},    {25, 25},  {26, 26},  {27, 26},  {-1, 26},  {255, 26}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(LetterIndex(c.code), c.index);
  }
  EXPECT_EQ(TileChar(0), 'A');
  EXPECT_EQ(TileChar(kBlankIndex), '_');
}

TEST_F(PoolTest, PoolCountsScoresAndBlanks) {
  // Two A, one B and a blank: four tiles in all.
  const LetterTable counts = Table({{'A', 2}, {'B', 1}, {kBlankIndex, 1}});
  const LetterTable scores = Table({{'A', 1}, {'B', 3}, {kBlankIndex, 7}});
  LetterPool pool(&counts, &scores);
  EXPECT_EQ(pool.Total(), 4);
  EXPECT_EQ(pool.Score('b'), 7) << "a lower-case letter scores as the blank";
  EXPECT_EQ(pool.Score('B'), 3);
  // HasLetter answers 1 for a letter in stock and leaves the argument alone; otherwise it falls
  // back to a blank and lowers the argument in place.
  char letter = 'B';
  EXPECT_EQ(pool.HasLetter(letter), 1);
  EXPECT_EQ(letter, 'B');
  letter = 'C';
  EXPECT_EQ(pool.HasLetter(letter), 1) << "the blank plays C";
  EXPECT_EQ(letter, 'c');
  pool.Remove(kBlankIndex, 1);
  letter = 'C';
  EXPECT_EQ(pool.HasLetter(letter), 0);
  EXPECT_EQ(letter, 'C');
  // Reset restores the counts from the table, undoing the removals of the blank and both A.
  pool.Remove('A', 2);
  pool.Reset();
  EXPECT_EQ(pool.Count('A'), 2);
  EXPECT_EQ(pool.Total(), 4);

  // Null count and score tables give an empty pool that scores every letter 0.
  LetterPool empty(nullptr, nullptr);
  EXPECT_EQ(empty.Total(), 0);
  EXPECT_EQ(empty.Score('Q'), 0);
}

TEST_F(PoolTest, PoolTakeTilesSkipsMissingTiles) {
  const LetterTable counts = Table({{'A', 1}, {kBlankIndex, 1}});
  LetterPool pool(&counts, nullptr);
  // The pool holds one A and a blank, yet the record lists all four requested letters after 'T',
  // the second A and the Q included, and the result is 0.
  EXPECT_EQ(pool.TakeTiles(turn, "AA_Q"), 0);
  EXPECT_EQ(turn.TheMoveRecord, "TAA_Q");
}

TEST_F(PoolTest, DrawsAreUniformOverTiles) {
  const LetterTable counts = Table({{'A', 2}, {'B', 1}});
  int drawsOfA = 0;
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i) {
    // A fresh pool on each pass, so every draw comes from A, A, B; index 0 is A, expected about
    // 2000 of 3000 with a margin of 150.
    LetterPool pool(&counts, nullptr);
    drawsOfA += pool.DrawRandom(turn) == 0 ? 1 : 0;
  }
  EXPECT_NEAR(drawsOfA, kDraws * 2 / 3, 150);
}

TEST_F(PoolTest, FillDrawsAndRecords) {
  const LetterTable counts = Table({{'A', 2}, {'B', 1}});
  LetterPool pool(&counts, nullptr);
  // The rack holds 3 and the pool has exactly 3 tiles, so one Fill takes everything.
  TileRack rack(pool, 3);
  EXPECT_EQ(rack.NumToDraw(), 3);
  EXPECT_EQ(rack.Fill(turn), 3);
  EXPECT_EQ(rack.Count('A'), 2);
  EXPECT_EQ(rack.Count('B'), 1);
  // The record is 'T' and then the three letters in draw order, sorted here so the check does not
  // depend on the seed.
  ASSERT_EQ(turn.TheMoveRecord.size(), 4u);
  std::string drawn = turn.TheMoveRecord.substr(1);
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(turn.TheMoveRecord[0], 'T');
  EXPECT_EQ(drawn, "AAB");

  // A full rack or an empty pool still records the item.
  EXPECT_EQ(rack.Fill(turn), 3);
  // The second item starts at index 4, after "TAAB".
  EXPECT_EQ(turn.TheMoveRecord.substr(4), ",T");
}

TEST_F(PoolTest, NumToDrawIsLimitedByThePool) {
  const LetterTable counts = Table({{'E', 3}});
  LetterPool pool(&counts, nullptr);
  TileRack rack(pool, 7);
  // Two X go on the rack without coming from the pool, leaving five free places, but the pool
  // holds only three E, so three is the draw.
  rack.Add('X', 2);
  EXPECT_EQ(rack.NumToDraw(), 3);
}

TEST_F(PoolTest, BlanksTravelAsUnderscore) {
  const LetterTable counts = Table({{kBlankIndex, 1}});
  LetterPool pool(&counts, nullptr);
  TileRack rack(pool, 7);
  rack.Fill(turn);
  EXPECT_EQ(turn.TheMoveRecord, "T_");
  EXPECT_EQ(rack.Count(kBlankIndex), 1);

  turn.TheMoveRecord.clear();
  const LetterTable some = Table({{'A', 1}});
  LetterPool other(&some, nullptr);
  TileRack taker(other, 7);
  // The pool has only the A, yet both tiles land on the rack, the pool ends empty, and the record
  // still names both.
  EXPECT_EQ(taker.TakeTiles(turn, "A_"), 2) << "a tile the pool lacks still goes on the rack";
  EXPECT_EQ(taker.Count('A'), 1);
  EXPECT_EQ(taker.Count(kBlankIndex), 1);
  EXPECT_EQ(other.Total(), 0);
  EXPECT_EQ(turn.TheMoveRecord, "TA_");
  char letter = 'Z';
  // The rack, like the pool, lets its blank stand for a missing letter and lowers the argument.
  EXPECT_EQ(taker.HasLetter(letter), 1);
  EXPECT_EQ(letter, 'z');
}

TEST_F(PoolTest, ReturnAllPutsEverythingBack) {
  const LetterTable counts = Table({{'A', 4}, {kBlankIndex, 2}});
  LetterPool pool(&counts, nullptr);
  TileRack rack(pool, 7);
  // The rack takes 7 but the pool has only 6 tiles, so Fill empties the pool.
  rack.Fill(turn);
  EXPECT_EQ(pool.Total(), 0);
  rack.Return('A', 1);
  EXPECT_EQ(pool.Count('A'), 1);
  rack.ReturnAll();
  EXPECT_EQ(rack.Total(), 0);
  EXPECT_EQ(pool.Total(), 6);
}

TEST_F(PoolTest, PlayerDefaults) {
  BoardSetup setup({"CAT"});
  setup.turn.random.Seed(1);
  const Player& player = setup.player;
  EXPECT_EQ(player.Score(), 0);
  EXPECT_EQ(player.Lead(), 0);
  EXPECT_EQ(player.GetStrategy().anchorSkip, 0);
  EXPECT_EQ(player.GetStrategy().fudge, 0);
  EXPECT_EQ(player.RackType(), RackType::Own);
  EXPECT_EQ(player.GetStrategy().adaptive, 1);
  EXPECT_EQ(player.GetStrategy().lengthWeight, 1);
  EXPECT_EQ(player.GetStrategy().blankThreshold, 20);
  EXPECT_EQ(player.GetStrategy().maxLength, 21);
  for (int i = 0; i < kLetterKinds; ++i) EXPECT_EQ(player.Weight(i), 0);

  LetterTable weights{};
  weights[kBlankIndex] = -4;
  weights[LetterIndex('Q')] = 3;
  // Setting a null table afterwards leaves the earlier weights in effect, as the two checks below
  // show.
  setup.player.SetWeights(&weights);
  setup.player.SetWeights(nullptr);
  EXPECT_EQ(player.Weight('q'), -4) << "a lower-case letter gives the blank's weight";
  EXPECT_EQ(player.Weight('Q'), 3);
}

// LetterCount, TileCount, RackSize, Refill, IsOut and RackValue by rack type.
TEST_F(PoolTest, RackTypes) {
  GameRules rules = BoardTestRules();
  // Eight E and one blank; SetRack then moves four E and the blank onto the rack.
  rules.counts = Table({{'E', 8}, {kBlankIndex, 1}});
  BoardSetup setup({"CAT"}, rules);
  setup.turn.random.Seed(1);
  Player& player = setup.player;
  setup.SetRack(player, "EEEE_");
  EXPECT_EQ(player.LetterCount('E'), 4);
  EXPECT_EQ(player.BlankCount(), 1);
  EXPECT_EQ(player.TileCount(), 5);
  EXPECT_EQ(player.RackSize(), 7);
  // Four E at 1 point each and a blank worth 0 under these rules.
  EXPECT_EQ(player.RackValue(), 4 * 1 + 0);
  ASSERT_NE(player.Rack(), nullptr);

  setup.turn.TheMoveRecord.clear();
  // Returning the rack brings the pool back to all 8 E and the blank.
  player.SetRackType(RackType::Pool);
  EXPECT_EQ(setup.turn.TheMoveRecord, "") << "leaving type 0 returns the tiles without a record";
  EXPECT_EQ(setup.pool.Count('E'), 8);
  // In pool mode a letter counts 1 when the pool has it and 0 otherwise; TileCount then counts
  // kinds present (E and the blank), and RackSize is the 27 kinds.
  EXPECT_EQ(player.LetterCount('E'), 1);
  EXPECT_EQ(player.LetterCount('Q'), 0);
  EXPECT_EQ(player.TileCount(), 2) << "E and the blank";
  EXPECT_EQ(player.RackSize(), 27);
  EXPECT_EQ(player.RackValue(), 0);
  // Refill reports the pool total: 8 E plus the blank.
  EXPECT_EQ(player.Refill(), 9);
  EXPECT_EQ(player.Rack(), nullptr);

  player.SetRackType(RackType::Unlimited);
  // Unlimited mode offers one of every kind, reports 999 for refills and takes, and touches
  // neither the pool nor the record.
  EXPECT_EQ(player.LetterCount('Q'), 1);
  EXPECT_EQ(player.TileCount(), 27);
  EXPECT_EQ(player.Refill(), 999);
  EXPECT_EQ(player.TakeTiles("AB"), 999);
  EXPECT_EQ(setup.turn.TheMoveRecord, "") << "type 2 draws and records nothing";

  player.SetRackType(RackType::Own);
  // Going back to Own fills a 7-tile rack, recorded as 'T' plus seven letters.
  EXPECT_EQ(player.TileCount(), 7);
  EXPECT_EQ(setup.turn.TheMoveRecord.size(), 8u);
  EXPECT_EQ(setup.turn.TheMoveRecord[0], 'T');
}

TEST_F(PoolTest, IsOutOnceThePoolIsEmpty) {
  GameRules rules = BoardTestRules();
  rules.counts = Table({{'E', 2}});
  BoardSetup setup({"CAT"}, rules);
  setup.turn.random.Seed(1);
  Player& player = setup.player;
  // Both E end on the rack, so the pool is empty from here on.
  setup.SetRack(player, "EE");
  EXPECT_EQ(setup.pool.Total(), 0);
  EXPECT_EQ(player.IsOut(), 0) << "two tiles left";
  player.RemoveLetter('E', 2);
  EXPECT_EQ(player.IsOut(), 1);
  player.SetRackType(RackType::Pool);
  EXPECT_EQ(player.IsOut(), 1);
  // Unlimited never runs out here, even with the pool and rack empty.
  player.SetRackType(RackType::Unlimited);
  EXPECT_EQ(player.IsOut(), 0);
  setup.pool.Add('E', 1);
  player.SetRackType(RackType::Pool);
  EXPECT_EQ(player.IsOut(), 0) << "nobody is out while the pool holds tiles";
}

// Guards against hand-edited settings: negative or huge tile counts, a
// negative rack size, and scores that sum past the int range.
TEST_F(PoolTest, OddSettingsStayInRange) {
  LetterTable counts{};
  // Every entry is at the int maximum, then B is negative. The counts clamp to kMaxLetterTiles and
  // to 0, so the 26 entries other than B each give the cap.
  counts.fill(2147483647);
  counts[LetterIndex('B')] = -5;
  const LetterPool pool(&counts, nullptr);
  EXPECT_EQ(pool.Count('A'), LetterPool::kMaxLetterTiles);
  EXPECT_EQ(pool.Count('B'), 0);
  EXPECT_EQ(pool.Total(), 26 * LetterPool::kMaxLetterTiles);

  BoardSetup setup({"CAT"});
  setup.turn.random.Seed(1);
  // A negative rack size becomes 0, so nothing can be drawn.
  TileRack rack(setup.pool, -3);
  EXPECT_EQ(rack.Size(), 0);
  EXPECT_EQ(rack.NumToDraw(), 0);
  EXPECT_EQ(rack.Fill(setup.turn), 0);

  Player& player = setup.player;
  // Two adds of 2e9 saturate at the int maximum instead of wrapping.
  player.AddScore(2'000'000'000);
  player.AddScore(2'000'000'000);
  EXPECT_EQ(player.Score(), 2147483647);
  // Lead is the score minus the value set, here INT_MAX + 2e9, which saturates at INT_MAX;
  // AddPoints likewise saturates at INT_MIN.
  player.SetLead(-2'000'000'000);
  EXPECT_EQ(player.Lead(), 2147483647);
  EXPECT_EQ(AddPoints(-2'000'000'000, -2'000'000'000), -2147483647 - 1);
}

TEST_F(PoolTest, ResetAndScore) {
  BoardSetup setup({"CAT"});
  setup.turn.random.Seed(1);
  Player& player = setup.player;
  setup.SetRack(player, "CAT");
  player.AddScore(12);
  player.SetLead(5);
  // Score 12 minus the 5 set gives a lead of 7.
  EXPECT_EQ(player.Lead(), 7);
  const int total = setup.pool.Total();
  player.Reset();
  EXPECT_EQ(player.Score(), 0);
  EXPECT_EQ(player.GetRack().Total(), 0);
  // Reset zeroes the score and sends the rack's three tiles back to the pool.
  EXPECT_EQ(setup.pool.Total(), total + 3);
}
