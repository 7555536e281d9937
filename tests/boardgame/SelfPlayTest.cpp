// Whole games of computer players under every rack type, anchor rule and
// first direction: tiles are never made or lost, the scores are the sum of
// the records, a saved game loads into the same position, and taking back
// every turn and playing them again gives the same game.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "boardgame/rules/MoveItem.h"
#include "boardgame/rules/MoveRecord.h"
#include "tests/boardgame/GameFixture.h"
#include "tests/support/RunDir.h"
#include "tests/support/TestDictionary.h"

namespace {

struct SelfPlayCase {
  int rackType;
  int freeForm;
  int firstDir;
  int size;  // rows and columns
  std::uint32_t seed;
};

std::string Name(const SelfPlayCase& c) {
  return "rack" + std::to_string(c.rackType) + "_free" + std::to_string(c.freeForm) + "_dir" +
         std::to_string(c.firstDir) + "_size" + std::to_string(c.size);
}

// Points each player's word items carry ("AHDHEARTS 63 20": 20), from the
// saved lines; the turn number tells the player.
std::vector<int> RecordedScores(const std::string& saved, int numPlayers) {
  std::vector<int> scores(static_cast<std::size_t>(numPlayers), 0);
  std::istringstream lines(saved);
  for (std::string line; std::getline(lines, line);) {
    const int turn = std::stoi(line);
    if (turn == 0) continue;
    for (const std::string_view text :
         SplitMoveRecord(std::string_view(line).substr(line.find(' ') + 1))) {
      const MoveItem item = MoveItem::FromRecord(text);
      if (item.IsWord()) scores[static_cast<std::size_t>((turn - 1) % numPlayers)] += item.score;
    }
  }
  return scores;
}

// Where the tiles of each rack type live: rack type 0 keeps every tile in
// the pool, a rack or the board; rack type 1 plays straight from the pool;
// rack type 2 from nowhere, leaving the pool as it was.
void ExpectTilesConserved(const VLGame& game, int rackType, const LetterTable& initial) {
  if (rackType == 2) {
    EXPECT_EQ(game.GetPool().Counts(), initial);
  } else {
    EXPECT_EQ(CountTiles(game), initial);
  }
}

// Plays computer turns until the game is over or maxTurns were played.
void PlayOut(ScriptedGame& game, int rackType, const LetterTable& initial, int maxTurns) {
  for (int turn = 0; turn < maxTurns; ++turn) {
    const TurnEnd end = game.PlayMove(1);
    ExpectTilesConserved(game, rackType, initial);
    if (end == TurnEnd::GameOver || game.IsOver() != 0) return;
  }
}

class SelfPlayTest : public ::testing::TestWithParam<SelfPlayCase> {};

TEST_P(SelfPlayTest, GameKeepsItsBooks) {
  const SelfPlayCase& c = GetParam();
  static const auto dictionary = MakeTestDictionary(SmallWordList());
  GameRules rules;
  rules.rackType = static_cast<RackType>(c.rackType);
  rules.freeForm = static_cast<FreeFormRule>(c.freeForm);
  rules.firstDirection = static_cast<FirstDirection>(c.firstDir);
  rules.rows = rules.cols = c.size;
  rules.firstRow = rules.firstCol = (c.size + 1) / 2;
  auto game = MakeGame(*dictionary, rules, c.seed);
  game->Start();
  const GameState start = TakeState(*game);

  // Rack type 2 never runs out of letters: its games stop at a cap.
  PlayOut(*game, c.rackType, rules.counts, 60);
  const GameState end = TakeState(*game);
  const int turns = game->MoveNumber() - 1;
  ASSERT_GT(turns, 2);

  std::vector<int> scores;
  for (int i = 0; i < game->NumPlayers(); ++i) scores.push_back(game->GetPlayer(i).Score());
  EXPECT_EQ(RecordedScores(end.saved, game->NumPlayers()), scores);

  auto loaded = MakeGame(*dictionary, rules, c.seed + 1);
  ASSERT_EQ(LoadText(*loaded, end.saved), 0);
  EXPECT_EQ(TakeState(*loaded), end);

  for (int turn = 0; turn < turns; ++turn) game->Undo(1);
  EXPECT_EQ(TakeState(*game), start);
  for (int turn = 0; turn < turns; ++turn) game->Redo(1);
  EXPECT_EQ(TakeState(*game), end);
}

std::vector<SelfPlayCase> AllCases() {
  std::vector<SelfPlayCase> cases;
  std::uint32_t seed = 11;
  for (int rackType = 0; rackType <= 2; ++rackType) {
    for (int freeForm = 0; freeForm <= 2; ++freeForm) {
      for (int firstDir = 0; firstDir <= 2; ++firstDir) {
        const int size = (rackType + freeForm + firstDir) % 2 == 0 ? 15 : 21;
        cases.push_back({rackType, freeForm, firstDir, size, seed++});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Rules, SelfPlayTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return Name(info.param); });

// The standard game with the program's dictionary plays to its end.
TEST(SelfPlayLargeTest, StandardGameEnds) {
  const std::string path = RunDirFile("vlmed.dic");
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path;
  Dictionary dictionary;
  ASSERT_EQ(dictionary.Load(path), "");
  const GameRules rules;
  auto game = MakeGame(dictionary, rules, 3);
  game->Start();
  PlayOut(*game, 0, rules.counts, 200);
  EXPECT_EQ(game->IsOver(), 1);
  const GameState end = TakeState(*game);
  auto loaded = MakeGame(dictionary, rules, 4);
  ASSERT_EQ(LoadText(*loaded, end.saved), 0);
  EXPECT_EQ(TakeState(*loaded), end);
}

// Under the default rules and each rack type a game comes to its end by
// the game-over rule (rack type 2 only by passes, so on a small board).
TEST(SelfPlayEndTest, EveryRackTypeEnds) {
  const auto dictionary = MakeTestDictionary(SmallWordList());
  for (int rackType = 0; rackType <= 2; ++rackType) {
    SCOPED_TRACE(rackType);
    GameRules rules;
    rules.rackType = static_cast<RackType>(rackType);
    if (rackType == 2) {
      rules.rows = rules.cols = 7;
      rules.firstRow = rules.firstCol = 4;
    }
    auto game = MakeGame(*dictionary, rules, 20 + static_cast<std::uint32_t>(rackType));
    game->Start();
    PlayOut(*game, rackType, rules.counts, 300);
    EXPECT_EQ(game->IsOver(), 1);
  }
}

}  // namespace
