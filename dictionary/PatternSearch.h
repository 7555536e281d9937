#pragma once

#include <string_view>

#include "Dictionary.h"

// The pattern search engine behind Dictionary::Search / BeginSearch /
// ContinueSearch. Reads the dictionary's nodes and writes result lines to
// its output stream; holds all search state between resumable slices.
class PatternSearch {
 public:
  explicit PatternSearch(const Dictionary& dictionary);

  void Search(std::string_view pattern, SearchType type, int minLength, int maxLength,
              int minCount, int maxCount, std::string_view conceptKeys);
  void BeginSearch(std::string_view pattern, SearchType type, int minLength, int maxLength,
                   int minCount, int maxCount, std::string_view conceptKeys);
  int ContinueSearch();
  long GetMatchCount() const { return matchCount_; }

 private:
  const Dictionary& dict_;
  long matchCount_ = 0;
};
