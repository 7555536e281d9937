// Fuzz target: a "thes.dat" read for a concept filter of one to three
// keys, with a word length and letter sets from the input. Every id that
// a key's record gives must bring the key itself into the filter of that id.
//
// Input: one byte (word length, and whether letter sets are given), the
// keys up to a line end, then the thesaurus file.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Ids checked a key: each costs a read of the whole file.
constexpr std::size_t kMostCheckedIds = 3;

// The keys up to their third comma: one to three tokens.
std::string FirstThreeKeys(std::string_view keys) {
  std::size_t end = std::string_view::npos;
  for (std::size_t from = 0, comma = 0; comma < 3; ++comma, from = end + 1) {
    end = keys.find(',', from);
    if (end == std::string_view::npos) break;
  }
  return std::string(keys.substr(0, end));
}

// The first word of the keys, upper case, as the filter looks it up.
std::string FirstKey(std::string_view keys) {
  if (!keys.empty() && (keys.front() == '+' || keys.front() == '-')) keys.remove_prefix(1);
  const std::size_t start = keys.find_first_not_of(" \t");
  if (start == std::string_view::npos) return "";
  keys.remove_prefix(start);
  std::string key(keys.substr(0, std::min(keys.find_first_of(" \t,"), std::size_t{32})));
  return UpperCase(key);
}

void CheckKeyIds(const Dictionary& dictionary, const std::string& key) {
  std::vector<int> ids;
  const int count = dictionary.LookupConcepts(key, ids);
  if (count != static_cast<int>(ids.size())) FuzzFailure("LookupConcepts miscounted " + key);
  for (std::size_t k = 0; k < ids.size() && k < kMostCheckedIds; ++k) {
    if (ids[k] < 1) FuzzFailure("LookupConcepts gave an id below 1 for " + key);
    const auto filter = dictionary.CollectConceptWords({ids[k]}, 0, nullptr);
    if (filter == nullptr || !filter->Contains(key))
      FuzzFailure("the filter of an id of " + key + " lacks it");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::uint8_t shape = input.TakeByte();
  const int length = shape % 8;
  const bool withSets = length > 0 && (shape & 0x80) != 0;
  const std::string keys = FirstThreeKeys(input.TakeLine(300));
  static const std::string path = FuzzPath("thes.dat");
  WriteFuzzFile(path, input.Rest());

  Dictionary dictionary;
  dictionary.SetThesaurusPath(path);
  std::vector<LetterSet> sets(static_cast<std::size_t>(length), kAllLetters);
  dictionary.BuildConceptFilter(keys, length, withSets ? sets.data() : nullptr);
  for (const LetterSet set : sets) {
    if ((set & ~kAllLetters) != 0) FuzzFailure("a letter set took bits that are no letters");
  }
  CheckKeyIds(dictionary, FirstKey(keys));
  return 0;
}
