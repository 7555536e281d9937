#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "tests/support/RunDir.h"

// Checks on the data files the build makes from the system word lists.

// Guards the default dictionary: common words in; proper names,
// abbreviations, contractions and accented words out.
TEST(BuiltDataTest, DefaultDictionaryHoldsCommonWordsOnly) {
  Dictionary medium;
  ASSERT_EQ(medium.Load(RunDirFile("vlmed.dic")), "");
  for (const char* word : {"CAT", "DOG", "HOUSE", "QUIZ", "ZEBRA", "COLOR"}) {
    EXPECT_TRUE(medium.IsWord(word)) << word;
  }
  for (const char* word :
       {"LONDON", "ENGLAND", "MICHAEL", "TEXAS", "NASA", "CAFE", "ISNT", "DOESNT"}) {
    EXPECT_FALSE(medium.IsWord(word)) << word;
  }

  Dictionary large;
  ASSERT_EQ(large.Load(RunDirFile("vllarge.dic")), "");
  EXPECT_GT(large.GetNodeCount(), medium.GetNodeCount());
  EXPECT_TRUE(large.IsWord("HOUSE"));

  // Guards against single letters as words: a lone tile would score as a
  // word, and phrases would fill up with "S" and "I".
  for (const Dictionary* dictionary : {&medium, &large}) {
    for (const char* word : {"A", "I", "O", "S", "X"})
      EXPECT_FALSE(dictionary->IsWord(word)) << word;
    for (const char* word : {"AN", "AT", "OX", "IS"}) EXPECT_TRUE(dictionary->IsWord(word)) << word;
  }
}

// Guards the thesaurus grouping as a user meets it through concept keys.
TEST(BuiltDataTest, ConceptKeysPassTheirKinds) {
  struct Case {
    const char* keys;
    int length;
    std::vector<const char*> pass;
    std::vector<const char*> reject;
  };
  const Case cases[] = {
      {"ANIMAL", 3, {"CAT", "DOG", "EEL", "COW", "OWL"}, {"SKY", "RED", "RUN", "OAK"}},
      {"COLOUR", 3, {"RED", "TAN", "HUE"}, {"CAT", "SKY"}},
      {"COLOR", 4, {"BLUE", "PINK", "NAVY"}, {"FISH", "TREE"}},
      {"colour", 5, {"GREEN", "BLACK", "WHITE"}, {"HORSE"}},
  };
  Dictionary dictionary;
  dictionary.SetThesaurusPath(RunDirFile("thes.dat"));
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.keys) + " " + std::to_string(test.length));
    const std::unique_ptr<Hash> filter =
        dictionary.BuildConceptFilter(test.keys, test.length, nullptr);
    ASSERT_NE(filter, nullptr);
    ASSERT_FALSE(filter->IsEmpty());
    for (const char* word : test.pass) EXPECT_TRUE(filter->Contains(word)) << word;
    for (const char* word : test.reject) EXPECT_FALSE(filter->Contains(word)) << word;
  }
}

namespace {

struct BuiltDictionary {
  const char* name;                        // of the file without ".dic"
  std::vector<const char*> realVowelless;  // besides those of every size
};

void PrintTo(const BuiltDictionary& c, std::ostream* out) { *out << c.name; }

class BuiltWordsTest : public ::testing::TestWithParam<BuiltDictionary> {};

}  // namespace

// Guards the built dictionaries against the letter plurals and abbreviations
// that the word lists hold as words: the computer played "HS" with "CS", and
// consult results listed "LN", "MF", "PHT" and "QS". The real vowel-less
// words stay.
TEST_P(BuiltWordsTest, HoldNoLetterPluralsOrAbbreviations) {
  const std::string path = RunDirFile(std::string(GetParam().name) + ".dic");
  if (!std::filesystem::exists(path)) {
    GTEST_SKIP() << "no " << path << ": the build makes it only from the SCOWL word lists";
  }
  Dictionary dictionary;
  ASSERT_EQ(dictionary.Load(path), "");
  for (const char* word : {"BS", "CS", "DS", "FS", "GS",  "HS",   "JS",  "KS",  "LS", "MS", "NS",
                           "PS", "QS", "RS", "SS", "TS",  "WS",   "XS",  "YS",  "ZS", "KB", "MB",
                           "LM", "LN", "LX", "MF", "CSC", "CSCH", "DKL", "HHD", "PHT"}) {
    EXPECT_FALSE(dictionary.IsWord(word)) << word;
  }
  std::vector<const char*> kept = {"BRR", "HMM", "NTH", "PSST", "SH", "SHH",
                                   "AS",  "IS",  "US",  "BY",   "GYM"};
  kept.insert(kept.end(), GetParam().realVowelless.begin(), GetParam().realVowelless.end());
  for (const char* word : kept) EXPECT_TRUE(dictionary.IsWord(word)) << word;
}

INSTANTIATE_TEST_SUITE_P(Shipped, BuiltWordsTest,
                         ::testing::Values(BuiltDictionary{"vlmed", {}},
                                           BuiltDictionary{"vllarge",
                                                           {"CRWTH", "CWM", "PFFT", "TSK", "ZZZ"}}),
                         [](const auto& info) { return std::string(info.param.name); });
