// Hand-made positions for the generator, the computer's move and its exchange.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <set>

#include "boardgame/rules/HintGroup.h"
#include "boardgame/rules/MoveRecord.h"
#include "tests/boardgame/BoardSetup.h"
#include "tests/boardgame/PlacementOracle.h"

namespace {

// A word that fills a line of the largest board.
const std::string kLongWord = "ABCDEFGHIJKLMNOPQRSTU";

// A plain 21 x 21 board whose first word goes across through the centre.
GameRules LargestBoard() {
  // Copies BoardTestRules and changes only the size, the first square and the first direction.
  GameRules rules = BoardTestRules();
  rules.rows = rules.cols = 21;
  rules.firstRow = rules.firstCol = 11;
  rules.firstDirection = FirstDirection::Across;
  rules.layout = PlainLayout(21, 21);
  return rules;
}

// Collects every candidate the generator reports, in order. The observer is cleared before
// returning because it refers to the local vector.
std::vector<Move> Candidates(Player& player, int firstMove) {
  std::vector<Move> moves;
  player.Generator().SetObserver([&](const Move& move) { moves.push_back(move); });
  player.GenerateMoves(firstMove);
  player.Generator().SetObserver(nullptr);
  return moves;
}

// Keeps only the word texts, so a test can ask whether a word was offered at all, wherever it was
// placed.
std::set<std::string> Words(const std::vector<Move>& moves) {
  std::set<std::string> words;
  for (const Move& move : moves) words.insert(move.word);
  return words;
}

class MoveGeneratorTest : public ::testing::Test {};

}  // namespace

// firstDir 0 allows only across words, 1 only down words, and 2 both. The asserts take (8,8) as
// the first square of BoardTestRules.
TEST_F(MoveGeneratorTest, FirstMoveCoversTheFirstSquare) {
  const std::vector<std::string> words = {"AT", "CAT", "CATS", "SCAT", "TACT"};
  for (int firstDir : {0, 1, 2}) {
    SCOPED_TRACE(firstDir);
    GameRules rules = BoardTestRules();
    rules.firstDirection = static_cast<FirstDirection>(firstDir);
    BoardSetup setup(words, rules);
    setup.turn.random.Seed(17);
    // The rack holds one T, so TACT, which needs two, never appears. The count of 13 per direction
    // relies on that.
    setup.SetRack(setup.player, "CATSXYZ");
    const std::vector<Move> moves = Candidates(setup.player, 1);
    int across = 0;
    int down = 0;
    for (const Move& move : moves) {
      const int length = static_cast<int>(move.Word().size());
      // An across word must lie on row 8 and span column 8: it starts at column 8 or earlier and
      // ends there or later. Down words are checked the same way on column 8.
      if (move.dir == Direction::Across) {
        ++across;
        EXPECT_EQ(move.row, 8);
        EXPECT_LE(move.col, 8);
        EXPECT_GE(move.col + length - 1, 8);
      } else {
        ++down;
        EXPECT_EQ(move.col, 8);
        EXPECT_LE(move.row, 8);
        EXPECT_GE(move.row + length - 1, 8);
      }
    }
    // AT 2 places, CAT 3, CATS 4, SCAT 4: 13 a direction.
    EXPECT_EQ(across, firstDir == 1 ? 0 : 13);
    EXPECT_EQ(down, firstDir == 0 ? 0 : 13);
  }
}

TEST_F(MoveGeneratorTest, TilesBeforeTheAnchorBeginTheWord) {
  BoardSetup setup({"CAT", "CATS", "AS", "SO"});
  setup.turn.random.Seed(17);
  // Four empty squares come first, so CAT stands on row 8 in columns 5 to 7.
  setup.PutTiles({"", "", "", "", "", "", "", "....CAT"});
  setup.SetRack(setup.player, "SO");
  const std::vector<Move> moves = Candidates(setup.player, 0);
  bool cats = false;
  for (const Move& move : moves) {
    if (move.Word() == "CATS") {
      cats = true;
      // In the pattern '-' marks a square already on the board. CATS therefore starts on the C at
      // column 5, and only the S is new.
      EXPECT_EQ(move.Pattern(), "---S");
      EXPECT_EQ(move.col, 5);
    }
  }
  EXPECT_TRUE(cats);
  EXPECT_EQ(setup.player.Best().Word().empty(), false);
}

