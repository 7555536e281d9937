#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dictionary/Dictionary.h"
#include "dictionary/PatternSearch.h"
#include "tests/support/RunDir.h"

namespace {

// The default dictionary, loaded once; null (and the benchmark skipped)
// when it is missing.
const Dictionary* DefaultDictionary(benchmark::State& state) {
  static const std::unique_ptr<Dictionary> dictionary = [] {
    auto loaded = std::make_unique<Dictionary>();
    if (!loaded->Load(RunDirFile("vlmed.dic")).empty()) loaded.reset();
    return loaded;
  }();
  if (!dictionary) state.SkipWithError("vlmed.dic is missing: build the dictionary_data target");
  return dictionary.get();
}

// Runs pattern to the end, counting hits only (no stream); range(0) is 1
// for the resumable form in slices of 30000 steps.
void RunSearch(benchmark::State& state, const char* pattern, SearchType type) {
  const Dictionary* dictionary = DefaultDictionary(state);
  if (dictionary == nullptr) return;
  PatternSearch search(*dictionary);
  const bool resumable = state.range(0) == 1;
  long slices = 0;
  for (auto _ : state) {
    if (resumable) {
      search.BeginSearch(pattern, type, 0, 0, 0, 0, "");
      slices = 1;
      while (search.ContinueSearch() == 0) ++slices;
    } else {
      search.Search(pattern, type, 0, 0, 0, 0, "");
    }
    benchmark::DoNotOptimize(search.GetMatchCount());
  }
  state.counters["hits"] = static_cast<double>(search.GetMatchCount());
  if (resumable) state.counters["slices"] = static_cast<double>(slices);
  state.SetLabel(resumable ? "resumable" : "recursive");
}

// Seven tiles, two of them wildcards: every fitting word once.
void BM_AnagramTwoWildcards(benchmark::State& state) {
  RunSearch(state, "retin..", SearchType::Anagram);
}
BENCHMARK(BM_AnagramTwoWildcards)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Prefixes of the same tiles, lengths 1 to 7.
void BM_PrefixTwoWildcards(benchmark::State& state) {
  RunSearch(state, "retin..", SearchType::Prefix);
}
BENCHMARK(BM_PrefixTwoWildcards)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Phrases of a 12-letter and a 14-letter text, all tiles.
void BM_PhrasesOf12(benchmark::State& state) {
  RunSearch(state, "dictionaries", SearchType::MultiWord);
}
BENCHMARK(BM_PhrasesOf12)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PhrasesOf14(benchmark::State& state) {
  RunSearch(state, "conversational", SearchType::MultiWord);
}
BENCHMARK(BM_PhrasesOf14)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same with its first letter fixed: a phrase may be met in several
// orders, and each is checked for a lower order that fits.
void BM_PhrasesOf14FixedFirst(benchmark::State& state) {
  RunSearch(state, "Conversational", SearchType::MultiWord);
}
BENCHMARK(BM_PhrasesOf14FixedFirst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
