#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "tests/support/RunDir.h"

namespace {

bool HaveFile(benchmark::State& state, const std::string& path) {
  if (std::filesystem::exists(path)) return true;
  state.SkipWithError((path + " is missing: build the dictionary_data target").c_str());
  return false;
}

// Upper-case words of a loaded dictionary, in graph order.
std::vector<std::string> WordsOf(const Dictionary& dictionary) {
  std::ostringstream out;
  dictionary.WriteWords(out);
  std::vector<std::string> words;
  std::istringstream in(out.str());
  for (std::string word; std::getline(in, word);) words.push_back(UpperCase(word));
  return words;
}

// Load reads the whole file and checks every node of the graph.
void BM_LoadLarge(benchmark::State& state) {
  const std::string path = RunDirFile("vllarge.dic");
  if (!HaveFile(state, path)) return;
  for (auto _ : state) {
    Dictionary dictionary;
    const std::string error = dictionary.Load(path);
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    benchmark::DoNotOptimize(dictionary.GetNodeCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadLarge)->Unit(benchmark::kMillisecond);

// Lookups of every word of the large dictionary, plus as many misses.
void BM_IsWord(benchmark::State& state) {
  const std::string path = RunDirFile("vllarge.dic");
  if (!HaveFile(state, path)) return;
  Dictionary dictionary;
  if (const std::string error = dictionary.Load(path); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<std::string> probes = WordsOf(dictionary);
  const std::size_t wordCount = probes.size();
  for (std::size_t n = 0; n < wordCount; ++n) probes.push_back(probes[n] + "Q");
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dictionary.IsWord(probes[next]));
    if (++next == probes.size()) next = 0;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_IsWord);

// A concept filter costs one scan of thes.dat per key and one more.
void BM_BuildConceptFilter(benchmark::State& state, const char* keys) {
  const std::string path = RunDirFile("thes.dat");
  if (!HaveFile(state, path)) return;
  Dictionary dictionary;
  dictionary.SetThesaurusPath(path);
  for (auto _ : state) benchmark::DoNotOptimize(dictionary.BuildConceptFilter(keys, 0, nullptr));
}
BENCHMARK_CAPTURE(BM_BuildConceptFilter, one_key, "ANIMAL")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildConceptFilter, union_of_two, "+BIG,CAT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildConceptFilter, intersection_of_two, "BIG,LARGE")
    ->Unit(benchmark::kMillisecond);

// A filter test of every word of the large dictionary: most fall on no
// bit of the concept's words and are out at once; the rest are looked up
// among those words.
void BM_ConceptFilterContains(benchmark::State& state, const char* keys) {
  const std::string thesaurus = RunDirFile("thes.dat");
  const std::string path = RunDirFile("vllarge.dic");
  if (!HaveFile(state, thesaurus) || !HaveFile(state, path)) return;
  Dictionary dictionary;
  if (const std::string error = dictionary.Load(path); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  dictionary.SetThesaurusPath(thesaurus);
  const std::unique_ptr<Hash> filter = dictionary.BuildConceptFilter(keys, 0, nullptr);
  if (!filter) {
    state.SkipWithError("the keys give no filter");
    return;
  }
  const std::vector<std::string> probes = WordsOf(dictionary);
  long passed = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    passed += filter->Contains(probes[next]) ? 1 : 0;
    if (++next == probes.size()) next = 0;
  }
  benchmark::DoNotOptimize(passed);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK_CAPTURE(BM_ConceptFilterContains, one_key, "ANIMAL");
BENCHMARK_CAPTURE(BM_ConceptFilterContains, union_of_two, "+BIG,CAT");

// Crossword use: a length and per-position letter sets.
void BM_BuildConceptFilterWithSets(benchmark::State& state) {
  const std::string path = RunDirFile("thes.dat");
  if (!HaveFile(state, path)) return;
  Dictionary dictionary;
  dictionary.SetThesaurusPath(path);
  for (auto _ : state) {
    LetterSet sets[5] = {kAllLetters, kAllLetters, kAllLetters, kAllLetters, kAllLetters};
    benchmark::DoNotOptimize(dictionary.BuildConceptFilter("+BIG,CAT", 5, sets));
    benchmark::DoNotOptimize(sets);
  }
}
BENCHMARK(BM_BuildConceptFilterWithSets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
