// Typed commands: every check in its order, every message byte for byte,
// the record of an accepted command, and no change after a refused one.

#include <gtest/gtest.h>

#include <sstream>

#include "boardgame/rules/HintGroup.h"
#include "boardgame/rules/MoveItem.h"
#include "boardgame/rules/MoveRecord.h"
#include "boardgame/rules/OverrideQuestion.h"
#include "tests/boardgame/GameFixture.h"
#include "tests/support/TestDictionary.h"

namespace {

const std::vector<std::string> kWords = {"HEARTS", "HEART", "HAT", "DIE", "TIE", "LINE",
                                         "LINER",  "ON",    "NO",  "RAT", "TEA"};

// Player 0 holds A E H R S T and a blank, player 1 D E I L N O R; first move.
const char* const kOpening = "0 IAEHRST_\n0 IDEILNOR\n";
// HEARTS across row 8 from column 4 (column 8 is the double-word centre);
// player 1 to move with D E I L N O R.
const char* const kAfterHearts = "0 IAEHRST_\n0 IDEILNOR\n1 AHDHEARTS 63 26,TEQONIA\n";

struct CommandCase {
  const char* what;
  const char* history;
  const char* command;
  int firstDir;
  int overrideAnswer;
  const char* message;   // "" when carried out
  const char* record;    // game->Turn().TheMoveRecord afterwards
  const char* question;  // the override question asked, or ""
};

const CommandCase kCommandCases[] = {
    {"too short", kOpening, "AH", 0, 0, "Invalid command!", "", ""},
    {"three characters are still too short", kOpening, "AHD", 0, 0, "Invalid command!", "", ""},
    {"row past the 15 rows", kOpening, "AZAHEART", 0, 0, "Invalid row", "", ""},
    {"row letter before A", kOpening, "A@AHEART", 0, 0, "Invalid row", "", ""},
    {"column past the 15 columns", kOpening, "AAZHEART", 0, 0, "Invalid column", "", ""},
    {"a word character that is no letter", kOpening, "AHDHE1RT", 0, 0, "Invalid command!", "", ""},
    {"first word across off row 8", kOpening, "AGAHEART", 0, 0, "First word must cross row 8!\n",
     "", ""},
    {"first word down with FirstDir across", kOpening, "DAHHEART", 0, 0,
     "First word must go in other direction", "", ""},
    {"first word across with FirstDir down", kOpening, "AHDHEART", 1, 0,
     "First word must go in other direction", "", ""},
    {"first word down off column 8", kOpening, "DAGHEART", 2, 0, "First word must cross col 8!\n",
     "", ""},
    {"first word with FirstDir either, along column 8 without the centre", kOpening, "DAHHEARTS", 2,
     0, "", "DAHHEARTS 63 30", ""},
    {"first word: no anchor needed", kOpening, "AHDHEARTS", 0, 0, "", "AHDHEARTS 63 26", ""},
    {"a blank plays the H and scores nothing", kOpening, "AHDhEARTS", 0, 0, "", "AHDhEARTS 63 10",
     ""},
    {"unknown word refused", kOpening, "AHDHEARTZ", 0, 0, "Word not in dictionary!", "",
     "HEARTZ is not in the dictionary!"},
    {"unknown word accepted, then the missing Z", kOpening, "AHDHEARTZ", 0, 1,
     "You don't have a [Z]!\n", "", "HEARTZ is not in the dictionary!"},
    {"unknown word accepted and played with the blank", kOpening, "AHDHEARTz", 0, 1, "",
     "AHDHEARTz 63 24", "HEARTZ is not in the dictionary!"},
    {"the second S is missing", kOpening, "AHDHEARTSS", 0, 1, "You don't have a [S]!\n", "",
     "HEARTSS is not in the dictionary!"},
    {"word past the last column", kOpening, "AHKHEARTS", 0, 0, "Word conflicts with board!", "",
     ""},
    {"no anchor after the first move", kAfterHearts, "AADLINE", 0, 0, "Word has no anchor square!",
     "", ""},
    {"only tiles of the board", kAfterHearts, "AHDHEARTS", 0, 0, "Word has no anchor square!", "",
     ""},
    {"down through the E of HEARTS", kAfterHearts, "DFEDIE", 0, 0, "", "DFEDIE 3 4", ""},
    {"letter differs from the board", kAfterHearts, "DFDDIE", 0, 0, "Word conflicts with board!",
     "", ""},
    {"lower case over a plain tile", kAfterHearts, "DFEDIe", 0, 0, "Word conflicts with board!", "",
     ""},
    {"lower case without a blank", kAfterHearts, "DFEdIE", 0, 0, "You don't have a blank!", "", ""},
    {"letter not on the rack", kAfterHearts, "DFETIE", 0, 0, "You don't have a [T]!\n", "", ""},
    {"bad cross word refused", kAfterHearts, "DGJON", 0, 0, "Bad cross word!", "",
     "Bad Kestrix at H J!"},
    {"bad cross word accepted", kAfterHearts, "DGJON", 0, 1, "", "DGJON 3 12",
     "Bad Kestrix at H J!"},
    {"a tile right after the word", kAfterHearts, "AHADIE", 0, 0, "Word can't end there!", "", ""},
    {"a tile right before the word", kAfterHearts, "AHJON", 0, 0, "Word can't start there!", "",
     ""},
    {"pass", kOpening, "P", 0, 0, "", "P", ""},
    {"exchange in lower case with a blank", kOpening, "Pa_", 0, 0, "", "PA[", ""},
    {"one A on the rack, two listed", kOpening, "PAA", 0, 0, "You don't have a A tile!", "", ""},
    {"one blank on the rack, two listed", kOpening, "P__", 0, 0, "You don't have a _ tile!", "",
     ""},
    {"no such tile", kOpening, "P1", 0, 0, "You don't have a 1 tile!", "", ""},
    {"any other first character", kOpening, "XYZ", 0, 0, "", "", ""},
    {"nothing at all", kOpening, "", 0, 0, "", "", ""},
};

TEST(MoveTextTest, CommandsGiveTheirMessagesAndRecords) {
  const auto dictionary = MakeTestDictionary(kWords);
  for (const CommandCase& row : kCommandCases) {
    SCOPED_TRACE(std::string(row.what) + ": " + row.command);
    GameRules rules;
    rules.firstDirection = static_cast<FirstDirection>(row.firstDir);
    auto game = LoadedGame(*dictionary, rules, row.history);
    game->overrideAnswer = row.overrideAnswer;
    const GameState before = TakeState(*game);
    Player& player = game->GetPlayer(-1);
    const int scoreBefore = player.Score();
    int firstMove = game->IsFirstMove();
    game->Turn().TheMoveRecord.clear();
    std::string command = row.command;

    EXPECT_EQ(player.DoCommand(*game, firstMove, command), row.message);
    EXPECT_EQ(game->Turn().TheMoveRecord, row.record);
    const std::vector<std::string> questions =
        *row.question ? std::vector<std::string>{row.question} : std::vector<std::string>{};
    EXPECT_EQ(game->questions, questions);
    if (*row.message != '\0') {
      EXPECT_EQ(TakeState(*game), before);
      EXPECT_EQ(firstMove, game->IsFirstMove());
    } else if (row.command[0] == 'A' || row.command[0] == 'D') {
      EXPECT_EQ(firstMove, 0);
      EXPECT_EQ(player.Score(), scoreBefore + player.Best().score);
    }
  }
}

// The question about a doubtful word reached the window side only as its
// text, which the board view parsed back for the square to mark: it names
// its kind, the word in upper case and the square (the word's first for an
// unknown word, the new tile's for a bad cross word), in the order asked.
TEST(MoveTextTest, OverrideQuestionsNameKindWordAndSquare) {
  using Kind = OverrideQuestion::Kind;
  const auto dictionary = MakeTestDictionary(kWords);
  const struct {
    const char* what;
    const char* history;
    const char* command;
    std::vector<OverrideQuestion> asked;
  } cases[] = {
      {"unknown word with a blank", kOpening, "AHDHEARTz", {{Kind::UnknownWord, "HEARTZ", {8, 4}}}},
      {"bad cross word down", kAfterHearts, "DGJON", {{Kind::BadCrossWord, "ON", {8, 10}}}},
      // ONE is unknown, and its N stands right after the S of HEARTS.
      {"both, in the order of the checks",
       kAfterHearts,
       "DGJONE",
       {{Kind::UnknownWord, "ONE", {7, 10}}, {Kind::BadCrossWord, "ONE", {8, 10}}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.what) + ": " + row.command);
    auto game = LoadedGame(*dictionary, GameRules{}, row.history);
    game->overrideAnswer = 1;
    int firstMove = game->IsFirstMove();
    std::string command = row.command;

    EXPECT_EQ(game->GetPlayer(-1).DoCommand(*game, firstMove, command), "");
    ASSERT_EQ(game->asked.size(), row.asked.size());
    for (std::size_t k = 0; k < row.asked.size(); ++k) {
      const OverrideQuestion& asked = game->asked[k];
      EXPECT_EQ(asked.kind, row.asked[k].kind) << k;
      EXPECT_EQ(asked.word, row.asked[k].word) << k;
      EXPECT_EQ(asked.square, row.asked[k].square)
          << k << ": row " << asked.square.row << " col " << asked.square.col;
    }
  }
}

// Items read from a record and from a command, and written back as they
// stood; a record's word stops at its first blank, a command's does not.
TEST(MoveTextTest, MoveItemsReadAndWriteTheirText) {
  const struct {
    const char* text;
    bool fromRecord;
    MoveItemKind kind;
    int row;
    int col;
    const char* word;  // or the tiles
    int mask;
    int score;
    const char* command;
    const char* record;
  } cases[] = {
      {"AHDHEARTS 63 20", true, MoveItemKind::Across, 8, 4, "HEARTS", 63, 20, "AHDHEARTS",
       "AHDHEARTS 63 20"},
      {"DUAhEART 30 7", true, MoveItemKind::Down, 21, 1, "hEART", 30, 7, "DUAhEART",
       "DUAhEART 30 7"},
      {"TEQONI_", true, MoveItemKind::Draw, 0, 0, "EQONI_", 0, 0, "TEQONI_", "TEQONI_"},
      {"IAEHRST_", true, MoveItemKind::Initial, 0, 0, "AEHRST_", 0, 0, "IAEHRST_", "IAEHRST_"},
      {"PA[", true, MoveItemKind::Exchange, 0, 0, "A[", 0, 0, "PA[", "PA["},
      {"P", true, MoveItemKind::Exchange, 0, 0, "", 0, 0, "P", "P"},
      {"PA B", true, MoveItemKind::Exchange, 0, 0, "A B", 0, 0, "PA B", "PA B"},
      {"AHD HEARTS", true, MoveItemKind::Across, 8, 4, "", 0, 0, "AHD", "AHD 0 0"},
      {"AHD HEARTS", false, MoveItemKind::Across, 8, 4, " HEARTS", 0, 0, "AHD HEARTS",
       "AHD HEARTS 0 0"},
      {"AHDHEARTS", false, MoveItemKind::Across, 8, 4, "HEARTS", 0, 0, "AHDHEARTS",
       "AHDHEARTS 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const MoveItem item =
        c.fromRecord ? MoveItem::FromRecord(c.text) : MoveItem::FromCommand(c.text);
    EXPECT_EQ(item.kind, c.kind);
    EXPECT_EQ(item.row, c.row);
    EXPECT_EQ(item.col, c.col);
    EXPECT_EQ(item.text, c.word);
    EXPECT_EQ(item.mask, c.mask);
    EXPECT_EQ(item.score, c.score);
    EXPECT_EQ(item.Command(), c.command);
    EXPECT_EQ(item.RecordText(), c.record);
  }
  EXPECT_EQ(MoveItem::Word({{5, 8}, Direction::Down}, "HEaRT", 23, 8).RecordText(),
            "DEHHEaRT 23 8");
  EXPECT_EQ(MoveItem::Tiles(MoveItemKind::Draw, "EQONI_").RecordText(), "TEQONI_");
  EXPECT_EQ(MoveItem::Tiles(MoveItemKind::Exchange, "").RecordText(), "P");
}

// The record's mask marks only the new letters: HEART down through an R
// already on the board.
TEST(MoveTextTest, MaskSkipsTilesOnTheBoard) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, "0 IRATDDGG\n0 IAEHTLLN\n1 AHHRAT 7 6,T\n");
  game->Turn().TheMoveRecord.clear();
  EXPECT_EQ(game->ApplyMoveCommand("DEHHEART"), "");
  EXPECT_EQ(game->Turn().TheMoveRecord.substr(0, game->Turn().TheMoveRecord.find(',')),
            "DEHHEART 23 8");
}

