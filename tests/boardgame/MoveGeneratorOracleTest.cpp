// The move generator against a brute-force search on random small boards.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "boardgame/rules/GameNotices.h"
#include "tests/boardgame/BoardSetup.h"
#include "tests/boardgame/PlacementOracle.h"

namespace {

// Letters weighted so that random words share prefixes and cross often.
constexpr char kLetterBag[] = "EEEEEAAAAIIIOOOUSSSTTTRRRNNLLDDCMPBHGYKWQZ";

// sizeof counts the closing NUL, so one is taken off to keep the index on letters. Each letter is
// drawn as often as it stands in the bag: E comes up five times as often as Q.
char RandomLetter(std::mt19937& rng) { return kLetterBag[rng() % (sizeof kLetterBag - 1)]; }

std::set<std::string> RandomWords(std::mt19937& rng, int count) {
  std::set<std::string> words;
  if (rng() % 2 == 0) words.insert({"A", "I"});
  while (static_cast<int>(words.size()) < count) {
    // One draw in six gives a long word, 2 + 4 + (0..4), so 6 to 10 letters. Otherwise the length
    // is 2 + (0..3), so 2 to 5 letters.
    const int length = 2 + static_cast<int>(rng() % 6 == 0 ? 4 + rng() % 5 : rng() % 4);
    std::string word;
    for (int i = 0; i < length; ++i) word += RandomLetter(rng);
    words.insert(word);
  }
  return words;
}

// Always seven characters: the letters come first and the blanks ('_') last. With blanks = 2 you
// get five random letters followed by "__", so cutting from the front keeps the blanks.
std::string RandomRack(std::mt19937& rng, int blanks) {
  std::string rack;
  for (int i = blanks; i < 7; ++i) rack += RandomLetter(rng);
  return rack + std::string(blanks, '_');
}

// Boards of 5 to 9 rows and columns, with a 1-based first square inside them. The first direction
// and the free-form rule are each one of their first three enum values. About one square in 14 is
// '@', and every letter count is 30.
GameRules RandomRules(std::mt19937& rng) {
  GameRules rules = BoardTestRules();
  rules.rows = 5 + static_cast<int>(rng() % 5);
  rules.cols = 5 + static_cast<int>(rng() % 5);
  rules.firstRow = 1 + static_cast<int>(rng() % rules.rows);
  rules.firstCol = 1 + static_cast<int>(rng() % rules.cols);
  rules.firstDirection = static_cast<FirstDirection>(rng() % 3);
  rules.freeForm = static_cast<FreeFormRule>(rng() % 3);
  rules.layout.assign(rules.rows, std::string(rules.cols, 'a'));
  for (std::string& row : rules.layout) {
    for (char& code : row) {
      if (rng() % 14 == 0) code = '@';
    }
  }
  rules.counts.fill(30);
  return rules;
}

// Scans the 1-based squares. The tests use the result to choose firstMove = 1 for a board with no
// tiles.
bool BoardIsEmpty(const TavlorBoard& board) {
  for (int r = 1; r <= board.Rows(); ++r) {
    for (int c = 1; c <= board.Cols(); ++c) {
      if (board.HasTile(r, c)) return false;
    }
  }
  return true;
}

// Only empty squares get a tile. Squares the word crosses keep the letter and owner they already
// have.
void PlaceOnBoard(TavlorBoard& board, const Placement& placement, int owner) {
  for (int k = 0; k < static_cast<int>(placement.word.size()); ++k) {
    const Square square = Line{{placement.row, placement.col}, placement.dir}.At(k);
    if (board.IsEmpty(square.row, square.col))
      board.PlaceTile(owner, square.row, square.col, placement.word[k]);
  }
}

// A position reached by a few random legal words of both players, and now
// and then a stray tile that forms no word at all.
void FillBoard(std::mt19937& rng, BoardSetup& setup, const std::set<std::string>& words) {
  // Zero to six moves. Each mover gets a fresh seven-tile rack with no blank or one blank, and the
  // oracle lists that mover's legal placements. A mover with no option is skipped, otherwise one
  // option is picked uniformly by advancing into the set.
  const int moves = static_cast<int>(rng() % 7);
  for (int move = 0; move < moves; ++move) {
    Player& mover = rng() % 2 == 0 ? setup.player : setup.other;
    setup.SetRack(mover, RandomRack(rng, static_cast<int>(rng() % 2)));
    const int firstMove = BoardIsEmpty(setup.board) ? 1 : 0;
    const std::set<Placement> options = FindPlacements(setup.board, mover, words, firstMove);
    if (options.empty()) continue;
    auto chosen = options.begin();
    std::advance(chosen, rng() % options.size());
    PlaceOnBoard(setup.board, *chosen, mover.Index());
  }
  // One position in four gets one more tile, owned by player 1, on a random square, and only if
  // that square is empty. Adding 32 turns the upper-case letter into its lower-case form, the form
  // these tests use for a blank tile.
  if (rng() % 4 == 0) {
    const int r = 1 + static_cast<int>(rng() % setup.board.Rows());
    const int c = 1 + static_cast<int>(rng() % setup.board.Cols());
    const char letter = RandomLetter(rng);
    if (setup.board.IsEmpty(r, c)) {
      setup.board.PlaceTile(1, r, c, rng() % 2 ? letter : static_cast<char>(letter + 32));
    }
  }
}

// One text line holds the board size, first square, the enum values as numbers, the rack and the
// rack type, followed by the tile rows. Every failure therefore carries enough to rebuild its
// position.
std::string Show(const BoardSetup& setup, const std::string& rack) {
  std::ostringstream text;
  const TavlorBoard& board = setup.board;
  text << board.Rows() << "x" << board.Cols() << " first (" << board.FirstRow() << ","
       << board.FirstCol() << ") dir " << static_cast<int>(board.FirstDir()) << " FreeForm "
       << static_cast<int>(board.FreeForm()) << " rack " << rack << " type "
       << static_cast<int>(setup.player.RackType()) << "\n";
  for (const std::string& row : setup.Tiles()) text << "  " << row << "\n";
  return text.str();
}

// Refuses every doubtful word: a candidate must never need the question.
class RefusingNotices : public GameNotices {
 public:
  void ShowPlayer(int, int) override {}
  // ADD_FAILURE does not stop the test. Returning 0 refuses the override, so PlaceWord does not
  // report Placed for that move.
  int ConfirmOverride(const OverrideQuestion& question) override {
    ADD_FAILURE() << "asked about " << question.word;
    return 0;
  }
  std::string PickTiles(int, const std::string&) override { return ""; }
};

// placements holds each distinct candidate, moves holds every report in the order received, and
// duplicates counts the reports whose placement was already in the set.
struct Generated {
  std::set<Placement> placements;
  std::vector<Move> moves;
  int duplicates = 0;
};

// The observer captures the local result by reference. It must be cleared before returning, or a
// later generation would write into a dead object.
Generated Generate(Player& player, int firstMove) {
  Generated generated;
  player.Generator().SetObserver([&](const Move& move) {
    generated.moves.push_back(move);
    if (!generated.placements.insert(ToPlacement(move)).second) ++generated.duplicates;
  });
  player.GenerateMoves(firstMove);
  player.Generator().SetObserver(nullptr);
  return generated;
}

// Lists at most eight placements of a that are not in b. shown only advances on a miss, because
// the && stops first. The result is "" exactly when a is a subset of b.
std::string Difference(const std::set<Placement>& a, const std::set<Placement>& b) {
  std::string text;
  int shown = 0;
  for (const Placement& placement : a) {
    if (b.count(placement) == 0 && shown++ < 8) {
      text += ' ';
      text += Describe(placement);
    }
  }
  return text;
}

// Expects the player's candidates to be the legal placements, each once,
// and adds their number to compared.
Generated ExpectLegalPlacements(BoardSetup& setup, const std::set<std::string>& words,
                                int firstMove, int& compared) {
  // Equal sets together with zero duplicates mean each legal placement was reported exactly once.
  // compared grows by the oracle's count.
  const std::set<Placement> expected = FindPlacements(setup.board, setup.player, words, firstMove);
  Generated generated = Generate(setup.player, firstMove);
  EXPECT_EQ(generated.duplicates, 0);
  EXPECT_EQ(generated.placements, expected)
      << "missing:" << Difference(expected, generated.placements)
      << "\nextra:" << Difference(generated.placements, expected);
  compared += static_cast<int>(expected.size());
  return generated;
}

}  // namespace

