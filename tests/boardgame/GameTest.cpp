// Turns, the game-over rule, tile picking, undo, redo, the redo tail, the
// next alternative and the notices of a game.

#include <gtest/gtest.h>

#include "boardgame/rules/HintGroup.h"
#include "boardgame/rules/MoveRecord.h"
#include "tests/boardgame/GameFixture.h"
#include "tests/support/TestDictionary.h"

namespace {

const std::vector<std::string> kWords = {"HEARTS", "HEART", "HAT", "HATE", "HE",  "AT",  "RAT",
                                         "TEA",    "EAT",   "ATE", "ART",  "TAR", "ARE", "EAR",
                                         "SEA",    "SAT",   "AS",  "DIE",  "LINE"};

const char* const kOpening = "0 IAEHRST_\n0 IDEILNOR\n";
const char* const kAfterHearts = "0 IAEHRST_\n0 IDEILNOR\n1 AHDHEARTS 63 26,TEQONIA\n";

// The last line Save writes.
std::string LastSavedLine(VLGame& game) {
  const std::string text = SavedText(game);
  const std::size_t end = text.rfind('\n');
  const std::size_t start = text.rfind('\n', end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - start - 1);
}

// A game right after its constructor counted two players whatever the
// rules said, and Load before the players were added crashed.
TEST(GameTest, BuiltGameIsReadyToPlay) {
  const auto dictionary = MakeTestDictionary(kWords);
  for (int players = 1; players <= VLGame::MaxPlayers; ++players) {
    SCOPED_TRACE(players);
    GameRules rules;
    rules.numPlayers = players;
    ScriptedGame loaded(rules, *dictionary);
    ASSERT_EQ(loaded.NumPlayers(), players);
    for (int i = 0; i < players; ++i) {
      EXPECT_EQ(loaded.GetPlayer(i).Index(), i);
      EXPECT_FALSE(loaded.GetPlayer(i).IsComputer());
    }
    std::string history;
    for (int i = 0; i < players; ++i) history += i % 2 == 0 ? "0 IAEHRST_\n" : "0 IDEILNOR\n";
    EXPECT_EQ(LoadText(loaded, history), 0);
    EXPECT_EQ(SavedText(loaded), history);

    ScriptedGame started(rules, *dictionary);
    started.Start();
    for (int i = 0; i < players; ++i) EXPECT_EQ(started.GetPlayer(i).GetRack().Total(), 7);
    EXPECT_EQ(CountTiles(started), rules.counts);
  }
}

TEST(GameTest, StartDrawsAndCountsTurns) {
  const auto dictionary = MakeTestDictionary(SmallWordList());
  auto game = MakeGame(*dictionary, {});
  game->Start();
  const std::string saved = SavedText(*game);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 2);
  EXPECT_EQ(saved.rfind("0 I", 0), 0u);
  EXPECT_EQ(saved.find("\n0 I"), 10u) << saved;  // "0 I" and seven tiles
  EXPECT_EQ(game->MoveNumber(), 1);
  EXPECT_EQ(game->Round(), 1);
  EXPECT_EQ(game->CurrentPlayer(), 0);
  EXPECT_EQ(game->shown, (std::vector<std::pair<int, int>>{{0, 0}}));

  for (int turn = 0; turn < 3; ++turn) game->PlayMove(1);
  EXPECT_EQ(game->Round(), 2);
  EXPECT_EQ(game->MoveNumber(), 4);
  EXPECT_EQ(game->CurrentPlayer(), 1);
}

TEST(GameTest, PlayersWithoutRacksDrawNothing) {
  const auto dictionary = MakeTestDictionary(SmallWordList());
  GameRules rules;
  rules.rackType = RackType::Pool;
  auto game = MakeGame(*dictionary, rules);
  game->Start();
  EXPECT_EQ(SavedText(*game), "0 I\n0 I\n");
  EXPECT_EQ(game->GetPool().Total(), 100);
}

