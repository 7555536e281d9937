// Seeded self-play games with the shipped dictionaries against records of
// the same games kept in fixtures/: guards a faster move generator or game
// against any change of result (another move, score, hint list order, tie
// winner, or candidate sequence). Each record starts with the dictionary it
// was made on, so that a new word list is reported as such. Regenerate with
// RECORD_FIXTURES=1 (see tests/support/RecordFile.h) only when a change of
// results is meant.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "boardgame/rules/HintGroup.h"
#include "tests/boardgame/GameFixture.h"
#include "tests/support/RecordFile.h"
#include "tests/support/RunDir.h"
#include "tests/support/TextDigest.h"

namespace {

struct RecordedGame {
  const char* name;
  const char* dictionary;
  int size;  // rows and columns
  RackType rackType;
  std::uint32_t seed;
  int maxTurns;
};

void WriteHints(std::ostream& out, const HintGroup& hints) {
  out << "  hints " << hints.Count() << " cursor " << hints.Cursor() << "\n";
  for (int i = 0; i < hints.Count(); ++i) {
    const Move& move = hints.Entry(i);
    out << "  " << move.value << " " << move.score << " " << int{move.row} << " " << int{move.col}
        << (move.dir == Direction::Across ? " A " : " D ") << move.word << " " << move.pattern
        << "\n";
  }
}

// Every turn: the mover, its candidate count and the digest of its
// candidates in the order generated; every fifth turn the hint list; then
// the saved history (each move's text and score) and the final scores.
std::string PlayRecorded(Dictionary& dictionary, const RecordedGame& c) {
  GameRules rules;
  rules.rackType = c.rackType;
  rules.rows = rules.cols = c.size;
  rules.firstRow = rules.firstCol = (c.size + 1) / 2;
  auto game = MakeGame(dictionary, rules, c.seed);
  TextDigest digest;
  for (int i = 0; i < game->NumPlayers(); ++i) {
    game->GetPlayer(i).Generator().SetObserver([&digest](const Move& move) {
      digest.Add(move.word);
      digest.Add(move.pattern);
      digest.Add(std::string{' ', move.dir == Direction::Across ? '1' : '0', ' '} +
                 std::to_string(move.row) + " " + std::to_string(move.col) + "\n");
    });
  }
  game->Start();
  std::ostringstream out;
  out << "game " << c.name << " " << c.dictionary << " seed " << c.seed << "\n";
  for (int turn = 1; turn <= c.maxTurns; ++turn) {
    digest = TextDigest();
    const int mover = game->CurrentPlayer();
    const TurnEnd end = game->PlayMove(1);
    out << "turn " << turn << " player " << mover << " candidates "
        << game->GetPlayer(mover).Generator().CandidateCount() << " order " << digest.Hex() << "\n";
    if (turn % 5 == 1) WriteHints(out, game->Turn().TheHintGroup);
    if (end == TurnEnd::GameOver) break;
  }
  out << "history\n" << SavedText(*game) << "scores";
  for (int i = 0; i < game->NumPlayers(); ++i) out << " " << game->GetPlayer(i).Score();
  out << "\n";
  return out.str();
}

// Test names and failures show the case by its name.
void PrintTo(const RecordedGame& c, std::ostream* out) { *out << c.name; }

class SelfPlayRecordTest : public ::testing::TestWithParam<RecordedGame> {};

TEST_P(SelfPlayRecordTest, PlaysAsRecorded) {
  const RecordedGame& c = GetParam();
  const std::string path = RunDirFile(c.dictionary);
  ASSERT_TRUE(std::filesystem::exists(path)) << "no " << path << ": build dictionary_data";
  Dictionary dictionary;
  ASSERT_EQ(dictionary.Load(path), "");
  ExpectMatchesRecord(std::string(TEST_FIXTURE_DIR) + "/selfplay-" + c.name + ".txt",
                      DictionaryLine(c.dictionary, dictionary), PlayRecorded(dictionary, c));
}

// Whole standard games, and the first turns on a 21 x 21 board whose
// players draw on every letter (the slowest generations).
const RecordedGame kGames[] = {
    {"standard15_vlmed_seed3", "vlmed.dic", 15, RackType::Own, 3, 200},
    {"standard15_vlmed_seed8", "vlmed.dic", 15, RackType::Own, 8, 200},
    {"standard15_vllarge_seed5", "vllarge.dic", 15, RackType::Own, 5, 200},
    {"unlimited21_vlmed_seed21", "vlmed.dic", 21, RackType::Unlimited, 21, 6},
    {"unlimited21_vllarge_seed22", "vllarge.dic", 21, RackType::Unlimited, 22, 2},
};

INSTANTIATE_TEST_SUITE_P(Recorded, SelfPlayRecordTest, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
