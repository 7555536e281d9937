/*
 * Tests VLSettings reading and writing the rule sets, boards, pools, strategies, misc values and
 * names kept in "winvl.ini", and tests VLEditBoard loading and saving layouts through it. Each
 * test writes the ini text it needs into a fresh temporary directory. settings_ is built before
 * that file exists, so every read goes to the file at the time of the call. The cases cover
 * defaults when the file is missing, clamping of hand-edited values, trimming and padding of
 * layout rows, where name lists stop, and writers and readers agreeing. Writers return an empty
 * string on success and a message when the file cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "boardgame/app/VLEditBoard.h"
#include "boardgame/app/VLSettings.h"
#include "boardgame/rules/DefaultRules.h"
#include "tests/support/TestDictionary.h"

namespace {

// Each test works on its own "winvl.ini", written from text.
class VLSettingsTest : public ::testing::Test {
 protected:
  // Overwrites the file on each call, so in a case loop each ini replaces the previous one; the
  // returned copy reads the same path.
  VLSettings WithIni(const std::string& text) {
    WriteBytes(dir_.Path(kVLIniFile), text);
    return settings_;
  }

  TempDir dir_;
  // Declared after dir_ so the directory exists when this member is initialised, since members
  // initialise in declaration order.
  VLSettings settings_{IniFile(dir_.Path(kVLIniFile))};
};

// count copies of one row, used to build an expected layout before a few rows are overwritten.
std::vector<std::string> Rows(int count, const std::string& row) {
  return std::vector<std::string>(count, row);
}

}  // namespace

// A missing file gives the standard game.
TEST_F(VLSettingsTest, WithoutAFileEveryValueIsItsDefault) {
  // Rule set 1 with 2 players; the player count comes back as given, and everything else takes its
  // default.
  const GameRules rules = settings_.ReadGameRules(1, 2);
  EXPECT_EQ(rules.numPlayers, 2);
  EXPECT_EQ(rules.rows, 15);
  EXPECT_EQ(rules.cols, 15);
  EXPECT_EQ(rules.firstRow, 8);
  EXPECT_EQ(rules.firstCol, 8);
  EXPECT_EQ(rules.firstDirection, FirstDirection::Across);
  EXPECT_EQ(rules.rackTiles, 7);
  EXPECT_EQ(rules.bonus, 50);
  EXPECT_EQ(rules.bonusTiles, 7);
  EXPECT_EQ(rules.freeForm, FreeFormRule::TouchTiles);
  EXPECT_EQ(rules.hotSquares, HotSquaresRule::NewTilesOnly);
  EXPECT_EQ(rules.rackType, RackType::Own);
  EXPECT_FALSE(rules.pickTiles);
  EXPECT_EQ(rules.layout, DefaultLayoutRows);
  // The eighth built-in row, the one holding the first move's square.
  EXPECT_EQ(rules.layout[7], "CaabaaaBaaabaaC");
  EXPECT_EQ(rules.counts, DefaultLetterCounts);
  EXPECT_EQ(rules.scores, DefaultLetterScores);

  const MiscSettings misc = settings_.ReadMisc();
  EXPECT_EQ(misc.numPlayers, 2);
  EXPECT_TRUE(misc.hideRacks);
  EXPECT_TRUE(misc.showRacks);
  EXPECT_FALSE(misc.showOwners);
  EXPECT_EQ(misc.dictionary, "vlmed.dic");

  const Strategy strategy = settings_.ReadStrategy(2);
  EXPECT_TRUE(strategy.adaptive);
  EXPECT_FALSE(strategy.penaliseSquares);
  EXPECT_FALSE(strategy.useLetterWeights);
  EXPECT_EQ(strategy.blankThreshold, 20);
  EXPECT_EQ(strategy.maxLength, 21);
  EXPECT_EQ(strategy.minScore, 0);
  // With no weights section, a value-initialised table comes back.
  EXPECT_EQ(settings_.ReadLetterWeights(1), LetterTable{});
  // The second argument is the name used when the section gives none.
  EXPECT_EQ(settings_.ReadRuleSet(1, "Unititled").name, "Unititled");
}

// The rule set names its board and pool; each section is read from there.
TEST_F(VLSettingsTest, ARuleSetReadsItsBoardAndPool) {
  // [Game2] points at [Board3] and [Pool2], so sizes and rows come from the one and counts and
  // scores from the other; keys left out keep the built-in values.
  const VLSettings settings = WithIni(
      "[Game2]\nFreeForm=2\nHotSquares=1\nBoard=3\nPool=2\nRackType=1\nRackTiles=9\n"
      "Bonus=35\nBonusTiles=6\nPickTiles=1\n"
      "[Board3]\nName=Small\nRows=9\nCols=11\nFirstRow=5\nFirstCol=6\nFirstDir=2\n"
      "Row_1=CaaaaaaaaaC\n"
      "[Pool2]\nNumberA=3\nScoreA=2\nNumber_=0\nScoreZ=9\n");
  const GameRules rules = settings.ReadGameRules(2, 3);
  EXPECT_EQ(rules.numPlayers, 3);
  EXPECT_EQ(rules.freeForm, FreeFormRule::Anywhere);
  EXPECT_EQ(rules.hotSquares, HotSquaresRule::MainWord);
  EXPECT_EQ(rules.rackType, RackType::Pool);
  EXPECT_EQ(rules.rackTiles, 9);
  EXPECT_EQ(rules.bonus, 35);
  EXPECT_EQ(rules.bonusTiles, 6);
  EXPECT_TRUE(rules.pickTiles);
  EXPECT_EQ(rules.rows, 9);
  EXPECT_EQ(rules.cols, 11);
  EXPECT_EQ(rules.firstRow, 5);
  EXPECT_EQ(rules.firstCol, 6);
  // FirstDir=2 maps to Either; a larger value is clamped to 2 in the clamping test.
  EXPECT_EQ(rules.firstDirection, FirstDirection::Either);
  ASSERT_EQ(rules.layout.size(), 9u);
  EXPECT_EQ(rules.layout[0], "CaaaaaaaaaC");
  // [Board3] has no Row_2, so the built-in second row is used, cut from 15 to 11 columns.
  EXPECT_EQ(rules.layout[1], "aBaaacaaaca");  // the built-in row cut to 11
  EXPECT_EQ(rules.counts[0], 3);
  // The "Number_" key sets the blank count.
  EXPECT_EQ(rules.counts[kBlankIndex], 0);
  EXPECT_EQ(rules.counts[4], 12);  // E keeps its built-in count
  EXPECT_EQ(rules.scores[0], 2);
  EXPECT_EQ(rules.scores[25], 9);
  // Index 16 is Q (WeightQ lands there below); its score is not in [Pool2], so the built-in 10
  // stays.
  EXPECT_EQ(rules.scores[16], 10);
}

// Hand-edited values never size an array or index a list beyond its end.
TEST_F(VLSettingsTest, ValuesAreClampedAndNumbersReadAsTheOldReaderDid) {
  using Reader = std::function<int(const VLSettings&)>;
  // Each reader pulls one int from a fresh read, so the table below can pair any ini text with the
  // field it changes.
  const Reader rows = [](const VLSettings& s) { return s.ReadGameRules(1, 2).rows; };
  const Reader cols = [](const VLSettings& s) { return s.ReadGameRules(1, 2).cols; };
  const Reader firstRow = [](const VLSettings& s) { return s.ReadGameRules(1, 2).firstRow; };
  const Reader firstCol = [](const VLSettings& s) { return s.ReadGameRules(1, 2).firstCol; };
  const Reader rackTiles = [](const VLSettings& s) { return s.ReadGameRules(1, 2).rackTiles; };
  const Reader bonus = [](const VLSettings& s) { return s.ReadGameRules(1, 2).bonus; };
  const Reader freeForm = [](const VLSettings& s) {
    return static_cast<int>(s.ReadGameRules(1, 2).freeForm);
  };
  const Reader firstDir = [](const VLSettings& s) {
    return static_cast<int>(s.ReadBoard(1, "").firstDirection);
  };
  const Reader countA = [](const VLSettings& s) { return s.ReadGameRules(1, 2).counts[0]; };
  const Reader players = [](const VLSettings& s) { return s.ReadMisc().numPlayers; };
  const Reader hideRacks = [](const VLSettings& s) { return s.ReadMisc().hideRacks ? 1 : 0; };
  const Reader boardNumber = [](const VLSettings& s) { return s.ReadRuleSet(1, "").board; };
  // The cases pin these ranges: rows and columns 7 to 21, first row and column from 1 up to the
  // board size, rack tiles 1 to 27, FreeForm 0 to 2, players 1 to 4, board numbers and letter
  // counts not below 0, and numbers too big for an int capped at kValueLimit.
  const struct {
    const char* ini;
    // Held by reference to the named lambdas above, which outlive the array.
    const Reader& read;
    int expected;
  } cases[] = {
      {"[Board1]\nRows=30\n", rows, 21},
      {"[Board1]\nRows=3\n", rows, 7},
      {"[Board1]\nCols=-4\n", cols, 7},
      {"[Board1]\nCols=12abc\n", cols, 12},              // the leading number counts
      {"[Board1]\nRows=9\nFirstRow=12\n", firstRow, 9},  // kept on the board
      {"[Board1]\nFirstCol=0\n", firstCol, 1},
      {"[Board1]\nFirstDir=5\n", firstDir, 2},
      {"[Game1]\nRackTiles=0\n", rackTiles, 1},
      {"[Game1]\nRackTiles=40\n", rackTiles, 27},
      {"[Game1]\nBonus=abc\n", bonus, 0},  // text without a number reads 0
      {"[Game1]\nBonus=\n", bonus, 50},    // an empty value keeps the default
      {"[Game1]\nBonus=99999999999\n", bonus, kValueLimit},
      {"[Game1]\nFreeForm=7\n", freeForm, 2},
      {"[Game1]\nFreeForm=-1\n", freeForm, 0},
      {"[Game1]\nBoard=-2\n", boardNumber, 0},
      {"[Pool1]\nNumberA=-3\n", countA, 0},
      {"[Misc]\nNumPlayers=0\n", players, 1},
      {"[Misc]\nNumPlayers=5\n", players, 4},
      {"[Misc]\nHideRacks=3\n", hideRacks, 1},  // a flag is set when not 0
      {"[Misc]\nHideRacks=-1\n", hideRacks, 1},
      {"[Misc]\nHideRacks=0\n", hideRacks, 0},
  };
  // WithIni rewrites the file for each case before the read; the trace labels a failure with its
  // ini text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    EXPECT_EQ(c.read(WithIni(c.ini)), c.expected);
  }
}

// Rows are trimmed, cut and padded; the built-in rows fill in where the
// file has none, plain squares past them.
TEST_F(VLSettingsTest, LayoutRowsAreTrimmedCutAndPadded) {
  // A 17 x 17 board is bigger than the built-in 15 x 15, so built-in rows are padded with two 'a'
  // and the last two rows have no built-in row at all.
  const VLSettings settings = WithIni(
      "[Board1]\nRows=17\nCols=17\nRow_3=  aaCaa  \nRow_4=CCCCCCCCCCCCCCCCCCCCCCCC\nRow_5=\n");
  const GameRules rules = settings.ReadGameRules(1, 2);
  ASSERT_EQ(rules.layout.size(), 17u);
  EXPECT_EQ(rules.layout[0], DefaultLayoutRows[0] + "aa");
  // "  aaCaa  " trims to 5 characters, then 12 'a' pad it to 17.
  EXPECT_EQ(rules.layout[2], "aaCaa" + std::string(12, 'a'));
  // Row_4 has 24 'C' and is cut to the 17 columns.
  EXPECT_EQ(rules.layout[3], std::string(17, 'C'));
  EXPECT_EQ(rules.layout[4], DefaultLayoutRows[4] + "aa");  // an empty value keeps the default
  EXPECT_EQ(rules.layout[15], std::string(17, 'a'));
  EXPECT_EQ(rules.layout[16], std::string(17, 'a'));

  // Index 2 reads Row_3, padded to 15; index 9 has no row in the file, so the Plain start gives
  // all 'a'.
  EXPECT_EQ(settings.ReadLayoutRow(1, 2, 15, LayoutStart::Plain), "aaCaa" + std::string(10, 'a'));
  EXPECT_EQ(settings.ReadLayoutRow(1, 9, 7, LayoutStart::Plain), "aaaaaaa");
  // [Board2] does not exist, so the Standard start gives the built-in first row cut to 7.
  EXPECT_EQ(settings.ReadLayoutRow(2, 0, 7, LayoutStart::Standard), "Caabaaa");
  // The copy writes to the same file the original then reads, and tabs are trimmed like spaces.
  VLSettings writer = settings;
  ASSERT_EQ(writer.Ini().WriteText("Board2", "Row_1", "\t aaCaa \t"), "");
  EXPECT_EQ(settings.ReadLayoutRow(2, 0, 7, LayoutStart::Plain), "aaCaaaa");
}

TEST_F(VLSettingsTest, NameListsStopOnlyAtASectionWithoutAName) {
  // [Game2]'s empty name is listed as the default name and does not stop the list; the missing
  // [Game4] stops it, so "Unreached" is never read.
  const VLSettings settings = WithIni(
      "[Game1]\nName=Standard\n[Game2]\nName=\n[Game3]\nName=Short\n[Game5]\nName=Unreached\n"
      "[Pool1]\nNumberA=3\n");
  EXPECT_EQ(settings.ReadNames(VLKeys::kGame, "Unititled"),
            (std::vector<std::string>{"Standard", "Unititled", "Short"}));
  // [Pool1] has no Name key, so the pool list stops at once; no Board section exists at all.
  EXPECT_TRUE(settings.ReadNames(VLKeys::kPool, "Untitled").empty());
  EXPECT_TRUE(settings.ReadNames(VLKeys::kBoard, "Untitled").empty());
}

// Guards against the first layout or pool the user creates taking section
// 1, which every rule set uses by default: while section 1 has no name the
// built-in one is listed as "Standard" and the list goes on from 2, so
// "Create New" (the entry after the list) is never section 1.
TEST_F(VLSettingsTest, ChoosableListsNameTheBuiltInLayoutAndPool) {
  using Names = std::vector<std::string>;
  // Cases: an empty file; named sections from 2 with section 1 left to the built-in; section 1
  // named, with an empty name shown as "Untitled" and a missing [Pool2] stopping before [Pool3];
  // and section 1 present but unnamed.
  const struct {
    const char* ini;
    Names boards;
    Names pools;
  } cases[] = {
      {"", {"Standard"}, {"Standard"}},
      {"[Board2]\nName=Mini\n[Board3]\nName=Big\n[Pool2]\nName=Short\n",
       {"Standard", "Mini", "Big"},
       {"Standard", "Short"}},
      {"[Board1]\nName=Mini\n[Board2]\nName=\n[Pool1]\nName=Short\n[Pool3]\nName=Gap\n",
       {"Mini", "Untitled"},
       {"Short"}},
      {"[Board1]\nRows=9\n[Pool1]\nNumberA=3\n", {"Standard"}, {"Standard"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    const VLSettings settings = WithIni(c.ini);
    EXPECT_EQ(settings.ReadChoosableNames(VLKeys::kBoard), c.boards);
    EXPECT_EQ(settings.ReadChoosableNames(VLKeys::kPool), c.pools);
    // Entry 1 matches the list's first entry, and an entry past the list reads as "Untitled".
    EXPECT_EQ(settings.ReadChoosableName(VLKeys::kBoard, 1), c.boards[0]);
    EXPECT_EQ(settings.ReadChoosableName(VLKeys::kBoard, 4), "Untitled");
  }
}

// Guards against the editor opening a layout on plain squares where its
// section has no rows: saving it unchanged then changed every game of it.
// Opened as games read it, an unedited save keeps the game's layout.
TEST_F(VLSettingsTest, AnUneditedLayoutSavesTheLayoutItsGamesHad) {
  // A missing file, a section with sizes and no rows, and a section with some rows including an
  // empty one.
  for (const char* ini : {"", "[Board1]\nName=Eleven\nRows=11\nCols=9\n",
                          "[Board1]\nRows=17\nCols=17\nRow_3=aaCaa\nRow_5=\n"}) {
    SCOPED_TRACE(ini);
    VLSettings settings = WithIni(ini);
    const std::vector<std::string> before = settings.ReadGameRules(1, 2).layout;
    // The Standard start fills the rows the section lacks from the built-in layout, so the
    // top-left square is 'C' each time.
    const VLEditBoard board(settings, 1, settings.ReadBoard(1, ""), LayoutStart::Standard);
    EXPECT_EQ(board.GetSquare(0, 0), 'C');
    // Save writes every row, and rereading for a game must give back exactly the layout read
    // before.
    ASSERT_EQ(board.Save(settings), "");
    EXPECT_EQ(settings.ReadGameRules(1, 2).layout, before);
  }
}

// Names are kept to 63 bytes, whole characters only.
TEST_F(VLSettingsTest, NamesAreCutAt63Bytes) {
  const std::string longName(80, 'x');
  // The two-byte character fills bytes 63 and 64; a 63-byte cut would split it, so it drops whole
  // and 62 'y' remain.
  const std::string accented = std::string(62, 'y') + "\xC3\xA9z";  // 'e' acute over 62/63
  const VLSettings settings =
      WithIni("[Game1]\nName=" + longName + "\n[Board1]\nName=" + accented + "\n");
  EXPECT_EQ(settings.ReadName("Game1", ""), std::string(63, 'x'));
  EXPECT_EQ(settings.ReadBoard(1, "").name, std::string(62, 'y'));
  // The name list applies the same 63-byte cap.
  EXPECT_EQ(settings.ReadNames(VLKeys::kGame, "")[0].size(), 63u);

  VLSettings writer = settings;
  // Writing applies the cap too, so an 80-character name is stored as 63.
  ASSERT_EQ(writer.WriteName("Pool1", longName), "");
  EXPECT_EQ(writer.Ini().ReadText("Pool1", "Name", ""), std::string(63, 'x'));
}

TEST_F(VLSettingsTest, StrategiesAndTheirLetterWeights) {
  const VLSettings settings = WithIni(
      "[Strategy3]\nAdaptive=0\nPenaliseSquares=1\nUseLetterWeights=1\nLengthWeight=2\n"
      "MinScore=5\nMaxScore=60\nBlankThreshold=30\nMinLength=3\nMaxLength=8\nMaxKestrix=2\n"
      "Fudge=4\nAnchorSkip=10\nWeightQ=-7\nWeight_=9\n"
      "[Game2]\nStrategy0=3\nStrategy1=9\n");
  const Strategy strategy = settings.ReadStrategy(3);
  EXPECT_FALSE(strategy.adaptive);
  EXPECT_TRUE(strategy.penaliseSquares);
  EXPECT_TRUE(strategy.useLetterWeights);
  EXPECT_EQ(strategy.lengthWeight, 2);
  EXPECT_EQ(strategy.minScore, 5);
  EXPECT_EQ(strategy.maxScore, 60);
  EXPECT_EQ(strategy.blankThreshold, 30);
  EXPECT_EQ(strategy.minLength, 3);
  EXPECT_EQ(strategy.maxLength, 8);
  EXPECT_EQ(strategy.maxKestrix, 2);
  EXPECT_EQ(strategy.fudge, 4);
  EXPECT_EQ(strategy.anchorSkip, 10);
  const LetterTable weights = settings.ReadLetterWeights(3);
  EXPECT_EQ(weights[16], -7);
  EXPECT_EQ(weights[kBlankIndex], 9);
  // A letter without a Weight key reads 0.
  EXPECT_EQ(weights[0], 0);

  // The weights of the player to move, unless the rule set names others.
  // "Strategy<i>" is keyed by the 0-based player index.
  EXPECT_EQ(settings.ReadWeightsStrategy(2, 0), 3);
  // Strategy1=9 is kept to the four strategies, so it reads 4.
  EXPECT_EQ(settings.ReadWeightsStrategy(2, 1), 4);  // kept to the four strategies
  // With no Strategy2 key, player index 2 falls back to strategy 3, one above the index; with rule
  // set 0, index 3 falls back to 4.
  EXPECT_EQ(settings.ReadWeightsStrategy(2, 2), 3);
  EXPECT_EQ(settings.ReadWeightsStrategy(0, 3), 4);
}

// What the dialogs write, the readers read back under the same keys.
TEST_F(VLSettingsTest, WritersAndReadersAgree) {
  // Every field differs from its default, so a key the reader and writer disagree on shows up as a
  // mismatch.
  RuleSet rules;
  rules.name = "Quick";
  rules.board = 2;
  rules.pool = 3;
  rules.freeForm = FreeFormRule::NearOwnTiles;
  rules.hotSquares = HotSquaresRule::EveryWord;
  rules.rackType = RackType::Unlimited;
  rules.rackTiles = 5;
  rules.bonusTiles = 5;
  rules.bonus = 20;
  rules.pickTiles = true;
  ASSERT_EQ(settings_.WriteRuleSet(4, rules), "");
  const RuleSet read = settings_.ReadRuleSet(4, "");
  EXPECT_EQ(read.name, "Quick");
  EXPECT_EQ(read.board, 2);
  EXPECT_EQ(read.pool, 3);
  EXPECT_EQ(read.freeForm, FreeFormRule::NearOwnTiles);
  EXPECT_EQ(read.hotSquares, HotSquaresRule::EveryWord);
  EXPECT_EQ(read.rackType, RackType::Unlimited);
  EXPECT_EQ(read.rackTiles, 5);
  EXPECT_EQ(read.bonusTiles, 5);
  EXPECT_EQ(read.bonus, 20);
  EXPECT_TRUE(read.pickTiles);

  MiscSettings misc;
  misc.numPlayers = 3;
  misc.hideRacks = false;
  misc.showOwners = true;
  // Backslashes in the path come back unchanged.
  misc.dictionary = "c:\\vl\\big.dic";
  ASSERT_EQ(settings_.WriteMisc(misc), "");
  const MiscSettings miscRead = settings_.ReadMisc();
  EXPECT_EQ(miscRead.numPlayers, 3);
  EXPECT_FALSE(miscRead.hideRacks);
  // showRacks is not set here and reads back true.
  EXPECT_TRUE(miscRead.showRacks);
  EXPECT_TRUE(miscRead.showOwners);
  EXPECT_EQ(miscRead.dictionary, "c:\\vl\\big.dic");

  Strategy strategy;
  strategy.adaptive = false;
  strategy.maxLength = 9;
  strategy.anchorSkip = 40;
  // Only three fields differ from the defaults; each is reread from strategy 2.
  ASSERT_EQ(settings_.WriteStrategy(2, strategy), "");
  EXPECT_FALSE(settings_.ReadStrategy(2).adaptive);
  EXPECT_EQ(settings_.ReadStrategy(2).maxLength, 9);
  EXPECT_EQ(settings_.ReadStrategy(2).anchorSkip, 40);

  LetterTable counts = DefaultLetterCounts;
  counts[kBlankIndex] = 4;
  // Keys are the prefix plus the letter, with '_' for the blank: E keeps its default 12 and the
  // blank has 4.
  ASSERT_EQ(settings_.WriteLetters("Pool3", VLKeys::Number, counts), "");
  EXPECT_EQ(settings_.Ini().ReadInt("Pool3", "Number_", -1), 4);
  EXPECT_EQ(settings_.Ini().ReadInt("Pool3", "NumberE", -1), 12);
  EXPECT_EQ(settings_.ReadLetters("Pool3", VLKeys::Number, LetterTable{}), counts);
}

TEST_F(VLSettingsTest, AFileThatCannotBeWrittenIsReported) {
  // A directory at the ini path makes every write fail; each writer and Save must return a
  // message, not an empty string.
  std::filesystem::create_directory(dir_.Path(kVLIniFile));
  EXPECT_NE(settings_.WriteMisc(MiscSettings{}), "");
  EXPECT_NE(settings_.WriteRuleSet(1, RuleSet{}), "");
  EXPECT_NE(settings_.WriteStrategy(1, Strategy{}), "");
  VLEditBoard board(settings_, 1, BoardSettings{}, LayoutStart::Plain);
  EXPECT_NE(board.Save(settings_), "");
}

// A layout started on plain squares takes the file's rows only, and saves
// every row.
TEST_F(VLSettingsTest, EditBoardLoadsAndSavesItsRows) {
  // Row_2 has four codes and is padded to 9; Row_17 lies beyond the 15 rows chosen below.
  VLSettings settings = WithIni("[Board1]\nRows=17\nRow_2=aBaC\nRow_17=CCCCCCC\n");
  BoardSettings chosen;
  chosen.name = "Mine";
  chosen.rows = 15;
  chosen.cols = 9;
  chosen.firstRow = 12;  // within 15 rows: kept
  chosen.firstCol = 12;  // beyond 9 columns: kept on the board
  chosen.firstDirection = FirstDirection::Down;
  // The Plain start fills rows the file lacks with 'a', not with built-in rows.
  VLEditBoard board(settings, 1, chosen, LayoutStart::Plain);
  int rows = 0;
  int cols = 0;
  board.GetSize(rows, cols);
  EXPECT_EQ(rows, 15);
  EXPECT_EQ(cols, 9);
  EXPECT_EQ(board.Settings().firstCol, 9);
  EXPECT_EQ(board.GetSquare(0, 0), 'a');  // not the built-in 'C'
  EXPECT_EQ(board.GetSquare(1, 3), 'C');
  EXPECT_EQ(board.GetSquare(1, 4), 'a');
  // Row 15 lies outside a 15-row board, and 'a' comes back.
  EXPECT_EQ(board.GetSquare(15, 0), 'a');  // outside
  board.SetSquare(0, 8, '@');
  board.SetSquare(-1, 0, 'D');  // outside: nothing
  // Column 9 lies outside 9 columns, so this change, like the one at row -1, is ignored.
  board.SetSquare(0, 9, 'D');
  ASSERT_EQ(board.Save(settings), "");

  const BoardSettings saved = settings.ReadBoard(1, "");
  EXPECT_EQ(saved.name, "Mine");
  EXPECT_EQ(saved.rows, 15);
  EXPECT_EQ(saved.cols, 9);
  EXPECT_EQ(saved.firstRow, 12);
  EXPECT_EQ(saved.firstCol, 9);
  EXPECT_EQ(saved.firstDirection, FirstDirection::Down);
  EXPECT_EQ(settings.Ini().ReadText("Board1", "Row_1", ""), "aaaaaaaa@");
  EXPECT_EQ(settings.Ini().ReadText("Board1", "Row_15", ""), "aaaaaaaaa");
  // Save writes rows 1 to 15 only; the old Row_17 stays in the file, but 15 rows never reach it.
  EXPECT_EQ(settings.Ini().ReadText("Board1", "Row_17", ""), "CCCCCCC");  // left, not read
  const GameRules rules = settings.ReadGameRules(1, 2);
  EXPECT_EQ(rules.layout, [] {
    std::vector<std::string> expected = Rows(15, "aaaaaaaaa");
    expected[0] = "aaaaaaaa@";
    expected[1] = "aBaCaaaaa";
    return expected;
  }());
}

// 21 x 21 is the largest size the reader keeps, so the last square must survive the save and the
// reread.
TEST_F(VLSettingsTest, AWholeSizedBoardKeepsEveryCode) {
  BoardSettings chosen;
  chosen.rows = 21;
  chosen.cols = 21;
  VLEditBoard board(settings_, 2, chosen, LayoutStart::Plain);
  board.SetSquare(20, 20, 'D');
  ASSERT_EQ(board.Save(settings_), "");
  // Rule set 1 is pointed at board 2 so that a game reads the layout saved there.
  const GameRules rules = [this] {
    RuleSet set;
    set.board = 2;
    settings_.WriteRuleSet(1, set);
    return settings_.ReadGameRules(1, 2);
  }();
  ASSERT_EQ(rules.layout.size(), 21u);
  EXPECT_EQ(rules.layout[20], std::string(20, 'a') + "D");
  // The 21st row is stored with all 21 codes.
  EXPECT_EQ(settings_.Ini().ReadText("Board2", "Row_21", "").size(), 21u);
}