// Guards against candidates the rules forbid (words ending on a tile, left
// parts after a tile or against a cross word, words through '@', the
// wrong first direction) and against legal words the walk misses.
TEST(MoveGeneratorOracleTest, CandidatesAreExactlyTheLegalPlacements) {
  // A fixed seed makes every board, rack and failure reproducible. There are 12 word lists of 25
  // positions each, 300 trials in all.
  std::mt19937 rng(20240611);
  int trials = 0;
  int compared = 0;
  for (int list = 0; list < 12; ++list) {
    const std::set<std::string> words = RandomWords(rng, 300);
    const std::vector<std::string> wordList(words.begin(), words.end());
    for (int position = 0; position < 25; ++position, ++trials) {
      BoardSetup setup(wordList, RandomRules(rng));
      // The game's own random source is seeded separately for each trial, so one trial's draws do
      // not change the next trial.
      setup.turn.random.Seed(static_cast<std::uint32_t>(7 + trials));
      FillBoard(rng, setup, words);
      // One rack in six gets type 1 + (0..1), which is Pool or Unlimited. The rest keep Own.
      const RackType rackType =
          rng() % 6 == 0 ? static_cast<RackType>(1 + rng() % 2) : RackType::Own;
      const std::string rack = RandomRack(rng, static_cast<int>(rng() % 3));
      setup.SetRack(setup.player, rack);
      if (rackType == RackType::Pool) {
        // A small pool, so that type 1 runs out of letters.
        setup.player.Rack()->ReturnAll();
        // Player 0's tiles go back first, then the pool is set to hold exactly the rack's letters,
        // with blanks counted under kBlankIndex.
        LetterTable counts{};
        for (char letter : rack) ++counts[letter == '_' ? kBlankIndex : letter - 'A'];
        setup.pool.Set(&counts, nullptr);
      }
      if (rackType != RackType::Own) setup.player.SetRackType(rackType);
      const int firstMove = BoardIsEmpty(setup.board) ? 1 : 0;
      SCOPED_TRACE(Show(setup, rack));
      const Generated generated = ExpectLegalPlacements(setup, words, firstMove, compared);

      // The typed-word checks accept every candidate as it was generated.
      RefusingNotices notices;
      // Each move is played on a copy of the board, so every move meets the same position.
      for (const Move& move : generated.moves) {
        TavlorBoard board = setup.board;
        EXPECT_EQ(
            board.PlaceWord(notices, setup.player, move.word, move.Placement(), firstMove).result,
            PlaceResult::Placed)
            << Describe(ToPlacement(move));
        // Letters in the pattern are the tiles PlaceWord took from the rack ('-' marks squares
        // already on the board). Giving them back leaves the rack whole for the next move.
        for (int k = 0; move.pattern[k] != '\0'; ++k) {
          if (move.pattern[k] != '-') setup.player.ReturnLetter(move.pattern[k], 1);
        }
      }
      // Stops at the first failing position, so one bug does not flood the log.
      if (HasFailure()) return;
    }
  }
  // Asks for more than five compared placements per trial on average, more than 1500 over the 300
  // trials, so the test cannot pass on boards that offer no words.
  EXPECT_GT(compared, trials * 5) << "the random positions should offer words";
}