// Guards against words that end on a tile already on the board.
TEST_F(MoveGeneratorTest, NoWordEndsOnATile) {
  // H and E stand on row 8 in columns 6 and 7. With the rack T N, THEN adds a T before them and an
  // N after. THE would stop on the E already there, which these rules forbid.
  BoardSetup setup({"HE", "THE", "THEN"});
  setup.turn.random.Seed(17);
  setup.PutTiles({"", "", "", "", "", "", "", ".....HE"});
  setup.SetRack(setup.player, "TN");
  const std::set<std::string> words = Words(Candidates(setup.player, 0));
  EXPECT_EQ(words.count("THEN"), 1u);
  EXPECT_EQ(words.count("THE"), 0u);
}

// Guards against words that run over a blocked square.
TEST_F(MoveGeneratorTest, BlockedSquareEndsTheWord) {
  GameRules rules = BoardTestRules();
  rules.layout = PlainLayout(15, 15);
  // The layout indices are 0-based, so this blocks row 8, column 9, the square right after the
  // first square.
  rules.layout[7][8] = '@';
  // Forcing across makes every candidate an across word, so the column check below applies to all
  // of them.
  rules.firstDirection = FirstDirection::Across;
  BoardSetup setup({"CAT", "CATS", "AT"}, rules);
  setup.turn.random.Seed(17);
  setup.SetRack(setup.player, "CATS");
  for (const Move& move : Candidates(setup.player, 1)) {
    EXPECT_LE(move.col + static_cast<int>(move.Word().size()) - 1, 8) << move.word;
  }
  // A blank tile followed in the walk stays a blank in the word.
  BoardSetup board({"CAT", "CATS"});
  board.turn.random.Seed(17);
  // A blank 'a' stands on row 8 at column 6. With C and T from the rack, CAT can run across
  // columns 5 to 7.
  board.PutTiles({"", "", "", "", "", "", "", ".....a"});
  board.SetRack(board.player, "CTS");
  bool found = false;
  for (const Move& move : Candidates(board.player, 0)) {
    if (move.Word() == "CaT") {
      found = true;
      EXPECT_EQ(move.Pattern(), "C-T");
    }
  }
  EXPECT_TRUE(found);
}

// Words of 21 letters on a 21 x 21 board, recorded with a 21-bit mask.
TEST_F(MoveGeneratorTest, LongestWordIsPlayedAndRecorded) {
  BoardSetup setup({kLongWord}, LargestBoard());
  setup.turn.random.Seed(17);
  Player& player = setup.player;
  // Unlimited lets the computer play any letter, so the 21-letter word can be formed.
  player.SetRackType(RackType::Unlimited);
  setup.turn.TheMoveRecord.clear();
  int firstMove = 1;
  // A played word clears firstMove to 0.
  EXPECT_EQ(player.ComputerMove(firstMove, 0), TurnResult::Word);
  EXPECT_EQ(firstMove, 0);
  EXPECT_EQ(player.Best().Word(), kLongWord);
  // On the plain layout no square multiplies, so the score is just the sum of the 21 letter
  // values.
  const int points =
      1 + 3 + 3 + 2 + 1 + 4 + 2 + 4 + 1 + 8 + 5 + 1 + 3 + 1 + 1 + 3 + 10 + 1 + 1 + 1 + 1;
  // The record reads across, row K (11), column A (1). 2097151 is 2^21 − 1: all 21 squares are new
  // tiles.
  EXPECT_EQ(setup.turn.TheMoveRecord, "AKA" + kLongWord + " 2097151 " + std::to_string(points));
  EXPECT_EQ(setup.board.LetterChar(11, 21), 'U');
}

// Guards against reading past the line when the Fudge filter walks on to
// the border square after a word that fills all 21 squares.
TEST_F(MoveGeneratorTest, FudgeAtTheEdgeOfTheLargestBoard) {
  // The 22-letter word can never fit on 21 squares.
  BoardSetup setup({kLongWord, kLongWord + "V"}, LargestBoard());
  setup.turn.random.Seed(17);
  Player& player = setup.player;
  player.SetRackType(RackType::Unlimited);
  // A fudge of 1000, repeated over five runs, drives the random filter through the edge case again
  // and again. The only word allowed out is the one that fits.
  player.GetStrategy().fudge = 1000;
  std::set<std::string> words;
  for (int run = 0; run < 5; ++run) {
    for (const Move& move : Candidates(player, 1)) words.insert(move.word);
  }
  EXPECT_EQ(words, std::set<std::string>{kLongWord});
}