// Computer turns without a word (fudge 1 finds none; rack type 2 never
// exchanges) count as passes; the pool's size decides how many end it.
TEST(GameTest, GameOverRule) {
  const auto dictionary = MakeTestDictionary(kWords);
  struct {
    int poolTiles;
    int overAtPass;
  } const cases[] = {{100, 9}, {10, 9}, {9, 5}, {0, 3}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.poolTiles);
    GameRules rules;
    rules.rackType = RackType::Unlimited;
    rules.counts = {};
    rules.counts[LetterIndex('E')] = row.poolTiles;
    auto game = MakeGame(*dictionary, rules);
    game->Start();
    for (int i = 0; i < 2; ++i) {
      game->GetPlayer(i).GetStrategy().fudge = 1;
      game->GetPlayer(i).SetComputer();
    }
    for (int pass = 1; pass < row.overAtPass; ++pass)
      ASSERT_EQ(game->PlayMove(1), TurnEnd::GameGoesOn) << pass;
    EXPECT_TRUE(game->GetPlayer(0).IsComputer());
    EXPECT_EQ(game->PlayMove(1), TurnEnd::GameOver);
    EXPECT_EQ(game->Passes(), row.overAtPass);
    EXPECT_FALSE(game->GetPlayer(0).IsComputer());
    EXPECT_FALSE(game->GetPlayer(1).IsComputer());
  }
}

// A rack-type-0 player without tiles and an empty pool: over at once.
TEST(GameTest, EmptyRackAndPoolEndTheGame) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;
  rules.counts = {};
  auto game = MakeGame(*dictionary, rules);
  game->Start();
  EXPECT_EQ(game->IsOver(), 1);
}

// The turn that empties the rack ends the game without asking IsOver, so
// the players stay as they were until the application asks it.
TEST(GameTest, LastTilesEndTheGame) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;
  rules.numPlayers = 1;
  rules.counts = {};
  for (const char ch : std::string("HAT")) ++rules.counts[LetterIndex(ch)];
  auto game = MakeGame(*dictionary, rules);
  game->Start();
  game->GetPlayer(0).SetComputer();
  game->Play(5);
  EXPECT_EQ(game->MoveNumber(), 2);
  EXPECT_TRUE(game->GetPlayer(0).IsComputer());
  EXPECT_EQ(game->IsOver(), 1);
  EXPECT_FALSE(game->GetPlayer(0).IsComputer());
}

TEST(GameTest, PickTilesAsksUntilValid) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;
  rules.pickTiles = true;
  auto game = LoadedGame(*dictionary, rules, kOpening);
  game->picks = {"AB", "AB1", "QQQ", "AB_"};
  EXPECT_EQ(game->ApplyMoveCommand("AHFHAT"), "");
  EXPECT_EQ(game->pickMessages,
            (std::vector<std::string>{"", "You should draw 3 tiles", "Invalid input!",
                                      "Not enough Q's in pool"}));
  EXPECT_EQ(game->pickCounts, (std::vector<int>(4, 3))) << "each question says how many";
  EXPECT_EQ(LastSavedLine(*game), "1 AHFHAT 7 12,TAB_");
  EXPECT_EQ(game->GetPlayer(0).GetRack().Total(), 7);
}

// No answer is a cancel: the tiles are drawn at random.
TEST(GameTest, PickTilesCancelDrawsAtRandom) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;
  rules.pickTiles = true;
  auto game = LoadedGame(*dictionary, rules, kOpening);
  EXPECT_EQ(game->ApplyMoveCommand("AHFHAT"), "");
  EXPECT_EQ(game->pickMessages, (std::vector<std::string>{""}));
  const std::string line = LastSavedLine(*game);
  EXPECT_EQ(line.rfind("1 AHFHAT 7 12,T", 0), 0u);
  EXPECT_EQ(line.size(), std::string("1 AHFHAT 7 12,T").size() + 3) << line;
  EXPECT_EQ(game->GetPlayer(0).GetRack().Total(), 7);
}

// Guards against asking for ever when a hand-edited rack size is negative:
// there is nothing to draw, so the empty answer is the right one.
TEST(GameTest, PickTilesWithNegativeRackSize) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;
  rules.pickTiles = true;
  rules.rackTiles = -1;
  auto game = MakeGame(*dictionary, rules);
  game->Start();
  EXPECT_EQ(game->ApplyMoveCommand("P"), "");
  EXPECT_EQ(game->pickMessages, (std::vector<std::string>{""}));
  EXPECT_EQ(LastSavedLine(*game), "1 P,T");
}

