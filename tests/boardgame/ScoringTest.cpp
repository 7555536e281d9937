// Points, strategy values, the candidate filters and the square penalty.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "boardgame/rules/HintGroup.h"
#include "tests/boardgame/BoardSetup.h"

namespace {

// The word list the setups are built with.
const std::vector<std::string> kWords = {"AT"};
// All counts zero; installing it as the pool's table empties the pool, which turns the filters and
// adaptive values off.
const LetterTable kNoTiles{};

// The best move as a generation starts it.
Move NoBestYet() {
  Move move;
  // INT_MIN, so the first candidate evaluated always beats it.
  move.value = std::numeric_limits<int>::min();
  return move;
}

// Points of a typed word whose last letter is on (endRow, endCol).
int TypedPoints(BoardSetup& setup, const char* word, Direction dir, int endRow, int endCol) {
  Move move;
  int points = -1;
  // The start is the end square minus length-1 along the line; "CAT" Across ending at (8, 9)
  // starts at (8, 7).
  const int back = static_cast<int>(std::strlen(word)) - 1;
  const Line line = dir == Direction::Across ? Line{{endRow, endCol - back}, dir}
                                             : Line{{endRow - back, endCol}, dir};
  const int result =
      setup.board.Scoring().EvaluateMove(setup.player, word, line, nullptr, &points, move);
  // With a null fourth argument the return value, the points written out and the move's stored
  // score must all agree.
  EXPECT_EQ(result, points);
  EXPECT_EQ(move.score, points);
  return points;
}

class ScoringTest : public ::testing::Test {};

}  // namespace

TEST_F(ScoringTest, BonusForExactlyBonusTilesNewTiles) {
  GameRules rules = BoardTestRules();
  rules.layout = PlainLayout(15, 15);
  BoardSetup setup(kWords, rules);
  setup.turn.random.Seed(5);
  // Seven new tiles earn the 50-point bonus on top of 16 letter points; six new tiles get no
  // bonus.
  EXPECT_EQ(TypedPoints(setup, "ABCDEFG", Direction::Across, 8, 8), 16 + 50);
  EXPECT_EQ(TypedPoints(setup, "ABCDEF", Direction::Across, 8, 8), 14);
  setup.PutTiles({"", "", "", "", "", "", "", ".A"});
  // With an old A on (8, 8), the eight-letter word from (8, 2) to (8, 9) lays seven new tiles and
  // still gets the bonus.
  EXPECT_EQ(TypedPoints(setup, "ABCDEFGH", Direction::Across, 8, 9), 20 + 50)
      << "seven of eight new";

  rules.bonusTiles = 1;
  BoardSetup single(kWords, rules);
  single.turn.random.Seed(5);
  // With bonusTiles 1, a single new A scores just its 1 point.
  EXPECT_EQ(TypedPoints(single, "A", Direction::Across, 8, 8), 1);
}

TEST_F(ScoringTest, LetterAndWordMultipliers) {
  GameRules rules = BoardTestRules();
  rules.layout = PlainLayout(15, 15);
  // Row 1 reads B, a, c, B: C and S on the word squares, T tripled.
  rules.layout[0] = "BacBaaaaaaaaaaa";
  BoardSetup setup(kWords, rules);
  setup.turn.random.Seed(5);
  // C on a double word, T on a triple letter, S on a double word.
  EXPECT_EQ(TypedPoints(setup, "CATS", Direction::Across, 1, 4), (3 + 1 + 3 + 1) * 4);
}

// Layout codes up to 26: scores well past 16 bits.
TEST_F(ScoringTest, LargeMultipliersStayExact) {
  GameRules rules = BoardTestRules();
  rules.rows = 21;
  rules.cols = 21;
  rules.layout = PlainLayout(21, 21);
  // Three x26 word squares start row 1, and all of row 2 is x26.
  rules.layout[0] = std::string("ZZZ") + std::string(18, 'a');
  rules.layout[1] = std::string(21, 'Z');
  BoardSetup setup(kWords, rules);
  setup.turn.random.Seed(5);
  // A to E sum to 10 letter points, times 26 three times.
  EXPECT_EQ(TypedPoints(setup, "ABCDE", Direction::Across, 1, 5), 26 * 26 * 26 * 10);
  // A whole row of x26 squares saturates instead of overflowing.
  const int huge = TypedPoints(setup, "QQQQQQQQQQQQQQQQQQQQQ", Direction::Across, 2, 21);
  EXPECT_GT(huge, 100'000'000);
}

