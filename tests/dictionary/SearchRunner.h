#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/Dictionary.h"
#include "tests/support/TextLines.h"

// How a test runs a search: in one call, or resumed in slices of the given
// number of steps.
struct SearchForm {
  const char* name;
  int sliceSteps;  // 0 for the recursive form
};

inline constexpr SearchForm kRecursive{"recursive", 0};
inline constexpr SearchForm kSlices{"slices of 30000", 30000};
inline constexpr SearchForm kSingleSteps{"slices of 1", 1};
inline constexpr SearchForm kAllForms[] = {kRecursive, kSlices, kSingleSteps};

struct SearchQuery {
  SearchQuery(std::string patternText = "", SearchType searchType = SearchType::Anagram,
              int minLen = 0, int maxLen = 0, int minWords = 0, int maxWords = 0,
              std::string keys = "")
      : pattern(std::move(patternText)),
        type(searchType),
        minLength(minLen),
        maxLength(maxLen),
        minCount(minWords),
        maxCount(maxWords),
        conceptKeys(std::move(keys)) {}

  std::string pattern;
  SearchType type;
  int minLength;
  int maxLength;
  int minCount;
  int maxCount;
  std::string conceptKeys;
};

// "c.t type 0 lengths 0-0 counts 0-0", for SCOPED_TRACE.
std::string Describe(const SearchQuery& query);

// Runs query over dictionary with a fresh engine and returns the lines it
// wrote; count receives the match count, fault why the pattern was refused
// ("" when it was searched).
std::vector<std::string> RunSearch(Dictionary& dictionary, const SearchQuery& query,
                                   const SearchForm& form, long* count = nullptr,
                                   std::string* fault = nullptr);
