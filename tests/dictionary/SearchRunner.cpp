/*
 * Runs one query through a fresh PatternSearch, capturing what it writes to the dictionary's
 * output, and returns those lines with the match count and the refusal text.
 */
#include "tests/dictionary/SearchRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "dictionary/PatternSearch.h"

std::string Describe(const SearchQuery& query) {
  std::ostringstream text;
  text << '"' << query.pattern << "\" type " << static_cast<int>(query.type) << " lengths "
       << query.minLength << '-' << query.maxLength << " counts " << query.minCount << '-'
       << query.maxCount;
  if (!query.conceptKeys.empty()) text << " keys " << query.conceptKeys;
  return text.str();
}

std::vector<std::string> RunSearch(Dictionary& dictionary, const SearchQuery& query,
                                   const SearchForm& form, long* count, std::string* fault) {
  std::ostringstream out;
  // The engine writes to the dictionary's output, so that is swapped for a local stream and
  // restored once the search has ended.
  std::ostream* const previous = dictionary.GetOutput();
  dictionary.SetOutput(&out);
  PatternSearch search(dictionary);
  std::string refusal;
  if (form.sliceSteps == 0) {
    refusal = search.Search(query.pattern, query.type, query.minLength, query.maxLength,
                            query.minCount, query.maxCount, query.conceptKeys);
  } else {
    refusal = search.BeginSearch(query.pattern, query.type, query.minLength, query.maxLength,
                                 query.minCount, query.maxCount, query.conceptKeys);
    long calls = 0;
    constexpr long kMostCalls = 50'000'000;
    // Resumes until ContinueSearch returns non-zero; the cap turns an endless search into a failed
    // check rather than a hang.
    while (search.ContinueSearch(form.sliceSteps) == 0 && ++calls < kMostCalls) {
    }
    EXPECT_LT(calls, kMostCalls) << "the resumable search never ended";
  }
  dictionary.SetOutput(previous);
  if (count != nullptr) *count = search.GetMatchCount();
  if (fault != nullptr) *fault = refusal;
  return SplitLines(out.str());
}