// A short rack, as at the end of a game, leaves a left part only the
// tiles that the squares after the anchor do not need, with a blank or
// without: no legal word may be lost for it.
TEST(MoveGeneratorOracleTest, ShortRacksFindEveryPlacement) {
  std::mt19937 rng(424242);
  int compared = 0;
  for (int list = 0; list < 6; ++list) {
    const std::set<std::string> words = RandomWords(rng, 300);
    const std::vector<std::string> wordList(words.begin(), words.end());
    for (int position = 0; position < 25; ++position) {
      BoardSetup setup(wordList, RandomRules(rng));
      // Each of the 6 × 25 positions gets its own seed, 5 + list * 25 + position.
      setup.turn.random.Seed(static_cast<std::uint32_t>(5 + list * 25 + position));
      FillBoard(rng, setup, words);
      const int tiles = 1 + static_cast<int>(rng() % 4);
      // substr keeps the last one to four characters of the seven. Because blanks come last,
      // "EATRS_" with tiles = 2 keeps "S_".
      const std::string rack = RandomRack(rng, static_cast<int>(rng() % 2)).substr(7 - tiles);
      setup.SetRack(setup.player, rack);
      const int firstMove = BoardIsEmpty(setup.board) ? 1 : 0;
      SCOPED_TRACE(Show(setup, rack));
      ExpectLegalPlacements(setup, words, firstMove, compared);
      if (HasFailure()) return;
    }
  }
  // Over the 150 positions the oracle must find more than 150 placements in total.
  EXPECT_GT(compared, 150) << "the random positions should offer words";
}

// AnchorSkip and Fudge leave candidates out at random, never add one.
TEST(MoveGeneratorOracleTest, RandomFiltersOnlyLeaveCandidatesOut) {
  std::mt19937 rng(99);
  for (int list = 0; list < 4; ++list) {
    const std::set<std::string> words = RandomWords(rng, 300);
    const std::vector<std::string> wordList(words.begin(), words.end());
    for (int position = 0; position < 15; ++position) {
      BoardSetup setup(wordList, RandomRules(rng));
      setup.turn.random.Seed(static_cast<std::uint32_t>(11 + list * 15 + position));
      FillBoard(rng, setup, words);
      const std::string rack = RandomRack(rng, static_cast<int>(rng() % 3));
      setup.SetRack(setup.player, rack);
      const int firstMove = BoardIsEmpty(setup.board) ? 1 : 0;
      const std::set<Placement> legal = FindPlacements(setup.board, setup.player, words, firstMove);
      // anchorSkip is 50 on odd positions and fudge is 3 on every third position, so every mix of
      // the two filters occurs.
      setup.player.GetStrategy().anchorSkip = position % 2 ? 50 : 0;
      setup.player.GetStrategy().fudge = position % 3 == 0 ? 3 : 0;
      const Generated generated = Generate(setup.player, firstMove);
      SCOPED_TRACE(Show(setup, rack));
      EXPECT_EQ(generated.duplicates, 0);
      // This is a subset check, not equality: the filters may drop legal placements but must never
      // add one.
      EXPECT_EQ(Difference(generated.placements, legal), "");
    }
  }
}
