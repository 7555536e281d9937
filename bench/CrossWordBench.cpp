// The crossword solver on built-in dictionaries: Solve on empty pattern
// grids, on a grid seeded with words, with concept keys, and ValidChoices
// (which runs on every cursor move) on every square and on every key of a
// typed fill. The CPU column is the thread's CPU time; the per-call
// figures are thread CPU time too; peak_MB and growth_MB the case's peak
// resident memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/PeakMemory.h"
#include "bench/ThreadCpuTime.h"
#include "crossword/model/CrossWord.h"
#include "tests/crossword/TypedFill.h"
#include "tests/support/BlockPattern.h"
#include "tests/support/RunDir.h"

namespace {

// The dictionaries, loaded once; null when the data files are missing.
Dictionary* LoadedDictionary(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Dictionary>> loaded;
  auto& dictionary = loaded[name];
  if (!dictionary) {
    auto fresh = std::make_unique<Dictionary>();
    if (!fresh->Load(RunDirFile(name)).empty()) return nullptr;
    fresh->SetThesaurusPath(RunDirFile("thes.dat"));
    dictionary = std::move(fresh);
  }
  return dictionary.get();
}

Dictionary* DictionaryOrSkip(benchmark::State& state, const std::string& name) {
  Dictionary* dictionary = LoadedDictionary(name);
  if (dictionary == nullptr)
    state.SkipWithError((name + " is missing: build the dictionary_data target").c_str());
  return dictionary;
}

std::unique_ptr<CrossWord> MakeGrid(Dictionary& dictionary,
                                    const std::vector<std::string>& pattern) {
  const int size = static_cast<int>(pattern.size());
  auto grid = std::make_unique<CrossWord>(size, size, dictionary);
  for (int row = 0; row < size; ++row) {
    for (int col = 0; col < size; ++col)
      grid->ApplyCode(row, col,
                      pattern[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
  }
  return grid;
}

int BlockCount(const std::vector<std::string>& pattern) {
  int blocks = 0;
  for (const std::string& row : pattern)
    blocks += static_cast<int>(std::count(row.begin(), row.end(), '#'));
  return blocks;
}

void SolveGrid(benchmark::State& state, CrossWord& grid, SolveMode mode) {
  const PeakMemory memory;
  long placed = 0;
  for (auto _ : state) {
    grid.ResetConstraints(true, false);
    grid.Solve(mode);
    placed = 0;
    for (int row = 0; row < grid.GetRows(); ++row) {
      for (int col = 0; col < grid.GetCols(); ++col) placed += grid.IsAutoPlaced(row, col) ? 1 : 0;
    }
  }
  state.counters["placed"] = static_cast<double>(placed);
  memory.Report(state);
}

// args: grid size, largest run, 0 vlmed / 1 vllarge, 0 cached / 1 walk
void BM_SolveEmptyPattern(benchmark::State& state) {
  Dictionary* dictionary =
      DictionaryOrSkip(state, state.range(2) == 0 ? "vlmed.dic" : "vllarge.dic");
  if (dictionary == nullptr) return;
  const std::vector<std::string> pattern =
      BlockPattern(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto grid = MakeGrid(*dictionary, pattern);
  state.counters["blocks"] = BlockCount(pattern);
  SolveGrid(state, *grid, state.range(3) == 0 ? SolveMode::Cached : SolveMode::Walk);
}
BENCHMARK(BM_SolveEmptyPattern)
    ->ArgNames({"size", "run", "large", "walk"})
    ->Args({15, 8, 0, 0})
    ->Args({15, 8, 0, 1})
    ->Args({15, 8, 1, 0})
    ->Args({21, 9, 0, 0})
    ->Args({21, 9, 1, 0})
    ->Args({25, 9, 0, 0})
    ->Args({25, 9, 1, 0})
    ->Args({25, 9, 1, 1})
    ->Unit(benchmark::kMillisecond);

// A new grid indexes the word lengths of its dictionary.
void BM_NewGrid(benchmark::State& state) {
  Dictionary* dictionary =
      DictionaryOrSkip(state, state.range(0) == 0 ? "vlmed.dic" : "vllarge.dic");
  if (dictionary == nullptr) return;
  for (auto _ : state) {
    CrossWord grid(15, 15, *dictionary);
    benchmark::DoNotOptimize(grid.MaxWordLength());
  }
}
BENCHMARK(BM_NewGrid)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Words of the dictionary by length, in graph order.
std::map<int, std::vector<std::string>> WordsByLength(const Dictionary& dictionary) {
  std::ostringstream out;
  dictionary.WriteWords(out);
  std::istringstream in(out.str());
  std::map<int, std::vector<std::string>> words;
  for (std::string word; std::getline(in, word);)
    words[static_cast<int>(word.size())].push_back(UpperCase(word));
  return words;
}

// A 15 x 15 pattern with dictionary words typed into three across runs far
// apart, so that forced letters cascade from them.
void BM_SolveSeeded(benchmark::State& state) {
  Dictionary* dictionary = DictionaryOrSkip(state, "vlmed.dic");
  if (dictionary == nullptr) return;
  const std::vector<std::string> pattern = BlockPattern(15, 8);
  auto grid = MakeGrid(*dictionary, pattern);
  const auto words = WordsByLength(*dictionary);
  int lastRow = -4;
  int seeded = 0;
  for (const PatternRun& run : PatternRuns(pattern)) {
    if (run.dir != Direction::Across || run.row < lastRow + 4 || seeded == 3) continue;
    const std::vector<std::string>& choices = words.at(run.length);
    const std::string& word = choices[choices.size() / 3];
    for (int k = 0; k < run.length; ++k)
      grid->KeyIn(run.row, run.col + k, word[static_cast<std::size_t>(k)]);
    lastRow = run.row;
    ++seeded;
  }
  SolveGrid(state, *grid, state.range(0) == 0 ? SolveMode::Cached : SolveMode::Walk);
}
BENCHMARK(BM_SolveSeeded)->ArgName("walk")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Three across runs with concept keys; the thesaurus is read for each
// filter, once per Solve when cached, once per square computation walked.
void BM_SolveConcepts(benchmark::State& state) {
  Dictionary* dictionary = DictionaryOrSkip(state, "vlmed.dic");
  if (dictionary == nullptr) return;
  if (!std::filesystem::exists(RunDirFile("thes.dat"))) {
    state.SkipWithError("thes.dat is missing: build the dictionary_data target");
    return;
  }
  const std::vector<std::string> pattern = BlockPattern(15, 8);
  auto grid = MakeGrid(*dictionary, pattern);
  const char* keys[] = {"ANIMAL", "COLOUR", "+FOOD,DRINK"};
  int next = 0;
  for (const PatternRun& run : PatternRuns(pattern)) {
    if (run.dir == Direction::Across && run.length >= 4 && next < 3)
      grid->Clues().SetConcept(run.row, run.col, Direction::Across, keys[next++]);
  }
  SolveGrid(state, *grid, state.range(0) == 0 ? SolveMode::Cached : SolveMode::Walk);
}
BENCHMARK(BM_SolveConcepts)->ArgName("walk")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ValidChoices on every open square of an unsolved pattern, each from the
// same fresh state; reports the mean and the slowest square. Seeded, an S
// ends every across run: the open squares before it no longer take any
// letter, so the words' last letters must be walked.
void BM_ValidChoicesEverySquare(benchmark::State& state) {
  Dictionary* dictionary =
      DictionaryOrSkip(state, state.range(1) == 0 ? "vlmed.dic" : "vllarge.dic");
  if (dictionary == nullptr) return;
  const std::vector<std::string> pattern =
      BlockPattern(static_cast<int>(state.range(0)), state.range(0) == 15 ? 8 : 9);
  auto grid = MakeGrid(*dictionary, pattern);
  if (state.range(2) != 0) {
    for (const PatternRun& run : PatternRuns(pattern)) {
      if (run.dir == Direction::Across) grid->KeyIn(run.row, run.col + run.length - 1, 'S');
    }
  }
  grid->SetConstraintsEnabled(true);
  const PeakMemory memory;
  double slowest = 0;
  double total = 0;
  long calls = 0;
  for (auto _ : state) {
    for (int row = 0; row < grid->GetRows(); ++row) {
      for (int col = 0; col < grid->GetCols(); ++col) {
        if (!grid->IsEmpty(row, col)) continue;
        grid->ResetConstraints(true, false);
        long across = 0;
        long down = 0;
        const double start = ThreadCpuMs();
        benchmark::DoNotOptimize(grid->ValidChoices(row, col, across, down));
        const double ms = ThreadCpuMs() - start;
        slowest = std::max(slowest, ms);
        total += ms;
        ++calls;
      }
    }
  }
  state.counters["mean_ms"] = calls > 0 ? total / static_cast<double>(calls) : 0;
  state.counters["max_ms"] = slowest;
  memory.Report(state);
}
BENCHMARK(BM_ValidChoicesEverySquare)
    ->ArgNames({"size", "large", "seeded"})
    ->Args({15, 0, 0})
    ->Args({25, 1, 0})
    ->Args({25, 1, 1})
    ->Unit(benchmark::kMillisecond);

// A whole fill typed key by key into an empty pattern, ValidChoices at the
// cursor before each key as the window computes it; the same keys as the
// recorded solver test. Reports the mean and the slowest key. Args: grid
// size, 0 vlmed / 1 vllarge.
void BM_TypedFillKeys(benchmark::State& state) {
  Dictionary* dictionary =
      DictionaryOrSkip(state, state.range(1) == 0 ? "vlmed.dic" : "vllarge.dic");
  if (dictionary == nullptr) return;
  const int size = static_cast<int>(state.range(0));
  const std::vector<std::string> pattern = BlockPattern(size, size == 15 ? 8 : 9);
  const PeakMemory memory;
  double slowest = 0;
  double total = 0;
  long calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto grid = MakeGrid(*dictionary, pattern);
    state.ResumeTiming();
    TypeFill(*grid, size * size, [&](int row, int col) -> const std::string& {
      long across = 0;
      long down = 0;
      const double start = ThreadCpuMs();
      const std::string& choices = grid->ValidChoices(row, col, across, down);
      const double ms = ThreadCpuMs() - start;
      slowest = std::max(slowest, ms);
      total += ms;
      ++calls;
      return choices;
    });
  }
  state.counters["keys"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
  state.counters["mean_ms"] = calls > 0 ? total / static_cast<double>(calls) : 0;
  state.counters["max_ms"] = slowest;
  memory.Report(state);
}
BENCHMARK(BM_TypedFillKeys)
    ->ArgNames({"size", "large"})
    ->Args({15, 0})
    ->Args({25, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