TEST(GameTest, PickTilesNotAskedWithoutRack) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;
  rules.pickTiles = true;
  rules.rackType = RackType::Pool;
  auto game = LoadedGame(*dictionary, rules, "0 I\n0 I\n");
  EXPECT_EQ(game->ApplyMoveCommand("AHFHAT"), "");
  EXPECT_TRUE(game->pickMessages.empty());
  EXPECT_EQ(LastSavedLine(*game), "1 AHFHAT 7 12");
}

// A refused typed command is no turn; typed turns leave the pass count.
TEST(GameTest, TypedTurns) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  const GameState before = TakeState(*game);
  EXPECT_EQ(game->ApplyMoveCommand("AH"), "Invalid command!");
  EXPECT_EQ(TakeState(*game), before);

  game->GetPlayer(0).GetStrategy().fudge = 1;
  game->PlayMove(1);  // no word: an exchange
  EXPECT_EQ(game->Passes(), 1);
  EXPECT_EQ(game->ApplyMoveCommand("AHDDIE"), "");
  EXPECT_EQ(game->Passes(), 1);
  EXPECT_EQ(game->CurrentPlayer(), 0);
}

// A dictionary swapped in while a game is open is the one the game checks
// and walks; the old one may be gone at once.
TEST(GameTest, NewDictionaryReplacesTheOld) {
  auto old = MakeTestDictionary({"DIE", "LINE"});
  auto game = LoadedGame(*old, {}, kOpening);
  EXPECT_NE(game->ApplyMoveCommand("AHDHEARTS"), "");
  EXPECT_EQ(game->CurrentPlayer(), 0);

  const auto replacement = MakeTestDictionary(kWords);
  game->SetDictionary(*replacement);
  old.reset();
  game->overrideAnswer = 0;
  game->questions.clear();
  EXPECT_EQ(game->ApplyMoveCommand("AHDHEARTS"), "");
  EXPECT_TRUE(game->questions.empty());
  game->PlayMove(1);
  EXPECT_EQ(game->CurrentPlayer(), 0);
}

// Taking back HEARTS gives the position before it, first-move flag included.
TEST(GameTest, UndoOfAWord) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto opening = LoadedGame(*dictionary, {}, kOpening);
  auto game = LoadedGame(*dictionary, {}, kAfterHearts);
  game->GetPlayer(0).SetComputer();
  EXPECT_EQ(game->Undo(1), 0);
  EXPECT_EQ(TakeState(*game), TakeState(*opening));
  EXPECT_FALSE(game->GetPlayer(0).IsComputer());
  EXPECT_EQ(game->shown, (std::vector<std::pair<int, int>>{{0, 0}}));

  const GameState start = TakeState(*game);
  game->Undo(1);  // nothing left to take back
  EXPECT_EQ(TakeState(*game), start);
}

// A computer's pass without a rack leaves an empty entry; undoing it only
// passes the turn back.
TEST(GameTest, UndoOfAnEmptyEntry) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;
  rules.rackType = RackType::Pool;
  auto game = MakeGame(*dictionary, rules);
  game->Start();
  game->GetPlayer(0).GetStrategy().fudge = 1;
  const GameState start = TakeState(*game);
  game->PlayMove(1);
  EXPECT_EQ(SavedText(*game), "0 I\n0 I\n1 \n");
  game->Undo(1);
  EXPECT_EQ(TakeState(*game), start);
}

TEST(GameTest, RedoPlaysTheSameTurnsAgain) {
  const auto dictionary = MakeTestDictionary(SmallWordList());
  auto game = PlayedGame(*dictionary, {}, 5, 6);
  const GameState played = TakeState(*game);

  game->Undo(2);
  EXPECT_EQ(game->MoveNumber(), 5);
  game->Redo(2);
  EXPECT_EQ(TakeState(*game), played);

  game->Undo(1);
  game->Undo(1);
  game->Redo(1);
  game->Redo(1);
  EXPECT_EQ(TakeState(*game), played);
  game->Redo(1);  // nothing left to play again
  EXPECT_EQ(TakeState(*game), played);
}

// The same turn played again after an undo keeps the turns after it for
// Redo; a different turn drops them.
TEST(GameTest, RedoTail) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  EXPECT_EQ(game->ApplyMoveCommand("P"), "");
  EXPECT_EQ(game->ApplyMoveCommand("P"), "");
  game->Undo(2);
  EXPECT_EQ(game->ApplyMoveCommand("P"), "");  // records "P,T" again
  game->Redo(1);
  EXPECT_EQ(game->MoveNumber(), 3);

  game->Undo(2);
  EXPECT_EQ(game->ApplyMoveCommand("AHDHEARTS"), "");
  game->Redo(1);
  EXPECT_EQ(game->MoveNumber(), 2);
}

