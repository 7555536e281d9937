// The saved game *.gam: exact lines, the header, atomic files, and hostile
// files, none of which may crash or leave a half-built game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <streambuf>

#include "boardgame/rules/SavedGame.h"
#include "tests/boardgame/GameFixture.h"
#include "tests/support/TestDictionary.h"

namespace {

const std::vector<std::string> kWords = {"HEARTS", "HEART", "HAT", "DIE", "TIE", "LINE",
                                         "LINER",  "ON",    "NO",  "RAT", "TEA"};

const char* const kOpening = "0 IAEHRST_\n0 IDEILNOR\n";
const char* const kTwoTurns =
    "0 IAEHRST_\n0 IDEILNOR\n1 AHDHEARTS 63 26,TEQONIA\n2 DFEDIE 3 4,TZU\n";

// The game after a refused file: as after Reset, and still playable.
void ExpectFreshGame(ScriptedGame& game, const GameRules& rules) {
  EXPECT_EQ(SavedText(game), "");
  EXPECT_EQ(game.GetPool().Counts(), rules.counts);
  EXPECT_EQ(game.MoveNumber(), 1);
  EXPECT_EQ(game.IsFirstMove(), 1);
  game.Start();
  game.PlayMove(1);
  EXPECT_EQ(CountTiles(game), rules.counts);
}

TEST(GameFileTest, SaveWritesTheHistoryLines) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kTwoTurns);
  EXPECT_EQ(SavedText(*game), kTwoTurns);
  game->Undo(1);
  EXPECT_EQ(SavedText(*game), "0 IAEHRST_\n0 IDEILNOR\n1 AHDHEARTS 63 26,TEQONIA\n");
}

// Lines from other systems and blank lines read the same; the stored mask
// and score are computed afresh.
TEST(GameFileTest, LoadIsTolerantOfLayout) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = MakeGame(*dictionary, {});
  const std::string text =
      "0 IAEHRST_\r\n\r\n  0   IDEILNOR  \r\n# a note\n1 AHDHEARTS 1 1,TEQONIA\t\n2 DFEDIE,TZU";
  EXPECT_EQ(LoadText(*game, text), 0);
  EXPECT_EQ(SavedText(*game), kTwoTurns);
}

// A game saved after an undo holds no redo tail and loads into the same
// position.
TEST(GameFileTest, SaveAfterUndoLoadsTheSamePosition) {
  const auto dictionary = MakeTestDictionary(SmallWordList());
  auto game = PlayedGame(*dictionary, {}, 8, 6);
  game->Undo(2);
  const GameState position = TakeState(*game);
  auto loaded = MakeGame(*dictionary, {}, 9);
  ASSERT_EQ(LoadText(*loaded, position.saved), 0);
  EXPECT_EQ(TakeState(*loaded), position);
  loaded->Redo(1);
  EXPECT_EQ(TakeState(*loaded), position);
}

// A fixed seed gives exactly this game of two computer players.
TEST(GameFileTest, GoldenGame) {
  const auto dictionary = MakeTestDictionary(SmallWordList());
  auto game = PlayedGame(*dictionary, {}, 2024, 8);
  const TempDir dir;
  const std::string path = dir.Path("golden.gam");
  ASSERT_EQ(game->SaveFile(path, 1), "");
  EXPECT_EQ(ReadBytes(path),
            "1 2\n"
            "0 IAPJTWCE\n"
            "0 IEARENSO\n"
            "1 AHHACT 7 10,TFIA\n"
            "2 DFJRATES 27 9,TLYNL\n"
            "3 AJJSAFE 14 7,TURO\n"
            "4 DJKANNOY 30 16,TNUBE\n"
            "5 AILOR 3 11,THI\n"
            "6 DNJBE 3 23,TEI\n"
            "7 AMKOH 2 5,T_\n"
            "8 DCKLINE 15 10,TGOIE\n");
}