// Guards against reading an empty node array.
TEST_F(MoveGeneratorTest, NoDictionaryNodesMeansNoWord) {
  BoardSetup setup({"AT"});
  setup.turn.random.Seed(17);
  Dictionary empty;
  // The board and the player are built on an empty dictionary, while the pool and the turn come
  // from setup.
  TavlorBoard board(empty, setup.pool, 15, 15, 8, 8, FirstDirection::Either, 50, 7,
                    DefaultLayoutRows, FreeFormRule::TouchTiles, HotSquaresRule::NewTilesOnly);
  board.ResetCells();
  Player player(0, 0, empty, board, setup.pool, setup.turn, 7, nullptr);
  player.SetRackType(RackType::Own);
  EXPECT_TRUE(Candidates(player, 1).empty());
  EXPECT_EQ(player.Best().score, 0);
  setup.turn.TheMoveRecord.clear();
  int firstMove = 1;
  // With no word found, firstMove stays 1 and the record begins with 'P', the mark of a pass or
  // exchange.
  EXPECT_EQ(player.ComputerMove(firstMove, 0), TurnResult::NoWord);
  EXPECT_EQ(firstMove, 1);
  EXPECT_EQ(setup.turn.TheMoveRecord[0], 'P') << "the computer exchanges instead";
}

TEST_F(MoveGeneratorTest, ComputerMoveRecordsTheWord) {
  GameRules rules = BoardTestRules();
  rules.layout = PlainLayout(15, 15);
  // These are 0-based indices on row 8: 'b' at column 5, 'B' at column 8, and '@' at columns 3 and
  // 10. That leaves exactly columns 4 to 9 for HEARTS.
  rules.layout[7][4] = 'b';
  rules.layout[7][7] = 'B';
  rules.layout[7][2] = '@';
  rules.layout[7][9] = '@';
  rules.firstDirection = FirstDirection::Across;
  BoardSetup setup({"HEARTS"}, rules);
  setup.turn.random.Seed(17);
  Player& player = setup.player;
  setup.SetRack(player, "HEARTSX");
  int firstMove = 1;
  EXPECT_EQ(player.ComputerMove(firstMove, 0), TurnResult::Word);
  // The record reads across, row H (8), column D (4). Mask 63 sets six bits, one per new tile, and
  // the score is 20.
  EXPECT_EQ(setup.turn.TheMoveRecord, "AHDHEARTS 63 20");
  EXPECT_EQ(player.Score(), 20);
  // X is the one tile left on the rack. Owner 0 is this player's index.
  EXPECT_EQ(player.GetRack().Total(), 1);
  EXPECT_EQ(setup.Tiles()[7], "..@HEARTS@.....");
  EXPECT_EQ(setup.board.Owner(8, 4), 0);
}

TEST_F(MoveGeneratorTest, NextAlternativeTakesTheListInTurn) {
  BoardSetup setup({"AT", "TA", "CAT", "ACT", "TACT"});
  setup.turn.random.Seed(17);
  Player& player = setup.player;
  setup.SetRack(player, "CATT");
  player.GenerateMoves(1);
  ASSERT_GT(setup.turn.TheHintGroup.Count(), 2);
  const int count = setup.turn.TheHintGroup.Count();
  const int cursor = setup.turn.TheHintGroup.Cursor();
  // The second argument 1 makes ComputerMove take the entry just before the cursor, wrapping
  // round. With cursor 0 and count 5 that is entry 4.
  const Move expected = setup.turn.TheHintGroup.Entry((cursor + count - 1) % count);
  int firstMove = 1;
  EXPECT_EQ(player.ComputerMove(firstMove, 1), TurnResult::Word);
  EXPECT_EQ(player.Best().Word(), expected.Word());
  EXPECT_EQ(player.Best().row, expected.row);
  EXPECT_EQ(player.Best().col, expected.col);
  EXPECT_EQ(setup.turn.TheHintGroup.Count(), count) << "no new generation";
}

