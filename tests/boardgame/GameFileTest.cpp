// The saved game *.gam: exact lines, the header, the rule lines, atomic
// files, and hostile or cut files, none of which may crash or leave a
// half-built game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <streambuf>

#include "boardgame/rules/SavedGame.h"
#include "tests/boardgame/GameFixture.h"
#include "tests/support/FifoWatchdog.h"
#include "tests/support/TestDictionary.h"

namespace {

const std::vector<std::string> kWords = {"HEARTS", "HEART", "HAT", "DIE", "TIE", "LINE",
                                         "LINER",  "ON",    "NO",  "RAT", "TEA"};

const char* const kOpening = "0 IAEHRST_\n0 IDEILNOR\n";
// The rule lines of the standard game.
const std::string kStandardRules =
    "FreeForm 0\nHotSquares 0\nRackType 0\nRackTiles 7\nBonus 50\nBonusTiles 7\nPickTiles 0\n"
    "Rows 15\nCols 15\nFirstRow 8\nFirstCol 8\nFirstDir 0\n"
    "Row_1 CaabaaaCaaabaaC\nRow_2 aBaaacaaacaaaBa\nRow_3 aaBaaababaaaBaa\nRow_4 baaBaaabaaaBaab\n"
    "Row_5 aaaaBaaaaaBaaaa\nRow_6 acaaacaaacaaaca\nRow_7 aabaaababaaabaa\n"
    "Row_8 CaabaaaBaaabaaC\nRow_9 aabaaababaaabaa\nRow_10 acaaacaaacaaaca\n"
    "Row_11 aaaaBaaaaaBaaaa\nRow_12 baaBaaabaaaBaab\nRow_13 aaBaaababaaaBaa\n"
    "Row_14 aBaaacaaacaaaBa\nRow_15 CaabaaaCaaabaaC\n"
    "Score 1 3 3 2 1 4 2 4 1 8 5 1 3 1 1 3 10 1 1 1 1 4 4 8 4 10 0\n"
    "Number 9 2 2 4 12 2 3 2 9 1 1 4 2 6 8 2 1 6 4 6 4 2 2 1 2 1 2\n";

// Rules unlike the standard game's in every value.
GameRules OtherRules() {
  GameRules rules;
  rules.rows = 9;
  rules.cols = 11;
  rules.firstRow = 5;
  rules.firstCol = 6;
  rules.firstDirection = FirstDirection::Either;
  rules.rackTiles = 5;
  rules.bonus = -3;
  rules.bonusTiles = 4;
  rules.freeForm = FreeFormRule::Anywhere;
  rules.hotSquares = HotSquaresRule::MainWord;
  rules.pickTiles = true;
  rules.rackType = RackType::Pool;
  rules.scores[4] = 10;
  rules.counts[25] = 0;
  rules.layout = {"@aaaaaaaaaZ", "abcdefghijk", "BCDEFGHIJKL", "aaaaaaaaaaa", "aaaaaCaaaaa",
                  "aaaaaaaaaaa", "aaaaaaaaaaa", "aaaaaaaaaaa", "zaaaaaaaaaz"};
  return rules;
}

std::string RuleLines(const GameRules& rules) {
  std::ostringstream out;
  WriteSavedGameRules(out, rules);
  return out.str();
}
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
// and score are computed afresh, and a word that scores otherwise than its
// record says is reported, not shown silently.
TEST(GameFileTest, LoadIsTolerantOfLayout) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = MakeGame(*dictionary, {});
  const std::string text =
      "0 IAEHRST_\r\n\r\n  0   IDEILNOR  \r\n# a note\n1 AHDHEARTS 1 1,TEQONIA\t\n2 DFEDIE,TZU\n";
  EXPECT_EQ(LoadText(*game, text), 0);
  EXPECT_EQ(SavedText(*game), kTwoTurns);
  EXPECT_EQ(game->RescoredTurns(), (std::vector<RescoredTurn>{{1, 1, 26}}));
  EXPECT_EQ(LoadText(*game, kTwoTurns), 0);
  EXPECT_TRUE(game->RescoredTurns().empty());
}