// A blank tile stands for one letter: a lower-case letter over it must be
// that letter; an upper-case one reads the letter it plays.
TEST(MoveTextTest, LetterOverBlankTileMustMatch) {
  const auto dictionary = MakeTestDictionary({"HEARTS", "DIE", "DIA"});
  const std::string history = "0 IAEHRST_\n0 IDEILNOR\n1 AHDHeARTS 63 24,TQONIAE\n";
  struct {
    const char* command;
    const char* message;
  } const cases[] = {
      {"DFEDIe", ""},
      {"DFEDIE", ""},
      {"DFEDIa", "Word conflicts with board!"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.command);
    auto game = LoadedGame(*dictionary, {}, history);
    ASSERT_TRUE(game->GetBoard().IsBlankTile(8, 5));
    EXPECT_EQ(game->ApplyMoveCommand(row.command), row.message);
  }
}

// A replayed opening may lie in the direction FirstDir forbids (older
// files hold such games); the other first-move rules still hold.
TEST(MoveTextTest, ReplayKeepsOpeningsInEitherDirection) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;  // FirstDir 0: across only
  auto game = LoadedGame(*dictionary, rules, kOpening);
  EXPECT_EQ(game->ApplyMoveCommand("DCHHEARTS"), "First word must go in other direction");

  EXPECT_EQ(LoadText(*game, std::string(kOpening) + "1 DCHHEARTS 63 16,TEQONIA\n"), 0);
  EXPECT_EQ(game->GetBoard().LetterChar(3, 8), 'H');
  EXPECT_EQ(LoadText(*game, std::string(kOpening) + "1 DCGHEARTS 63 16,TEQONIA\n"), -1);
}