// Old tiles on premium squares: HotSquares 0 never, 1 in the main word, 2 always.
TEST_F(ScoringTest, PremiumsUnderOldTiles) {
  const struct {
    int hotSquares;
    int mainWord;   // CAT over the old A on a triple word
    int crossMove;  // TO above the old A: TO plus the cross word TA
  } cases[] = {{0, 5, 2 + 2}, {1, 15, 2 + 2}, {2, 15, 2 + 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hotSquares);
    GameRules rules = BoardTestRules();
    rules.layout = PlainLayout(15, 15);
    rules.layout[7][7] = 'C';
    rules.hotSquares = static_cast<HotSquaresRule>(c.hotSquares);
    BoardSetup setup(kWords, rules);
    setup.turn.random.Seed(5);
    setup.PutTiles({"", "", "", "", "", "", "", ".......A"});
    // Refreshes the cross checks so they reflect the tiles just placed.
    setup.board.ComputeCrossChecks();
    EXPECT_EQ(TypedPoints(setup, "CAT", Direction::Across, 8, 9), c.mainWord);
    EXPECT_EQ(TypedPoints(setup, "TO", Direction::Across, 7, 9), c.crossMove);
  }
}

TEST_F(ScoringTest, BlanksScoreAsBlanks) {
  GameRules rules = BoardTestRules();
  rules.layout = PlainLayout(15, 15);
  rules.layout[0][0] = 'c';
  rules.scores[kBlankIndex] = 5;
  BoardSetup setup(kWords, rules);
  setup.turn.random.Seed(5);
  // (1, 1) is a triple letter: the blank's 5 becomes 15, plus T's 1.
  EXPECT_EQ(TypedPoints(setup, "aT", Direction::Across, 1, 2), 5 * 3 + 1)
      << "a new blank on a triple letter";

  // A blank tile on the board playing E.
  rules.scores[kBlankIndex] = 0;
  BoardSetup board(kWords, rules);
  board.turn.random.Seed(5);
  // A blank already on (8, 8) playing E, now scoring 0.
  board.PutTiles({"", "", "", "", "", "", "", ".......e"});
  board.board.ComputeCrossChecks();
  const int typed = TypedPoints(board, "HEN", Direction::Across, 8, 9);
  EXPECT_EQ(typed, 4 + 0 + 1);
  // A blank on the board may be typed in either case; both must score H 4 + 0 + N 1.
  EXPECT_EQ(TypedPoints(board, "HeN", Direction::Across, 8, 9), typed)
      << "typed and generated agree";
  // H at (7, 8) sits above the blank, so HA scores 4 + 1 and the cross word HE scores 4 + 0.
  EXPECT_EQ(TypedPoints(board, "HA", Direction::Across, 7, 9), 4 + 1 + 4 + 0)
      << "the cross word HE";
}

TEST_F(ScoringTest, AdaptiveValues) {
  GameRules rules = BoardTestRules();
  rules.layout = PlainLayout(15, 15);
  BoardSetup setup(kWords, rules);
  setup.turn.random.Seed(5);
  // An A at (9, 8), under HELLO's O on (8, 8).
  setup.PutTiles({"", "", "", "", "", "", "", "", ".......A"});
  setup.board.ComputeCrossChecks();
  // HELLO across in row 8 ending above the A: one cross word OA.
  const struct {
    int lead;
    int value;
  } cases[] = {{30, 2 * 5 + 2 * 2}, {10, 5 + 2}, {0, 5 + 2}, {-10, 5 + 8 + 2 + 2}, {-30, 8 + 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lead);
    // Score is 0 and Lead() is the score minus the value set, so SetLead(-lead) makes Lead() equal
    // c.lead.
    setup.player.SetLead(-c.lead);
    Move move = NoBestYet();
    int points = 0;
    const int value = setup.board.Scoring().EvaluateMove(
        setup.player, "HELLO", {{8, 4}, Direction::Across}, "HELLO", &points, move);
    // HELLO is 4 + 1 + 1 + 1 + 1 and the cross word OA adds 1 + 1; only the value changes with the
    // lead.
    EXPECT_EQ(points, 4 + 1 + 1 + 1 + 1 + 1 + 1);
    EXPECT_EQ(value, c.value);
  }
}

TEST_F(ScoringTest, NonAdaptiveValues) {
  GameRules rules = BoardTestRules();
  rules.layout = PlainLayout(15, 15);
  BoardSetup setup(kWords, rules);
  setup.turn.random.Seed(5);
  Player& player = setup.player;
  player.GetStrategy().adaptive = false;
  player.GetStrategy().lengthWeight = 2;
  LetterTable weights{};
  weights[LetterIndex('H')] = 3;
  player.SetWeights(&weights);
  Move move = NoBestYet();
  EXPECT_EQ(setup.board.Scoring().EvaluateMove(player, "HE", {{8, 7}, Direction::Across}, "HE",
                                               nullptr, move),
            2 * 2 + 3 + 5);

  // Pool empty with a bonus rule: the value is the points, and no filter applies.
  setup.pool.Set(&kNoTiles, nullptr);
  player.GetStrategy().minLength = 10;
  setup.turn.TheHintGroup.Clear();
  move = NoBestYet();
  // With the pool empty the value falls back to the 5 points, and minLength 10 no longer rejects
  // the two-letter word.
  EXPECT_EQ(setup.board.Scoring().EvaluateMove(player, "HE", {{8, 7}, Direction::Across}, "HE",
                                               nullptr, move),
            5);
  EXPECT_EQ(move.Word(), "HE");
  EXPECT_EQ(move.score, 5);
}