TEST(GameFileTest, SaveFileReplacesTheFileWhole) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kTwoTurns);
  const TempDir dir;
  const std::string path = dir.Path("game.gam");
  WriteBytes(path, "an older file");
  ASSERT_EQ(game->SaveFile(path, 3), "");
  EXPECT_EQ(ReadBytes(path), std::string("3 2\n") + kTwoTurns);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left

  auto loaded = MakeGame(*dictionary, {});
  EXPECT_EQ(loaded->LoadFile(path), 0);
  EXPECT_EQ(TakeState(*loaded), TakeState(*game));

  EXPECT_NE(game->SaveFile(dir.Path("missing/game.gam"), 1), "");
  EXPECT_FALSE(std::filesystem::exists(dir.Path("missing")));

  // A header for another player count is refused; the game stays.
  GameRules threeRules;
  threeRules.numPlayers = 3;
  auto threePlayers = MakeGame(*dictionary, threeRules);
  threePlayers->Start();
  const std::string before = SavedText(*threePlayers);
  EXPECT_EQ(threePlayers->LoadFile(path), -1);
  EXPECT_EQ(SavedText(*threePlayers), before);
  EXPECT_EQ(loaded->LoadFile(dir.Path("none.gam")), -1);
}

// A stream that takes limit characters and then fails.
class FullDisk : public std::streambuf {
 public:
  explicit FullDisk(std::size_t limit) : limit_(limit) {}

 protected:
  int_type overflow(int_type ch) override {
    if (written_ >= limit_) return traits_type::eof();
    ++written_;
    return traits_type::not_eof(ch);
  }

 private:
  std::size_t limit_;
  std::size_t written_ = 0;
};

TEST(GameFileTest, SaveFailureShowsInTheStream) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kTwoTurns);
  FullDisk disk(20);
  std::ostream out(&disk);
  game->Save(out);
  EXPECT_TRUE(out.fail());
}

TEST(GameFileTest, Header) {
  struct {
    const char* line;
    bool valid;
    int gameNumber;
    int players;
  } const cases[] = {
      {"1 2\n", true, 1, 2},
      {"3 4\r\n0 I\n", true, 3, 4},
      {"-1 1\n", true, -1, 1},
      {"  7   2  \n", true, 7, 2},
      {"1\n", false, 0, 0},
      {"1 5\n", false, 0, 0},
      {"1 0\n", false, 0, 0},
      {"x 2\n", false, 0, 0},
      {"1 x\n", false, 0, 0},
      {"99999999999 2\n", false, 0, 0},
      {"", false, 0, 0},
      {"1 2                                                                             x\n", false,
       0, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.line);
    std::istringstream in(row.line);
    int gameNumber = 0;
    int players = 0;
    EXPECT_EQ(ReadSavedGameHeader(in, gameNumber, players), row.valid);
    if (row.valid) {
      EXPECT_EQ(gameNumber, row.gameNumber);
      EXPECT_EQ(players, row.players);
    }
  }
  std::ostringstream out;
  WriteSavedGameHeader(out, 2, 3);
  EXPECT_EQ(out.str(), "2 3\n");
}

