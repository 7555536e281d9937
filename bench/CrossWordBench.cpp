// The crossword solver on built-in dictionaries: Solve on empty pattern
// grids, on a grid seeded with words, with concept keys, and ValidChoices
// (which runs on every cursor move) on every square.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "crossword/model/CrossWord.h"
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

// The runs of open squares of a pattern, across and down.
struct Run {
  int row, col, length;
  bool across;
};

std::vector<Run> Runs(const std::vector<std::string>& pattern) {
  const int size = static_cast<int>(pattern.size());
  std::vector<Run> runs;
  for (const bool across : {true, false}) {
    for (int line = 0; line < size; ++line) {
      int start = -1;
      for (int k = 0; k <= size; ++k) {
        const bool open = k < size && (across ? pattern[line][k] : pattern[k][line]) != '#';
        if (open && start < 0) start = k;
        if (!open && start >= 0) {
          runs.push_back(across ? Run{line, start, k - start, true}
                                : Run{start, line, k - start, false});
          start = -1;
        }
      }
    }
  }
  return runs;
}

// A block pattern with the half-turn symmetry of printed puzzles: blocks
// split every run longer than maxRun, never leaving one of 1 or 2 squares.
// Fixed seed, so every run of the benchmark solves the same grid.
std::vector<std::string> PatternGrid(int size, int maxRun) {
  std::vector<std::string> pattern(static_cast<std::size_t>(size),
                                   std::string(static_cast<std::size_t>(size), '.'));
  std::mt19937 random(static_cast<unsigned>(size) * 7919u);
  auto valid = [](const std::vector<std::string>& candidate) {
    for (const Run& run : Runs(candidate)) {
      if (run.length < 3) return false;
    }
    return true;
  };
  for (int attempt = 0; attempt < 20000; ++attempt) {
    const std::vector<Run> runs = Runs(pattern);
    const auto longest = std::max_element(
        runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.length < b.length; });
    if (longest->length <= maxRun) break;
    const int offset = std::uniform_int_distribution<int>(3, longest->length - 4)(random);
    const int row = longest->across ? longest->row : longest->row + offset;
    const int col = longest->across ? longest->col + offset : longest->col;
    std::vector<std::string> candidate = pattern;
    candidate[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = '#';
    candidate[static_cast<std::size_t>(size - 1 - row)][static_cast<std::size_t>(size - 1 - col)] =
        '#';
    if (valid(candidate)) pattern = candidate;
  }
  return pattern;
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
}

// args: grid size, largest run, 0 vlmed / 1 vllarge, 0 cached / 1 walk
void BM_SolveEmptyPattern(benchmark::State& state) {
  Dictionary* dictionary =
      DictionaryOrSkip(state, state.range(2) == 0 ? "vlmed.dic" : "vllarge.dic");
  if (dictionary == nullptr) return;
  const std::vector<std::string> pattern =
      PatternGrid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
  const std::vector<std::string> pattern = PatternGrid(15, 8);
  auto grid = MakeGrid(*dictionary, pattern);
  const auto words = WordsByLength(*dictionary);
  int lastRow = -4;
  int seeded = 0;
  for (const Run& run : Runs(pattern)) {
    if (!run.across || run.row < lastRow + 4 || seeded == 3) continue;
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
  const std::vector<std::string> pattern = PatternGrid(15, 8);
  auto grid = MakeGrid(*dictionary, pattern);
  const char* keys[] = {"ANIMAL", "COLOUR", "+FOOD,DRINK"};
  int next = 0;
  for (const Run& run : Runs(pattern)) {
    if (run.across && run.length >= 4 && next < 3)
      grid->SetConceptAcross(run.row, run.col, keys[next++]);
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
      PatternGrid(static_cast<int>(state.range(0)), state.range(0) == 15 ? 8 : 9);
  auto grid = MakeGrid(*dictionary, pattern);
  if (state.range(2) != 0) {
    for (const Run& run : Runs(pattern)) {
      if (run.across) grid->KeyIn(run.row, run.col + run.length - 1, 'S');
    }
  }
  grid->SetConstraintsEnabled(true);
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
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(grid->ValidChoices(row, col, across, down));
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        slowest = std::max(slowest, ms);
        total += ms;
        ++calls;
      }
    }
  }
  state.counters["mean_ms"] = calls > 0 ? total / static_cast<double>(calls) : 0;
  state.counters["max_ms"] = slowest;
}
BENCHMARK(BM_ValidChoicesEverySquare)
    ->ArgNames({"size", "large", "seeded"})
    ->Args({15, 0, 0})
    ->Args({25, 1, 0})
    ->Args({25, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