// While replaying, doubtful words are accepted without a question.
TEST(MoveTextTest, ReplayAsksNothing) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kAfterHearts);
  Player& player = game->GetPlayer(-1);
  game->GetBoard().SetReplaying(1);
  int firstMove = 0;
  std::string command = "DGJON";
  EXPECT_EQ(player.DoCommand(*game, firstMove, command), "");
  command = "AIEDIL";  // DIL: no word, nor ED, AI, RL across it
  EXPECT_EQ(player.DoCommand(*game, firstMove, command), "");
  EXPECT_TRUE(game->questions.empty());
}

// Any typed command clears the hint list: it belongs to another position.
TEST(MoveTextTest, CommandClearsHints) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  game->GetPlayer(0).GenerateMoves(1);
  ASSERT_GT(game->Turn().TheHintGroup.Count(), 0);
  EXPECT_EQ(game->ApplyMoveCommand("AH"), "Invalid command!");
  EXPECT_EQ(game->Turn().TheHintGroup.Count(), 0);
}

// With an empty pool nothing can be exchanged: the command is a pass.
TEST(MoveTextTest, EmptyPoolExchangesNothing) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;
  rules.counts = {};
  for (const char ch : std::string("AEHRSTDEILNOR")) ++rules.counts[LetterIndex(ch)];
  ++rules.counts[kBlankIndex];
  auto game = LoadedGame(*dictionary, rules, kOpening);
  ASSERT_EQ(game->GetPool().Total(), 0);
  game->Turn().TheMoveRecord.clear();
  int firstMove = 1;
  std::string command = "PAB";
  EXPECT_EQ(game->GetPlayer(0).DoCommand(*game, firstMove, command), "");
  EXPECT_EQ(game->Turn().TheMoveRecord, "P");
  EXPECT_EQ(game->GetPlayer(0).GetRack().Total(), 7);
}