// Files that are refused as a whole: the load fails with -1 and leaves the
// game as after Reset. None may crash (the sanitizer build checks).
TEST(GameFileTest, HostileFiles) {
  const auto dictionary = MakeTestDictionary(kWords);
  const std::string opening = kOpening;
  const std::string longWord(30, 'A');
  struct {
    const char* what;
    std::string text;
  } const cases[] = {
      {"empty file", ""},
      {"only one player's draw", "0 IAEHRST_\n"},
      {"a turn before the draws", "1 AHDHEARTS\n" + opening},
      {"a third draw", opening + "0 IAB\n"},
      {"turn 5 where turn 1 is due", opening + "5 P,T\n"},
      {"turn 0 after the draws", opening + "0 P,T\n"},
      {"a negative turn", opening + "-1 P,T\n"},
      {"a turn number too large for int", opening + "99999999999999999999 P,T\n"},
      {"a draw line that is no draw", "0 AHDHEARTS\n0 IDEILNOR\n"},
      {"a turn that is a draw", opening + "1 IAB\n"},
      {"two items in a draw", "0 IAEHRST_,AHDHEARTS\n0 IDEILNOR\n"},
      {"a draw inside a turn", opening + "1 P,IAB\n"},
      {"a digit among the drawn tiles", "0 IAEHRS1\n0 IDEILNOR\n"},
      {"lower case among the drawn tiles", "0 Iaehrst\n0 IDEILNOR\n"},
      {"more tiles than the rack holds", "0 IAAAAAAAA\n0 IDEILNOR\n"},
      {"tiles the pool does not hold", "0 IQQ\n0 IDEILNOR\n"},
      {"a draw onto a full rack", opening + "1 P,TA\n"},
      {"a bad character in a draw", opening + "1 P,T#\n"},
      {"a NUL in a draw", opening + std::string("1 P,T\0A\n", 8)},
      {"an exchange of a tile not on the rack", opening + "1 PZ,T\n"},
      {"an exchange of a digit", opening + "1 P9,T\n"},
      {"a word past the last column", opening + "1 AHKHEARTS,TEQONIA\n"},
      {"a row past the board", opening + "1 AZAHEART\n"},
      {"a word of 30 letters", opening + "1 AHA" + longWord + "\n"},
      {"a word item without a word", opening + "1 AH\n"},
      {"letters the player does not have", opening + "1 AHDLINER\n"},
      {"an accepted word, then a refused draw", opening + "1 AHDHEARTS 63 26,TZZ\n"},
      {"a line of 300 characters", opening + "1 P" + std::string(298, ' ') + "\n"},
      {"a line of a million characters", opening + "1 P" + std::string(1'000'000, 'A') + "\n"},
      {"binary garbage", std::string("\xff\xfe\x00\x01\x80\n0\x80\n", 9)},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    GameRules rules;
    auto game = MakeGame(*dictionary, rules);
    EXPECT_EQ(LoadText(*game, row.text), -1);
    ExpectFreshGame(*game, rules);
  }
}

// Randomly damaged copies of a real game: each loads or is refused, and a
// game that loads keeps its tiles and saves what it loaded.
TEST(GameFileTest, DamagedFiles) {
  const auto dictionary = MakeTestDictionary(SmallWordList());
  GameRules rules;
  auto game = PlayedGame(*dictionary, rules, 31, 12);
  const std::string original = SavedText(*game);

  std::mt19937 random(7);
  const std::string noise = "0123456789 ,_[AZaz-\r\n\t";
  auto loaded = MakeGame(*dictionary, rules);
  for (int trial = 0; trial < 300; ++trial) {
    std::string text = original;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int edit = 0; edit < edits && !text.empty(); ++edit) {
      const std::size_t at = random() % text.size();
      switch (random() % 4) {
        case 0:
          text[at] = noise[random() % noise.size()];
          break;
        case 1:
          text.erase(at, 1 + random() % 8);
          break;
        case 2:
          text.insert(at, text.substr(random() % text.size(), 1 + random() % 20));
          break;
        default:
          text.resize(at);
      }
    }
    SCOPED_TRACE(text);
    const int result = LoadText(*loaded, text);
    ASSERT_TRUE(result == 0 || result == -1);
    EXPECT_EQ(CountTiles(*loaded), rules.counts);
    if (result == 0) {
      const GameState state = TakeState(*loaded);
      EXPECT_EQ(LoadText(*loaded, state.saved), 0);
      EXPECT_EQ(TakeState(*loaded), state);
    } else {
      EXPECT_EQ(SavedText(*loaded), "");
    }
  }
}

}  // namespace