// The frame's discard question asks what Save would lose: nothing right
// after the game was kept; a turn, typed or the computer's, or an undo is
// work; a redo back to the kept turn is none.
TEST(GameTest, CanDiscardWhatWasKept) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  EXPECT_EQ(game->CanDiscard(), 0) << "never kept";
  game->MarkKept();
  EXPECT_NE(game->CanDiscard(), 0);
  ASSERT_EQ(game->ApplyMoveCommand("AHDHEARTS"), "");
  EXPECT_EQ(game->CanDiscard(), 0) << "a typed word";
  game->MarkKept();
  game->Undo(1);
  int answer = -1;
  EXPECT_EQ(game->CanDiscard(&answer), 0) << "undone";
  EXPECT_EQ(answer, 0);
  game->Redo(1);
  EXPECT_NE(game->CanDiscard(&answer), 0) << "played again";
  EXPECT_NE(answer, 0);
  game->PlayMove(1);
  EXPECT_EQ(game->CanDiscard(), 0) << "a computer turn";
}

// A record refused halfway is taken back whole: Redo and Load never leave
// half a turn behind.
TEST(GameTest, RefusedRecordChangesNothing) {
  const auto dictionary = MakeTestDictionary(kWords);
  for (const char* record : {"AHDHEARTS 63 26,TZZ", "PA,TZZ", "P,TA", "AHDHEARTS,IAB"}) {
    SCOPED_TRACE(record);
    auto game = LoadedGame(*dictionary, {}, kOpening);
    const GameState before = TakeState(*game);
    EXPECT_EQ(game->ApplyRecord(-1, record), RecordResult::Refused);
    EXPECT_EQ(TakeState(*game), before);
  }
}

// The hint list belongs to the position it was made for.
TEST(GameTest, HintListFollowsThePosition) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  game->PlayMove(1);
  ASSERT_GT(game->Turn().TheHintGroup.Count(), 1);
  game->Undo(1);
  EXPECT_EQ(game->Turn().TheHintGroup.Count(), 0);

  game->PlayMove(1);
  game->Undo(1);
  game->GetPlayer(0).GenerateMoves(1);
  ASSERT_GT(game->Turn().TheHintGroup.Count(), 0);
  game->Redo(1);
  EXPECT_EQ(game->Turn().TheHintGroup.Count(), 0);

  game->GetPlayer(1).GenerateMoves(0);
  ASSERT_GT(game->Turn().TheHintGroup.Count(), 0);
  EXPECT_EQ(LoadText(*game, kOpening), 0);
  EXPECT_EQ(game->Turn().TheHintGroup.Count(), 0);

  game->GetPlayer(0).GenerateMoves(1);
  ASSERT_GT(game->Turn().TheHintGroup.Count(), 0);
  game->Reset();
  EXPECT_EQ(game->Turn().TheHintGroup.Count(), 0);
}

// Next takes the computer's word back and plays the next candidate of the
// same list; the record holds only that turn.
TEST(GameTest, NextAlternative) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  game->PlayMove(1);
  const std::string first = LastSavedLine(*game);
  const int count = game->Turn().TheHintGroup.Count();
  ASSERT_GT(count, 2);

  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    const Move expected =
        game->Turn().TheHintGroup.Entry((game->Turn().TheHintGroup.Cursor() + count - 1) % count);
    EXPECT_EQ(game->NextAlternative(), TurnEnd::GameGoesOn);
    EXPECT_EQ(game->Turn().TheHintGroup.Count(), count);
    EXPECT_EQ(game->MoveNumber(), 2);
    EXPECT_EQ(game->CurrentPlayer(), 1);
    const std::string line = LastSavedLine(*game);
    const std::string word = std::string(expected.dir == Direction::Across ? "A" : "D") +
                             static_cast<char>(expected.row + 64) +
                             static_cast<char>(expected.col + 64) + expected.word + " ";
    EXPECT_EQ(line.rfind("1 " + word, 0), 0u) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 1) << line;
    EXPECT_EQ(game->GetPlayer(0).Score(), expected.score);
    EXPECT_EQ(CountTiles(*game), DefaultLetterCounts);
  }
}