// Players without a rack of their own may pass but not discard.
TEST(MoveTextTest, NoDiscardWithoutRack) {
  const auto dictionary = MakeTestDictionary(kWords);
  GameRules rules;
  rules.rackType = RackType::Pool;
  auto game = LoadedGame(*dictionary, rules, "0 I\n0 I\n");
  Player& player = game->GetPlayer(0);
  int firstMove = 1;
  game->Turn().TheMoveRecord.clear();
  std::string command = "PA";
  EXPECT_EQ(player.DoCommand(*game, firstMove, command), "Can't discard if not playing from rack!");
  EXPECT_EQ(game->Turn().TheMoveRecord, "");
  command = "P";
  EXPECT_EQ(player.DoCommand(*game, firstMove, command), "");
  EXPECT_EQ(game->Turn().TheMoveRecord, "P");
}

// Words fill a whole 21-square line: a 21-letter word records all 21 bits
// and is taken back square for square.
TEST(MoveTextTest, TwentyOneLetterWord) {
  const std::string longWord = "ABCDEFGHIJKLMNOPQRSTU";
  const auto dictionary = MakeTestDictionary({longWord, "AB"});
  GameRules rules;
  rules.rows = 21;
  rules.cols = 21;
  rules.firstRow = 11;
  rules.firstCol = 11;
  rules.rackType = RackType::Unlimited;
  auto game = LoadedGame(*dictionary, rules, "0 I\n0 I\n");
  game->Turn().TheMoveRecord.clear();
  EXPECT_EQ(game->ApplyMoveCommand("AKA" + longWord), "");
  EXPECT_EQ(game->Turn().TheMoveRecord.rfind("AKA" + longWord + " 2097151 ", 0), 0u)
      << game->Turn().TheMoveRecord;
  for (int c = 1; c <= 21; ++c) EXPECT_EQ(game->GetBoard().LetterChar(11, c), longWord[c - 1]);
  EXPECT_EQ(game->ApplyMoveCommand("AKB" + longWord), "Word conflicts with board!");

  game->Undo(1);
  for (int c = 1; c <= 21; ++c) EXPECT_TRUE(game->GetBoard().IsEmpty(11, c));
  EXPECT_EQ(game->GetPlayer(0).Score(), 0);
}

