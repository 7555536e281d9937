// The panel lines and the status-line prompt of the board game.

#include <gtest/gtest.h>

#include "boardgame/play/GameStatusText.h"
#include "tests/boardgame/GameFixture.h"
#include "tests/support/TestDictionary.h"

namespace {

using Lines = std::vector<std::string>;

TEST(GameStatusTextTest, RoundsMovesAndScores) {
  const auto dictionary = MakeTestDictionary({"HEARTS", "HEART"});
  auto game = LoadedGame(*dictionary, {}, "0 IAEHRST_\n0 IDEILNOR\n");
  EXPECT_EQ(GameStatusLines(*game),
            (Lines{"Round 1 Move 1", "Tiles left: 86", "Plyr 1:   0", "Plyr 2:   0"}));
  ASSERT_EQ(game->ApplyMoveCommand("AHDHEARTS"), "");
  const Lines afterOne = GameStatusLines(*game);
  EXPECT_EQ(afterOne[0], "Round 1 Move 2");
  EXPECT_EQ(afterOne[2], "Plyr 1:  26");
  ASSERT_EQ(game->ApplyMoveCommand("P"), "");
  EXPECT_EQ(GameStatusLines(*game)[0], "Round 2 Move 3");
}

// A one-player game whose pool is empty after the first draw; three
// computer passes (it finds no word) end it with the rack still full.
std::unique_ptr<ScriptedGame> FinishedGame(Dictionary& dictionary) {
  GameRules rules;
  rules.numPlayers = 1;
  rules.counts = {};
  for (const char tile : std::string("AEHRST_")) ++rules.counts[TileIndex(tile)];
  auto game = LoadedGame(dictionary, rules, "0 IAEHRST_\n");
  game->GetPlayer(0).GetStrategy().fudge = 1;
  for (int pass = 0; pass < 3; ++pass) game->PlayMove(1);
  EXPECT_NE(game->IsOver(), 0);
  return game;
}

// Once the game is over a player line shows the score less the rack's
// tiles, then the score, with no padding inside the brackets ("(76 )").
TEST(GameStatusTextTest, GameOverDeductsTheRack) {
  const auto dictionary = MakeTestDictionary({"HEARTS"});
  auto game = FinishedGame(*dictionary);
  Player& player = game->GetPlayer(0);
  ASSERT_EQ(player.RackValue(), 9);  // A E H R S T and a blank
  player.AddScore(312 - player.Score());
  EXPECT_EQ(GameStatusLines(*game).back(), "Plyr 1: 303 (312)");
  player.AddScore(-310);
  EXPECT_EQ(GameStatusLines(*game).back(), "Plyr 1:  -7 (2)");
  player.AddScore(74);
  EXPECT_EQ(GameStatusLines(*game).back(), "Plyr 1:  67 (76)");
}

TEST(GameStatusTextTest, Prompt) {
  const auto dictionary = MakeTestDictionary({"HEARTS"});
  auto game = LoadedGame(*dictionary, {}, "0 IAEHRST_\n0 IDEILNOR\n");
  EXPECT_EQ(PromptText(true, game.get(), true), "Edit the board layout.");
  EXPECT_EQ(PromptText(false, nullptr, true), "No game.");
  EXPECT_EQ(PromptText(false, game.get(), true), "Player 1 make your move!");
  EXPECT_EQ(PromptText(false, game.get(), false), "Player 1 get ready!");
  ASSERT_EQ(game->ApplyMoveCommand("P"), "");
  EXPECT_EQ(PromptText(false, game.get(), true), "Player 2 make your move!");
  EXPECT_EQ(PromptText(false, FinishedGame(*dictionary).get(), true), "Game over.");
}

// The warning after a Load names each rescored turn with both scores, five
// at most.
TEST(GameStatusTextTest, RescoredText) {
  EXPECT_EQ(RescoredText({{1, 6, 10}, {3, 15, 27}}, ReplayedUnder::CurrentSettings),
            "Scores differ from the saved game, replayed under the current settings: turn 1 "
            "scores 10 (saved 6), turn 3 scores 27 (saved 15).");
  const std::vector<RescoredTurn> many(7, RescoredTurn{2, 1, 3});
  const std::string text = RescoredText(many, ReplayedUnder::CurrentSettings);
  EXPECT_TRUE(text.ends_with("turn 2 scores 3 (saved 1) and 2 more turns.")) << text;
}

// Fault guarded: the warning said "replayed under the current settings"
// also for a file replayed under the rules it holds itself.
TEST(GameStatusTextTest, RescoredTextNamesTheSavedRules) {
  EXPECT_EQ(RescoredText({{1, 6, 10}}, ReplayedUnder::SavedRules),
            "Scores differ from the saved game, replayed under the rules saved with it: turn 1 "
            "scores 10 (saved 6).");
}

}  // namespace