// The word a move is played as: direction, square, letters.
std::string PlayedWord(const std::string& line) {
  const std::size_t start = line.find(' ') + 1;
  return line.substr(start, line.find(' ', start) - start);
}

std::string WordOf(const Move& move) {
  return std::string(move.dir == Direction::Across ? "A" : "D") + static_cast<char>(move.row + 64) +
         static_cast<char>(move.col + 64) + move.word;
}

// A game built beside another and failing to load emptied the other's hint
// list, so that its Next played the best word again instead of the next.
TEST(GameTest, AnotherGameLeavesTheHintsAlone) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  game->PlayMove(1);
  const HintGroup hints = game->Turn().TheHintGroup;
  const int count = hints.Count();
  ASSERT_GT(count, 2);

  auto other = MakeGame(*dictionary, {});
  EXPECT_EQ(LoadText(*other, "0 IAEHRST_\n0 IDEILNOR\n7 AHHHEARTS\n"), -1);
  other->GetPlayer(0).GenerateMoves(1);

  const HintGroup& kept = game->Turn().TheHintGroup;
  ASSERT_EQ(kept.Count(), count);
  EXPECT_EQ(kept.Cursor(), hints.Cursor());
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(kept.Entry(i).Word(), hints.Entry(i).Word()) << i;
    EXPECT_EQ(kept.Entry(i).Placement(), hints.Entry(i).Placement()) << i;
  }
  const Move expected = hints.Entry((hints.Cursor() + count - 1) % count);
  game->NextAlternative();
  EXPECT_EQ(PlayedWord(LastSavedLine(*game)), WordOf(expected));
}

// Next after a computer word never plays that word again: it walks down the
// list from the entry below it and comes back to it only after the last.
TEST(GameTest, NextStepsThroughTheListFromThePlayedWord) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  game->PlayMove(1);
  const std::string played = PlayedWord(LastSavedLine(*game));
  const int count = game->Turn().TheHintGroup.Count();
  ASSERT_GT(count, 2);
  // A full list keeps one entry of a word for all its squares.
  int playedIndex = -1;
  for (int i = 0; i < count; ++i) {
    const std::string entry = WordOf(game->Turn().TheHintGroup.Entry(i));
    if (entry == played || (playedIndex < 0 && entry.substr(3) == played.substr(3))) {
      playedIndex = i;
    }
  }
  ASSERT_GE(playedIndex, 0) << played;

  std::vector<std::string> expected;
  for (int step = 1; step <= count; ++step) {
    expected.push_back(
        WordOf(game->Turn().TheHintGroup.Entry((playedIndex - step + count) % count)));
  }
  std::vector<std::string> seen;
  for (int step = 0; step < count; ++step) {
    game->NextAlternative();
    seen.push_back(PlayedWord(LastSavedLine(*game)));
  }
  EXPECT_EQ(seen, expected);
  EXPECT_NE(seen.front(), played);
  EXPECT_EQ(seen.back().substr(3), played.substr(3));
}

// After a typed word there is no list: Next takes the word back and plays
// the best word of a fresh generation.
TEST(GameTest, NextAfterATypedWordPlaysTheBest) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  ASSERT_EQ(game->ApplyMoveCommand("AHGAT"), "");
  EXPECT_EQ(game->Turn().TheHintGroup.Count(), 0);
  game->NextAlternative();
  const int count = game->Turn().TheHintGroup.Count();
  ASSERT_GT(count, 0);
  const Move& top = game->Turn().TheHintGroup.Entry(count - 1);
  EXPECT_EQ(game->GetPlayer(0).Best().value, top.value);
  EXPECT_EQ(PlayedWord(LastSavedLine(*game)), WordOf(game->GetPlayer(0).Best()));
}

TEST(GameTest, Notices) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  game->PlayMove(1);
  EXPECT_EQ(game->shown, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
  game->shown.clear();
  game->Undo(1);
  EXPECT_EQ(game->shown, (std::vector<std::pair<int, int>>{{0, 0}}));
  game->shown.clear();
  game->Redo(1);
  EXPECT_EQ(game->shown, (std::vector<std::pair<int, int>>{{1, 1}}));
}

}  // namespace