// The console turn reads whole lines (CR-LF too), says what is wrong, and
// tells a word (3) from a pass or exchange (2); input that ends passes.
TEST(MoveTextTest, ConsoleMove) {
  const auto dictionary = MakeTestDictionary(kWords);
  struct {
    const char* what;
    const char* input;
    TurnResult result;
    const char* output;
    const char* record;
  } const cases[] = {
      {"a word", "AHDHEARTS\n", TurnResult::Word, "Move?\n", "AHDHEARTS 63 26"},
      {"refused, then a pass", "AH\n\nP\n", TurnResult::NoWord,
       "Move?\nInvalid command!\nMove?\nMove?\n", "P"},
      {"a line end from another system", "PA\r\n", TurnResult::NoWord, "Move?\n", "PA"},
      {"a message with its own line end", "AGAHEART\nP", TurnResult::NoWord,
       "Move?\nFirst word must cross row 8!\nMove?\n", "P"},
      {"end of input", "", TurnResult::NoWord, "Move?\n", ""},
      {"end of input after a refusal", "AZAHEART\n", TurnResult::NoWord,
       "Move?\nInvalid row\nMove?\n", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    auto game = LoadedGame(*dictionary, {}, kOpening);
    std::istringstream in(row.input);
    std::ostringstream out;
    int firstMove = 1;
    game->Turn().TheMoveRecord.clear();
    EXPECT_EQ(game->GetPlayer(0).ConsoleMove(*game, firstMove, in, out), row.result);
    EXPECT_EQ(out.str(), row.output);
    EXPECT_EQ(game->Turn().TheMoveRecord, row.record);
  }
}

}  // namespace