TEST_F(MoveGeneratorTest, NoPlayableLetterPassesOrExchanges) {
  // Each case sets a rack type, a fudge value and whether the pool is empty, and gives the first
  // character expected in the record. Every case expects NoWord.
  const struct {
    const char* name;
    RackType rackType;
    int fudge;
    bool emptyPool;
    const char* recordStart;
  } cases[] = {
      {"fudge 1, rack type 0", RackType::Own, 1, false, "P"},
      {"fudge 1, rack type 1", RackType::Pool, 1, false, ""},
      {"fudge 1, rack type 2", RackType::Unlimited, 1, false, ""},
      {"no letters, empty pool", RackType::Own, 0, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardSetup setup({"AT", "CAT"});
    setup.turn.random.Seed(17);
    Player& player = setup.player;
    setup.SetRack(player, c.emptyPool ? "QQ" : "CATXYZE");
    if (c.emptyPool) {
      const LetterTable none{};
      setup.pool.Set(&none, nullptr);
    }
    if (c.rackType != RackType::Own) player.SetRackType(c.rackType);
    player.GetStrategy().fudge = c.fudge;
    setup.turn.TheMoveRecord.clear();
    int firstMove = 1;
    EXPECT_EQ(player.ComputerMove(firstMove, 0), TurnResult::NoWord);
    // Only Own racks leave a 'P' record. Pool and Unlimited racks, and a QQ rack facing an empty
    // pool, leave the record empty.
    EXPECT_EQ(setup.turn.TheMoveRecord.substr(0, 1), c.recordStart);
  }
}

TEST_F(MoveGeneratorTest, ExchangeChoices) {
  const struct {
    const char* rack;
    std::vector<std::pair<char, int>> weights;
    const char* record;
  } cases[] = {
      {"AEEIRST", {}, "PEAEIRST"},                   // pass 4 an E, pass 5 one of each
      {"QUEEEEE", {}, "PEEE"},                       // Q and U stay
      {"Q_AAEEI", {}, "PAEAEI"},                     // Q with a blank stays
      {"QAEIRST", {}, "PAEIQRST"},                   // Q alone may go
      {"____", {}, "P"},                             // blanks never go
      {"QU", {}, "P"},                               // nothing can go
      {"ABCDEFG", {{'*', -1}}, "P"},                 // single letters of negative weight stay
      {"AABBCCD", {{'*', -3}}, "P"},                 // weight -3 never gets there
      {"AAEEIIO", {{'*', -2}}, "PAEI"},              // weight -2 gets there in pass 10
      {"ZAEIRST", {{'Z', 2147483647}}, "PZAEIRST"},  // huge weights do not overflow
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rack);
    BoardSetup setup({"AT"});
    setup.turn.random.Seed(17);
    Player& player = setup.player;
    // Weights start at zero. '*' fills every letter, while a single letter sets only its own
    // entry.
    LetterTable weights{};
    for (const auto& [letter, weight] : c.weights) {
      if (letter == '*') {
        weights.fill(weight);
      } else {
        weights[LetterIndex(letter)] = weight;
      }
    }
    player.SetWeights(&weights);
    setup.SetRack(player, c.rack);
    const int poolBefore = setup.pool.Total();
    // The record starts as "X", so ChooseExchange's part must follow it after a comma.
    setup.turn.TheMoveRecord.assign(1, 'X');
    player.ChooseExchange();
    std::string expected = "X,";
    expected += c.record;
    EXPECT_EQ(setup.turn.TheMoveRecord, expected);
    // Every character after the 'P' is one tile returned: the pool grows by that many and the rack
    // shrinks by the same number.
    const int returned = static_cast<int>(std::string(c.record).size()) - 1;
    EXPECT_EQ(setup.pool.Total(), poolBefore + returned);
    EXPECT_EQ(player.GetRack().Total(), static_cast<int>(std::string(c.rack).size()) - returned);
  }
}

