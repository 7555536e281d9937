// Seeded solves and typed fills with the shipped dictionaries against
// records kept in fixtures/: guards a faster solver against any change of
// result (forced letters, candidate sets, valid choices, match counts and
// lists), in both solve modes. Each record starts with the dictionary it
// was made on, so that a new word list is reported as such. Regenerate with
// RECORD_FIXTURES=1 (see tests/support/RecordFile.h) only when a change of
// results is meant.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "crossword/model/CrossWord.h"
#include "tests/crossword/GridText.h"
#include "tests/crossword/TypedFill.h"
#include "tests/support/BlockPattern.h"
#include "tests/support/RecordFile.h"
#include "tests/support/RunDir.h"

namespace {

struct RecordedGrid {
  const char* name;
  const char* dictionary;
  int size;
  int maxRun;
  int typedKeys;  // keys of TypeFill before the solve
  bool solve;     // else the keys alone are recorded
  bool walkToo;   // the walked solve must give the same record
};

void WriteRows(std::ostream& out, const std::vector<std::string>& rows) {
  for (const std::string& row : rows) out << "  " << row << "\n";
}

// Each key: the square, its choices, the match counts, the eight shown
// matches each way and the letter typed.
void WriteKeys(std::ostream& out, CrossWord& grid, int maxKeys) {
  TypeFill(grid, maxKeys, [&](int row, int col) -> const std::string& {
    long across = 0;
    long down = 0;
    const std::string& choices = grid.ValidChoices(row, col, across, down);
    out << "key " << row << " " << col << " " << (choices.empty() ? "-" : choices) << " " << across
        << " " << down << " A";
    for (int i = 0; i < CrossWord::kShownMatches && !grid.AcrossMatch(i).empty(); ++i)
      out << " " << grid.AcrossMatch(i);
    out << " D";
    for (int i = 0; i < CrossWord::kShownMatches && !grid.DownMatch(i).empty(); ++i)
      out << " " << grid.DownMatch(i);
    out << "\n";
    return choices;
  });
  out << "typed\n";
  WriteRows(out, GridRows(grid));
}

// The solved grid (placed letters in lower case) and the candidates of
// every square that is still open.
std::string SolveRecord(CrossWord& grid, SolveMode mode) {
  grid.Solve(mode);
  std::ostringstream out;
  out << "solved\n";
  WriteRows(out, GridRows(grid));
  for (int row = 0; row < grid.GetRows(); ++row) {
    for (int col = 0; col < grid.GetCols(); ++col) {
      if (grid.IsEmpty(row, col))
        out << row << " " << col << " " << Letters(grid.Candidates(row, col)) << "\n";
    }
  }
  return out.str();
}

// Test names and failures show the case by its name.
void PrintTo(const RecordedGrid& c, std::ostream* out) { *out << c.name; }

class SolverRecordTest : public ::testing::TestWithParam<RecordedGrid> {};

TEST_P(SolverRecordTest, SolvesAsRecorded) {
  const RecordedGrid& c = GetParam();
  const std::string path = RunDirFile(c.dictionary);
  ASSERT_TRUE(std::filesystem::exists(path)) << "no " << path << ": build dictionary_data";
  Dictionary dictionary;
  ASSERT_EQ(dictionary.Load(path), "");
  const std::vector<std::string> pattern = BlockPattern(c.size, c.maxRun);
  // The pattern, the keys typed and the solve in that mode, on a new grid.
  auto record = [&](SolveMode mode) {
    auto grid = MakeGrid(dictionary, pattern);
    std::ostringstream out;
    out << "grid " << c.name << " " << c.dictionary << "\n";
    WriteRows(out, pattern);
    if (c.typedKeys > 0) WriteKeys(out, *grid, c.typedKeys);
    if (c.solve) out << SolveRecord(*grid, mode);
    return out.str();
  };
  const std::string cached = record(SolveMode::Cached);
  if (c.walkToo) {
    EXPECT_EQ(record(SolveMode::Walk), cached) << "walked solve";
  }
  ExpectMatchesRecord(std::string(TEST_FIXTURE_DIR) + "/solve-" + c.name + ".txt",
                      DictionaryLine(c.dictionary, dictionary), cached);
}

const RecordedGrid kGrids[] = {
    // The empty patterns of the solve benchmarks.
    {"empty15_vlmed", "vlmed.dic", 15, 8, 0, true, true},
    {"empty25_vllarge", "vllarge.dic", 25, 9, 0, true, false},
    // Three rows typed, then solved: forced letters cascade from them.
    {"partly15_vlmed", "vlmed.dic", 15, 8, 36, true, true},
    // Whole fills typed key by key, as the keystroke benchmark types them.
    {"typed15_vlmed", "vlmed.dic", 15, 8, 1000, false, false},
    {"typed25_vllarge", "vllarge.dic", 25, 9, 1000, false, false},
};

INSTANTIATE_TEST_SUITE_P(Recorded, SolverRecordTest, ::testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