// A game saved under one letter table loaded under another (a file
// without rule lines, replayed under changed settings): each word scored
// otherwise is reported with both scores.
TEST(GameFileTest, ReplayUnderOtherScoresIsReported) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;
  rules.scores[TileIndex('E')] = 10;
  auto game = MakeGame(*dictionary, rules);
  ASSERT_EQ(LoadText(*game, kTwoTurns), 0);
  EXPECT_EQ(game->RescoredTurns(), (std::vector<RescoredTurn>{{1, 26, 44}, {2, 4, 13}}));
  EXPECT_NE(SavedText(*game), kTwoTurns);
}

// Fault guarded: a saved game depended on the settings of the day. The
// rule lines hold every rule value and read back as written; a file
// without them reads as before, its history untouched.
TEST(GameFileTest, RuleLinesReadBackAsWritten) {
  EXPECT_EQ(RuleLines(GameRules{}), kStandardRules);
  for (const GameRules& rules : {GameRules{}, OtherRules()}) {
    std::istringstream in("1 2\n" + RuleLines(rules) + kOpening);
    SavedGameStart start;
    ASSERT_EQ(ReadSavedGameStart(in, start), LoadFailure::None);
    ASSERT_TRUE(start.rules.has_value());
    GameRules expected = rules;
    expected.numPlayers = 2;
    EXPECT_EQ(*start.rules, expected);
    EXPECT_FALSE(start.passes.has_value());
    std::string rest(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(rest, kOpening);
  }
  std::istringstream old(std::string("4 3\n") + kOpening);
  SavedGameStart start;
  ASSERT_EQ(ReadSavedGameStart(old, start), LoadFailure::None);
  EXPECT_EQ(start.gameNumber, 4);
  EXPECT_EQ(start.numPlayers, 3);
  EXPECT_FALSE(start.rules.has_value());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), kOpening);

  // The game keeps its layout as the board reads it, so its file reads back.
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules odd = OtherRules();
  odd.layout = {"a b#", "", "ZZZZZZZZZZZZZZ"};
  auto game = MakeGame(*dictionary, odd);
  EXPECT_EQ(game->Rules().layout[0], "aabaaaaaaaa");
  EXPECT_EQ(game->Rules().layout[2], "ZZZZZZZZZZZ");
  EXPECT_EQ(game->Rules().layout.size(), 9U);
}