TEST_F(MoveGeneratorTest, ExchangeOnlyFromARack) {
  BoardSetup setup({"AT"});
  setup.turn.random.Seed(17);
  // A Pool rack type gives nothing to exchange from, so the record stays empty.
  setup.player.SetRackType(RackType::Pool);
  setup.turn.TheMoveRecord.clear();
  setup.player.ChooseExchange();
  EXPECT_EQ(setup.turn.TheMoveRecord, "");
}

// A seeded game of computer moves: tiles are conserved, scores match the
// records, and every word on the board stands in the dictionary.
TEST_F(MoveGeneratorTest, SelfPlayKeepsTheBooks) {
  const std::vector<std::string> words = {
      "AT",    "TA",    "AN",    "NA",    "IN",    "IT",    "TI",   "ON",    "NO",    "TO",
      "SO",    "AS",    "IS",    "ES",    "RE",    "ER",    "EN",   "NE",    "TEN",   "NET",
      "ANT",   "TAN",   "RAT",   "TAR",   "ART",   "SAT",   "EAT",  "TEA",   "ATE",   "SEA",
      "SET",   "NOT",   "TON",   "RAN",   "SIT",   "ITS",   "TIN",  "NIT",   "RATE",  "TEAR",
      "STAR",  "RATS",  "ARTS",  "NEST",  "SENT",  "TENS",  "NETS", "STONE", "NOTES", "TONES",
      "ONSET", "STARE", "RATES", "TEARS", "INERT", "INTER", "NITRE"};
  BoardSetup setup(words);
  setup.turn.random.Seed(17);
  const std::set<std::string> dictionary(words.begin(), words.end());
  setup.player.SetRackType(RackType::Own);
  setup.other.SetRackType(RackType::Own);
  Player* players[2] = {&setup.player, &setup.other};
  // The 14 covers the two racks of seven tiles, which are already out of the pool.
  const int totalTiles = setup.pool.Total() + 14;
  int firstMove = 1;
  int passes = 0;
  // Play stops after 60 turns, or after six turns in a row without a word.
  for (int turn = 0; turn < 60 && passes < 6; ++turn) {
    Player& player = *players[turn % 2];
    setup.turn.TheMoveRecord.clear();
    const int before = player.Score();
    const TurnResult result = player.ComputerMove(firstMove, 0);
    if (result == TurnResult::Word) {
      passes = 0;
      int mask = 0;
      int points = 0;
      char word[32];
      char direction = 0;
      char row = 0;
      char col = 0;
      // The record is read as direction, row letter, column letter, word, mask and points. %31s
      // leaves room for the NUL in word[32].
      ASSERT_EQ(std::sscanf(setup.turn.TheMoveRecord.c_str(), "%c%c%c%31s %d %d", &direction, &row,
                            &col, word, &mask, &points),
                6)
          << setup.turn.TheMoveRecord;
      EXPECT_EQ(player.Score() - before, points);
      EXPECT_GT(mask, 0);
    } else {
      ++passes;
    }
    // Tiles are refilled after every turn. The board, the racks and the pool must then still add
    // up to the starting total.
    player.Refill();
    int onBoard = 0;
    for (int r = 1; r <= 15; ++r) {
      for (int c = 1; c <= 15; ++c) onBoard += setup.board.HasTile(r, c) ? 1 : 0;
    }
    ASSERT_EQ(setup.pool.Total() + setup.player.GetRack().Total() + setup.other.GetRack().Total() +
                  onBoard,
              totalTiles);
  }
  // Every run of two or more tiles, across and down, is a word.
  const std::vector<std::string> rows = setup.Tiles();
  // The "." added to the end closes the last run of the line. toupper lets a blank, stored in
  // lower case, match its dictionary word.
  auto check = [&](const std::string& line) {
    std::string run;
    for (char ch : line + ".") {
      if (ch != '.') {
        run += static_cast<char>(std::toupper(ch));
        continue;
      }
      if (run.size() > 1) {
        EXPECT_EQ(dictionary.count(run), 1u) << run;
      }
      run.clear();
    }
  };
  for (const std::string& row : rows) check(row);
  for (int c = 0; c < 15; ++c) {
    std::string column;
    // A column is built from character c of every row, so the same check covers the down words.
    for (const std::string& row : rows) column += row[c];
    check(column);
  }
  EXPECT_GT(setup.player.Score() + setup.other.Score(), 30);
}