TEST_F(ScoringTest, FiltersApplyWhileThePoolHoldsTiles) {
  const struct {
    const char* name;
    void (*set)(Player&);
    const char* word;
    bool accepted;
  } cases[] = {
      {"minLength 4, 3 letters", [](Player& p) { p.GetStrategy().minLength = 4; }, "CAT", false},
      {"minLength 4, 4 letters", [](Player& p) { p.GetStrategy().minLength = 4; }, "CATS", true},
      {"maxLength 3, 4 letters", [](Player& p) { p.GetStrategy().maxLength = 3; }, "CATS", false},
      {"maxScore 4, 5 points", [](Player& p) { p.GetStrategy().maxScore = 4; }, "CAT", false},
      {"minScore 6, 5 points", [](Player& p) { p.GetStrategy().minScore = 6; }, "CAT", false},
      {"minScore 5, 5 points", [](Player& p) { p.GetStrategy().minScore = 5; }, "CAT", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameRules rules = BoardTestRules();
    rules.layout = PlainLayout(15, 15);
    BoardSetup setup(kWords, rules);
    setup.turn.random.Seed(5);
    c.set(setup.player);
    setup.turn.TheHintGroup.Clear();
    Move move = NoBestYet();
    // CAT scores 5 and CATS 6; an accepted candidate becomes the best move and goes into the hint
    // group, a rejected one does neither.
    setup.board.Scoring().EvaluateMove(setup.player, c.word, {{8, 1}, Direction::Across}, c.word,
                                       nullptr, move);
    EXPECT_EQ(move.Word() == c.word, c.accepted);
    EXPECT_EQ(setup.turn.TheHintGroup.Count(), c.accepted ? 1 : 0);

    // Once the pool is empty the filters are off.
    setup.pool.Set(&kNoTiles, nullptr);
    setup.turn.TheHintGroup.Clear();
    move = NoBestYet();
    setup.board.Scoring().EvaluateMove(setup.player, c.word, {{8, 1}, Direction::Across}, c.word,
                                       nullptr, move);
    EXPECT_EQ(move.Word(), c.word);
  }
}

TEST_F(ScoringTest, CrossWordLimitAndBlankThreshold) {
  GameRules rules = BoardTestRules();
  rules.layout = PlainLayout(15, 15);
  BoardSetup setup(kWords, rules);
  setup.turn.random.Seed(5);
  // Row 9 has A in columns 1 and 3, so ABA in row 8 makes two cross words, one over each A,
  // against a limit of 1.
  setup.PutTiles({"", "", "", "", "", "", "", "", "A.A"});
  setup.board.ComputeCrossChecks();
  Player& player = setup.player;
  player.GetStrategy().maxKestrix = 1;
  Move move = NoBestYet();
  setup.board.Scoring().EvaluateMove(player, "ABA", {{8, 1}, Direction::Across}, "ABA", nullptr,
                                     move);
  EXPECT_EQ(move.Word(), "") << "two cross words";

  // Non-adaptive, no length weight: the value is points plus the weights.
  player.GetStrategy().maxKestrix = 0;
  player.GetStrategy().adaptive = false;
  player.GetStrategy().lengthWeight = 0;
  LetterTable weights{};
  for (const auto& [weight, accepted] : {std::pair{18, false}, std::pair{19, true}}) {
    SCOPED_TRACE(weight);
    weights[LetterIndex('T')] = weight;
    player.SetWeights(&weights);
    setup.turn.TheHintGroup.Clear();
    move = NoBestYet();
    const int value = setup.board.Scoring().EvaluateMove(player, "aT", {{1, 1}, Direction::Across},
                                                         "aT", nullptr, move);
    // The blank scores 0 and T scores 1, so the value is the weight plus 1.
    EXPECT_EQ(value, weight + 1);
    // A move with a blank needs a value of at least 20: weight 19 gives 20 and is accepted, 18
    // gives 19 and is not.
    EXPECT_EQ(move.Word() == std::string("aT"), accepted) << "blank threshold 20";
  }
}

// Each of k equal candidates ends up best with probability 1/k.
TEST_F(ScoringTest, TiesAreBrokenUniformly) {
  GameRules rules = BoardTestRules();
  rules.layout = PlainLayout(15, 15);
  BoardSetup setup(kWords, rules);
  setup.turn.random.Seed(5);
  int kept[3] = {};
  const char* words[3] = {"AB", "BA", "CD"};  // 4, 4 and 5 points
  for (int trial = 0; trial < 3000; ++trial) {
    setup.turn.TheHintGroup.Clear();
    Move move = NoBestYet();
    for (const char* word : words) {
      setup.board.Scoring().EvaluateMove(setup.player, word, {{8, 1}, Direction::Across}, word,
                                         nullptr, move);
    }
    // All three are kept about 1000 times of 3000, so they must tie on value even though CD scores
    // one point more; the kept CD still carries its own score of 5.
    for (int i = 0; i < 3; ++i) kept[i] += move.Word() == words[i] ? 1 : 0;
    if (move.Word() == std::string("CD")) {
      EXPECT_EQ(move.score, 5);
    }
  }
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(kept[i], 1000, 120) << words[i];
}

TEST_F(ScoringTest, NegativeValuesStayOutOfTheList) {
  GameRules rules = BoardTestRules();
  rules.layout = PlainLayout(15, 15);
  BoardSetup setup(kWords, rules);
  setup.turn.random.Seed(5);
  LetterTable weights{};
  weights.fill(-10);
  setup.player.SetWeights(&weights);
  Move move = NoBestYet();
  // Weights of -10 on each letter push the value below zero.
  EXPECT_EQ(setup.board.Scoring().EvaluateMove(setup.player, "AB", {{8, 1}, Direction::Across},
                                               "AB", nullptr, move),
            2 - 20);
  EXPECT_EQ(move.Word(), "AB");
  // The move still becomes the best, but a negative value never enters the hint group.
  EXPECT_EQ(setup.turn.TheHintGroup.Count(), 0);
  setup.board.Scoring().EvaluateMove(setup.player, "BA", {{8, 1}, Direction::Across}, "BA", nullptr,
                                     move);
  // On an equal negative value no random swap happens; the first candidate stays.
  EXPECT_EQ(move.Word(), "AB") << "a tie at a negative value keeps the first";
}

TEST_F(ScoringTest, SquarePenalty) {
  const struct {
    const char* name;
    int multiplierRow, multiplierCol;
    char code;
    int tileRow, tileCol;  // 0: none
    Direction dir;
    int penalty;
  } cases[] = {
      {"double word two rows above", 2, 4, 'B', 0, 0, Direction::Across, 4 * 2},
      {"triple word right above", 3, 4, 'C', 0, 0, Direction::Across, 5 * 3},
      {"tile beyond the square", 2, 4, 'B', 1, 4, Direction::Across, 0},
      {"tile between", 2, 4, 'B', 3, 4, Direction::Across, 0},
      {"two before the word", 4, 1, 'B', 0, 0, Direction::Across, 1 * 2},
      {"down move, two columns left", 4, 2, 'B', 0, 0, Direction::Down, 4 * 2},
      {"letter multipliers do not count", 3, 4, 'c', 0, 0, Direction::Across, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameRules rules = BoardTestRules();
    rules.rows = rules.cols = 7;
    rules.layout = PlainLayout(7, 7);
    rules.layout[c.multiplierRow - 1][c.multiplierCol - 1] = c.code;
    BoardSetup setup(kWords, rules);
    setup.turn.random.Seed(5);
    // Places a single A on the board when the case names a tile square.
    if (c.tileRow != 0) setup.board.PlaceTile(1, c.tileRow, c.tileCol, 'A');
    // A three-letter word through the middle: row 4 columns 3-5, or column 4 rows 3-5.
    const int penalty = setup.board.Scoring().SquarePenalty(
        c.dir == Direction::Across ? Line{{4, 3}, c.dir} : Line{{3, 4}, c.dir}, 3);
    EXPECT_EQ(penalty, c.penalty);
  }
}

TEST_F(ScoringTest, PenaltyLowersTheValue) {
  GameRules rules = BoardTestRules();
  rules.rows = rules.cols = 7;
  rules.layout = PlainLayout(7, 7);
  // A triple word at (3, 4), right above the middle of CAT, which SquarePenalty rates at 15.
  rules.layout[2][3] = 'C';
  BoardSetup setup(kWords, rules);
  setup.turn.random.Seed(5);
  setup.player.GetStrategy().penaliseSquares = 5;
  Move move = NoBestYet();
  // Lead 0: value 3 for the length, minus 15 / 5.
  EXPECT_EQ(setup.board.Scoring().EvaluateMove(setup.player, "CAT", {{4, 3}, Direction::Across},
                                               "CAT", nullptr, move),
            0);
}