// Rule lines that are damaged make the whole file unreadable: no rule may
// silently come from the settings instead.
TEST(GameFileTest, DamagedRuleLines) {
  const std::string standard = kStandardRules;
  const auto without = [&](const std::string& line) {
    std::string text = standard;
    text.erase(text.find(line), line.size());
    return text;
  };
  const auto replaced = [&](const std::string& line, const std::string& by) {
    std::string text = standard;
    text.replace(text.find(line), line.size(), by);
    return text;
  };
  struct {
    const char* what;
    std::string rules;
  } const cases[] = {
      {"a value missing", without("Bonus 50\n")},
      {"a row missing", without("Row_15 CaabaaaCaaabaaC\n")},
      {"the letter counts missing",
       without("Number 9 2 2 4 12 2 3 2 9 1 1 4 2 6 8 2 1 6 4 6 4 2 2 1 2 1 2\n")},
      {"a value twice", standard + "Bonus 50\n"},
      {"an unknown name", standard + "Colour 3\n"},
      {"a row past the board", standard + "Row_16 aaaaaaaaaaaaaaa\n"},
      {"no value", replaced("Bonus 50", "Bonus")},
      {"a value of letters", replaced("Bonus 50", "Bonus fifty")},
      {"a number and more", replaced("Bonus 50", "Bonus 50 60")},
      {"a bonus too large", replaced("Bonus 50", "Bonus 100000")},
      {"a rule code of 3", replaced("FreeForm 0", "FreeForm 3")},
      {"a negative rule code", replaced("FirstDir 0", "FirstDir -1")},
      {"no rack", replaced("RackTiles 7", "RackTiles 0")},
      {"a board of 22 rows", replaced("Rows 15", "Rows 22")},
      {"a first square off the board", replaced("FirstCol 8", "FirstCol 16")},
      {"a row too short", replaced("Row_3 aaBaaababaaaBaa", "Row_3 aaBaaababaaaBa")},
      {"a row too long", replaced("Row_3 aaBaaababaaaBaa", "Row_3 aaBaaababaaaBaaa")},
      {"a blank inside a row", replaced("Row_3 aaBaaababaaaBaa", "Row_3 aaBaaab baaaBaa")},
      {"26 scores", replaced("Score 1 3 3 2 ", "Score 3 3 2 ")},
      {"28 scores", replaced("Score 1 3 3 2 ", "Score 1 1 3 3 2 ")},
      {"a negative count", replaced("Number 9 ", "Number -9 ")},
      {"a comma among the counts", replaced("Number 9 2 ", "Number 9,2 ")},
      {"a negative pass count", standard + "Passes -1\n"},
      {"a pass count of letters", standard + "Passes many\n"},
      {"the pass count twice", standard + "Passes 1\nPasses 2\n"},
      {"a pass count without the rules", "Passes 1\n"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    std::istringstream in("1 2\n" + row.rules + kOpening);
    SavedGameStart start;
    EXPECT_EQ(ReadSavedGameStart(in, start), LoadFailure::NotOurs);
  }
}

// Fault guarded: a game that had ended loaded as one still going, and the
// computer played on. Both ways a game ends: three passes with an empty
// pool, and a player with no tiles left.
TEST(GameFileTest, FinishedGameLoadsFinished) {
  const auto dictionary = MakeTestDictionary(kWords);
  const auto pool = [](const std::string& tiles) {
    LetterTable counts{};
    for (const char tile : tiles) ++counts[TileIndex(tile)];
    return counts;
  };
  struct {
    const char* what;
    std::string tiles;
    int rackTiles;
    std::string history;
    bool over;
  } const cases[] = {
      {"three passes, pool empty", "QQXX", 2, "0 IQQ\n0 IXX\n1 P\n2 P\n3 P\n", true},
      {"two passes, pool empty", "QQXX", 2, "0 IQQ\n0 IXX\n1 P\n2 P\n", false},
      {"two passes, a word, two passes", "HEARTSQQXX", 6,
       "0 IHEARTS\n0 IQQXX\n1 P\n2 P\n3 AHDHEART\n4 P\n5 P\n", false},
      {"player 1 out of tiles", "HEARTLINER", 5, "0 IHEART\n0 ILINER\n1 AHDHEART\n", true},
      {"a player out of tiles, pool not empty", "HEARTLINERS", 5,
       "0 IHEART\n0 ILINER\n1 AHDHEART,TS\n", false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    GameRules rules;
    rules.counts = pool(row.tiles);
    rules.rackTiles = row.rackTiles;
    auto game = MakeGame(*dictionary, rules);
    game->GetPlayer(1).SetComputer();
    ASSERT_EQ(LoadText(*game, row.history), 0);
    EXPECT_EQ(game->IsOver(), row.over ? 1 : 0);
    EXPECT_EQ(game->GetPlayer(1).IsComputer(), !row.over);
  }
}

// Fault guarded: replay counted every turn without a word towards the end
// of the game, also typed passes, which do not count: a running game of
// people loaded as over and could no longer be played. The file gives the
// count where the history does not; a file without it reads as before.
TEST(GameFileTest, PassCountLoadsAsSaved) {
  const auto dictionary = MakeTestDictionary(kWords);
  struct {
    const char* what;
    std::string opening;
    int computerPasses;  // first, then the typed ones
    int typedPasses;
    int passes;
    bool over;
    bool written;             // "Passes" among the rule lines
    bool overWithoutTheLine;  // as the history alone reads
  } const cases[] = {
      {"nine typed passes", kOpening, 0, 9, 0, false, true, true},
      {"a computer pass, then two typed ones, pool empty", "0 IQQ\n0 IXX\n", 1, 2, 1, false, true,
       true},
      {"three computer passes, pool empty", "0 IQQ\n0 IXX\n", 3, 0, 3, true, false, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    GameRules rules;
    if (row.opening != kOpening) {
      rules.counts = {};
      rules.counts[TileIndex('Q')] = rules.counts[TileIndex('X')] = 2;
      rules.rackTiles = 2;
    }
    auto game = LoadedGame(*dictionary, rules, row.opening);
    for (int pass = 0; pass < row.computerPasses; ++pass) game->PlayMove(1);
    for (int pass = 0; pass < row.typedPasses; ++pass) ASSERT_EQ(game->ApplyMoveCommand("P"), "");
    ASSERT_EQ(game->Passes(), row.passes);
    ASSERT_EQ(game->IsOver(), row.over ? 1 : 0);

    std::ostringstream out;
    game->WriteSavedGame(out, 1);
    const std::string saved = out.str();
    const std::string line = "Passes " + std::to_string(row.passes) + "\n";
    // Only a count that the history does not give is written.
    EXPECT_EQ(saved.find(line) != std::string::npos, row.written) << saved;
    std::istringstream in(saved);
    SavedGameStart start;
    ASSERT_EQ(ReadSavedGameStart(in, start), LoadFailure::None);
    auto loaded = MakeGame(*dictionary, rules);
    ASSERT_EQ(loaded->LoadSaved(in, start), LoadFailure::None);
    EXPECT_EQ(loaded->Passes(), row.passes);
    EXPECT_EQ(loaded->IsOver(), row.over ? 1 : 0);
    EXPECT_EQ(SavedText(*loaded), SavedText(*game));

    std::string old = saved;
    if (const std::size_t at = old.find(line); at != std::string::npos) old.erase(at, line.size());
    std::istringstream oldIn(old);
    ASSERT_EQ(ReadSavedGameStart(oldIn, start), LoadFailure::None);
    EXPECT_FALSE(start.passes.has_value());
    ASSERT_EQ(loaded->LoadSaved(oldIn, start), LoadFailure::None);
    EXPECT_EQ(loaded->IsOver(), row.overWithoutTheLine ? 1 : 0);
  }
}

// Fault guarded: Undo and Redo left the pass count as it stood, so undone
// passes still counted towards the end of the game: eight computer passes
// taken back, and the next one ended it. Turns by the computer ('c', a
// pass: it finds no word) count, typed passes ('t') do not; after any
// undo or redo the count is that of the same turns played straight, also
// in a game saved after the undos and loaded.
TEST(GameFileTest, UndoAndRedoBringBackThePassCount) {
  const auto dictionary = MakeTestDictionary(kWords);
  const std::string turns = "cctcccct";
  auto game = LoadedGame(*dictionary, {}, kOpening);
  for (int i = 0; i < 2; ++i) game->GetPlayer(i).GetStrategy().fudge = 1;
  std::vector<int> straight = {game->Passes()};
  for (const char kind : turns) {
    if (kind == 'c') {
      ASSERT_EQ(game->PlayMove(1), TurnEnd::GameGoesOn);
    } else {
      ASSERT_EQ(game->ApplyMoveCommand("P"), "");
    }
    straight.push_back(game->Passes());
  }
  ASSERT_EQ(straight, (std::vector<int>{0, 1, 2, 2, 3, 4, 5, 6, 6}));
  for (std::size_t turn = turns.size(); turn > 0; --turn) {
    game->Undo(1);
    EXPECT_EQ(game->Passes(), straight[turn - 1]) << "undo to move " << turn;
  }
  for (std::size_t turn = 1; turn <= turns.size(); ++turn) {
    game->Redo(1);
    EXPECT_EQ(game->Passes(), straight[turn]) << "redo to move " << turn + 1;
  }
  game->Undo(3);
  EXPECT_EQ(game->Passes(), 4);
  game->Redo(2);
  EXPECT_EQ(game->Passes(), 6);
  game->Undo(3);

  // Saved after the undos: the file gives the count, which its history
  // ("cctc") does not.
  std::ostringstream out;
  game->WriteSavedGame(out, 1);
  EXPECT_NE(out.str().find("\nPasses 3\n"), std::string::npos) << out.str();
  std::istringstream in(out.str());
  SavedGameStart start;
  ASSERT_EQ(ReadSavedGameStart(in, start), LoadFailure::None);
  auto loaded = MakeGame(*dictionary, {});
  ASSERT_EQ(loaded->LoadSaved(in, start), LoadFailure::None);
  EXPECT_EQ(loaded->Passes(), 3);

  // Both end at the ninth counted pass, as the straight game would.
  for (VLGame* played : {static_cast<VLGame*>(game.get()), static_cast<VLGame*>(loaded.get())}) {
    for (int i = 0; i < 2; ++i) played->GetPlayer(i).GetStrategy().fudge = 1;
    for (int pass = 4; pass < 9; ++pass) {
      ASSERT_EQ(played->PlayMove(1), TurnEnd::GameGoesOn) << pass;
    }
    EXPECT_EQ(played->PlayMove(1), TurnEnd::GameOver);
    EXPECT_EQ(played->Passes(), 9);
  }

  // Every computer pass taken back: the next one is the first again.
  game->Undo(static_cast<int>(turns.size()) + 6);
  EXPECT_EQ(game->MoveNumber(), 1);
  EXPECT_EQ(game->Passes(), 0);
  EXPECT_EQ(game->PlayMove(1), TurnEnd::GameGoesOn);
  EXPECT_EQ(game->Passes(), 1);
}

// Fault guarded: a file cut inside a line loaded with wrong racks. At every
// cut point, a file cut at a line end after the draws loads as the shorter
// game; any other cut is refused as cut short (an empty file as no game
// file).
TEST(GameFileTest, CutFiles) {
  const auto dictionary = MakeTestDictionary(SmallWordList());
  auto game = PlayedGame(*dictionary, {}, 5, 6);
  std::ostringstream out;
  game->WriteSavedGame(out, 1);
  const std::string whole = out.str();
  const std::size_t history = whole.find("\n0 I") + 1;
  const std::size_t turns = whole.find("\n1 ") + 1;
  ASSERT_LT(history, turns);
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE(whole.substr(0, cut));
    std::istringstream in(whole.substr(0, cut));
    SavedGameStart start;
    auto loaded = MakeGame(*dictionary, {});
    LoadFailure failure = ReadSavedGameStart(in, start);
    if (failure == LoadFailure::None) failure = loaded->ReadHistory(in);
    const bool read = failure == LoadFailure::None;
    EXPECT_EQ(read, cut >= turns && whole[cut - 1] == '\n');
    if (read) {
      EXPECT_EQ(SavedText(*loaded), whole.substr(history, cut - history));
    } else {
      EXPECT_EQ(failure, cut == 0 ? LoadFailure::NotOurs : LoadFailure::CutShort);
    }
  }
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
  const std::string history =
      "0 IAPJTWCE\n"
      "0 IEARENSO\n"
      "1 AHHACT 7 10,TFIA\n"
      "2 DFJRATES 27 9,TLYNL\n"
      "3 AJJSAFE 14 7,TURO\n"
      "4 DJKANNOY 30 16,TNUBE\n"
      "5 AILOR 3 11,THI\n"
      "6 DNJBE 3 23,TEI\n"
      "7 AMKOH 2 5,T_\n"
      "8 DCKLINE 15 10,TGOIE\n";
  EXPECT_EQ(ReadBytes(path), "1 2\n" + kStandardRules + history);
}

TEST(GameFileTest, SaveFileReplacesTheFileWhole) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kTwoTurns);
  const TempDir dir;
  const std::string path = dir.Path("game.gam");
  WriteBytes(path, "an older file");
  ASSERT_EQ(game->SaveFile(path, 3), "");
  EXPECT_EQ(ReadBytes(path), "3 2\n" + kStandardRules + kTwoTurns);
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

  // A game of other rules refuses the file; one from before the rule lines
  // loads as before.
  auto otherRules = MakeGame(*dictionary, OtherRules());
  EXPECT_EQ(otherRules->LoadFile(path), -1);
  WriteBytes(path, std::string("3 2\n") + kTwoTurns);
  EXPECT_EQ(loaded->LoadFile(path), 0);
  EXPECT_EQ(TakeState(*loaded), TakeState(*game));
}

// A FIFO or a device named as a saved game held LoadFile for ever or read
// it as a game; refused at once, the game as it was.
TEST(GameFileTest, LoadFileRefusesAFifoOrADevice) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kTwoTurns);
  const std::string before = SavedText(*game);
  const TempDir dir;
  const FifoWatchdog fifo(dir.Path("game.gam"));
  for (const std::string& path : {fifo.Path(), std::string("/dev/zero"), dir.Path()}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(game->LoadFile(path), -1);
    EXPECT_EQ(SavedText(*game), before);
  }
  EXPECT_FALSE(fifo.Fired());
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
      {"1 2", false, 0, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.line);
    std::istringstream in(row.line);
    int gameNumber = 0;
    int players = 0;
    EXPECT_EQ(ReadSavedGameHeader(in, gameNumber, players) == LoadFailure::None, row.valid);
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
      {"the second draw cut short", "0 IAEHRST_\n0 IDEIL"},
      {"a turn cut short", opening + "1 AHDHEARTS 63 26,TEQ"},
      {"a line end of CR alone", opening + "1 AHDHEARTS 63 26,TEQONIA\r"},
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
