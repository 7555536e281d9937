// Fuzz target: a pattern search on the small dictionary, its type, limits
// and concept keys from the input, run in the resumable form (slices of a
// size from the input) and in the recursive form, with a hit cap from the
// input or none; both must write the same lines and refuse the same
// patterns, a refused one with no line, for the reason the parser gives.
//
// Input: six bytes (type, minLength, maxLength, minCount, maxCount, slice
// size with the hit cap in bits 2-4), then the pattern up to a line end,
// then the concept keys.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "dictionary/PatternSearch.h"
#include "dictionary/SearchPattern.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Searches of more steps than this are not compared: a pattern of many
// wildcards runs for minutes, and short searches keep the runs fast.
constexpr int kMostSteps = 5'000;
// Each resumed slice costs more than a step, so small slices get fewer.
constexpr int kMostSlices = 200;
constexpr int kSliceSizes[] = {1, 7, 1000, PatternSearch::kSliceSteps};

struct Query {
  SearchType type;
  int minLength;
  int maxLength;
  int minCount;
  int maxCount;
  int sliceSteps;
  long hitCap;  // 0: none
  std::string_view pattern;
  std::string_view keys;
};

Query ReadQuery(FuzzInput& input) {
  Query query{};
  query.type = static_cast<SearchType>(input.TakeInt(0, 3));
  query.minLength = input.TakeInt(-1, 34);
  query.maxLength = input.TakeInt(-1, 34);
  query.minCount = input.TakeInt(-1, 6);
  query.maxCount = input.TakeInt(-1, 6);
  const std::uint8_t slicing = input.TakeByte();
  query.sliceSteps = kSliceSizes[slicing % 4];
  query.hitCap = slicing / 4 % 8;
  // Room for patterns past the longest one searched.
  query.pattern = input.TakeLine(80);
  query.keys = input.TakeLine(64);
  return query;
}

// The lines of the resumable form, or none when it takes too many steps.
std::optional<std::string> Resumable(Dictionary& dictionary, const Query& query, long& count,
                                     std::string& fault) {
  std::ostringstream out;
  dictionary.SetOutput(&out);
  PatternSearch search(dictionary);
  search.SetHitCap(query.hitCap);
  fault = search.BeginSearch(query.pattern, query.type, query.minLength, query.maxLength,
                             query.minCount, query.maxCount, query.keys);
  int steps = 0;
  bool finished = false;
  for (int slices = 0; !finished && steps < kMostSteps && slices < kMostSlices; ++slices) {
    const int slice = std::min(query.sliceSteps, kMostSteps - steps);
    finished = search.ContinueSearch(slice) != 0;
    steps += slice;
  }
  dictionary.SetOutput(nullptr);
  count = search.GetMatchCount();
  if (!finished) return std::nullopt;
  return out.str();
}

std::string Recursive(Dictionary& dictionary, const Query& query, long& count, std::string& fault) {
  std::ostringstream out;
  dictionary.SetOutput(&out);
  PatternSearch search(dictionary);
  search.SetHitCap(query.hitCap);
  fault = search.Search(query.pattern, query.type, query.minLength, query.maxLength, query.minCount,
                        query.maxCount, query.keys);
  dictionary.SetOutput(nullptr);
  count = search.GetMatchCount();
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const Query query = ReadQuery(input);
  Dictionary& dictionary = SmallDictionary();
  const std::string parsed = SearchPattern{}.Parse(query.pattern);
  long resumableCount = 0;
  std::string resumableFault;
  const std::optional<std::string> resumable =
      Resumable(dictionary, query, resumableCount, resumableFault);
  if (resumableFault != parsed) {
    FuzzFailure("the resumable search refused with \"" + resumableFault + "\", the parser with \"" +
                parsed + "\"");
  }
  if (!resumable) return 0;
  long recursiveCount = 0;
  std::string recursiveFault;
  const std::string recursive = Recursive(dictionary, query, recursiveCount, recursiveFault);
  if (*resumable != recursive || resumableCount != recursiveCount) {
    FuzzFailure("the resumable search wrote\n" + *resumable + "the recursive one\n" + recursive);
  }
  if (recursiveFault != parsed) {
    FuzzFailure("the recursive search refused with \"" + recursiveFault + "\", the parser with \"" +
                parsed + "\"");
  }
  if (!parsed.empty() && (recursiveCount != 0 || !recursive.empty())) {
    FuzzFailure("a refused pattern found\n" + recursive);
  }
  return 0;
}
