#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/support/TestDictionary.h"
#include "tests/support/ThesaurusFixture.h"
#include "tools/ThesaurusBuilder.h"

namespace {

// A small WordNet: ANIMAL above MAMMAL and FISH, COLOR with three colours,
// SMELL, an adjective cluster and a verb tree, with a licence header, a
// collocation, a genus name and damaged lines mixed in.
constexpr const char* kNouns =
    "  1 This software and database is provided without warranty.\n"
    "00001000 03 n 01 entity 0 000 | that which exists\n"
    "00002000 03 n 02 animal 0 beast 0 001 @ 00001000 n 0000 | a living organism\n"
    "00003000 07 n 02 color 0 colour 0 001 @ 00001000 n 0000 | a visual attribute\n"
    "00004000 05 n 01 mammal 0 001 @ 00002000 n 0000 | warm-blooded\n"
    "00005000 05 n 01 fish 0 001 @ 00002000 n 0000 | aquatic\n"
    "00006000 05 n 02 cat 0 true_cat 0 001 @ 00004000 n 0000 | feline\n"
    "00007000 05 n 01 dog 0 001 @ 00004000 n 0000 | canine\n"
    "00008000 05 n 01 lion 0 001 @ 00004000 n 0000 | large cat\n"
    "00009000 05 n 01 eel 0 001 @ 00005000 n 0000 | long fish\n"
    "00010000 05 n 02 cod 0 Gadus 0 001 @ 00005000 n 0000 | food fish\n"
    "00011000 05 n 01 sea_bass 0 001 @ 00005000 n 0000 | a fish\n"
    "00012000 07 n 01 red 0 001 @ 00003000 n 0000 | a colour\n"
    "00013000 07 n 01 blue 0 001 @ 00003000 n 0000 | a colour\n"
    "00014000 07 n 01 green 0 001 @ 00003000 n 0000 | a colour\n"
    "00015000 07 n 01 smell 0 000 | what the nose senses\n"
    "00016000 07 n 01 odor 0 001 @ 00015000 n 0000 | a smell\n"
    "00017000 07 n 01 scent 0 001 @ 00015000 n 0000 | a smell\n"
    "00018000 07 n 09 broken\n"
    "00019000 07 n FFFFFFFF huge 0 001 @ 00015000 n 0000 |\n"
    "00020000 07 n 01 vast 0 999999999999 @ 00015000 n 0000 |\n";

// DOG's animal sense is only its fourth; COLOUR has no usage counts of its
// own and its synonym COLOR has.
constexpr const char* kNounIndex =
    "  1 This software and database is provided without warranty.\n"
    "animal n 1 1 @ 1 1 00002000\n"
    "beast n 1 1 @ 1 0 00002000\n"
    "cat n 1 1 @ 1 1 00006000\n"
    "cod n 1 1 @ 1 0 00010000\n"
    "color n 1 1 @ 1 1 00003000\n"
    "colour n 2 1 @ 2 0 00099000 00003000\n"
    "dog n 4 1 @ 4 4 00090001 00090002 00090003 00007000\n"
    "eel n 1 1 @ 1 0 00009000\n"
    "vast n 18446744073709551615 18446744073709551615 1 0\n";

constexpr const char* kAdjectives =
    "00100000 00 a 01 large(a) 0 002 & 00100100 a 0000 & 00100200 a 0000 | above average size\n"
    "00100100 00 s 01 big 0 001 & 00100000 a 0000 | large\n"
    "00100200 00 s 01 huge 0 001 & 00100000 a 0000 | very large\n";

constexpr const char* kVerbs =
    "00200000 38 v 01 move 0 000 01 + 01 00 | change place\n"
    "00200100 38 v 01 run 0 001 @ 00200000 v 0000 01 + 01 00 | move fast\n"
    "00200200 38 v 01 walk 0 001 @ 00200000 v 0000 01 + 01 00 | move on foot\n";

ThesaurusOptions SmallOptions() {
  ThesaurusOptions options;
  options.minGroupWords = 2;
  options.maxGroupWords = 5;
  options.maxVerbGroupWords = 5;
  options.maxSenseRank = 1;
  return options;
}

class ThesaurusBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir_.Path("data.noun"), kNouns);
    WriteBytes(dir_.Path("index.noun"), kNounIndex);
    WriteBytes(dir_.Path("data.adj"), kAdjectives);
    WriteBytes(dir_.Path("index.adj"), "");
    WriteBytes(dir_.Path("data.verb"), kVerbs);
    WriteBytes(dir_.Path("index.verb"), "");
  }

  std::map<std::string, std::vector<int>> Build(const ThesaurusOptions& options,
                                                int* conceptCount = nullptr) {
    const Thesaurus thesaurus = BuildThesaurus(dir_.Path(), options);
    EXPECT_EQ(thesaurus.error, "");
    if (conceptCount) *conceptCount = thesaurus.conceptCount;
    EXPECT_TRUE(std::is_sorted(thesaurus.records.begin(), thesaurus.records.end(),
                               [](const auto& a, const auto& b) { return a.word < b.word; }));
    std::map<std::string, std::vector<int>> ids;
    for (const ThesaurusRecord& record : thesaurus.records) ids[record.word] = record.ids;
    return ids;
  }

  TempDir dir_;
};

}  // namespace

// Guards the grouping: members share their concept's id, and a broad word
// carries the ids of the concepts below it instead of its own.
TEST_F(ThesaurusBuilderTest, FilesWordsUnderTheirConcepts) {
  int conceptCount = 0;
  auto ids = Build(SmallOptions(), &conceptCount);
  EXPECT_EQ(conceptCount, 6);  // mammal, fish, color, smell, large, move

  const std::vector<int> mammal = ids["MAMMAL"], fish = ids["FISH"], colour = ids["COLOR"];
  ASSERT_EQ(mammal.size(), 1u);
  ASSERT_EQ(fish.size(), 1u);
  ASSERT_EQ(colour.size(), 1u);
  EXPECT_NE(mammal, fish);

  struct Case {
    const char* word;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"CAT", mammal},
      {"LION", mammal},
      {"EEL", fish},
      {"COD", fish},
      {"ANIMAL", {mammal[0], fish[0]}},  // the concepts below it
      {"BEAST", {mammal[0], fish[0]}},
      {"ENTITY", {colour[0], mammal[0], fish[0]}},
      {"RED", colour},
      {"COLOUR", colour},      // takes the rank of COLOR's sense
      {"ODOUR", ids["ODOR"]},  // British spelling borrowed
      {"BIG", ids["LARGE"]},
      {"HUGE", ids["LARGE"]},
      {"RUN", ids["MOVE"]},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.word);
    std::vector<int> actual = ids[test.word], expected = test.expected;
    std::sort(actual.begin(), actual.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(actual, expected);
  }
  EXPECT_EQ(ids["SCENT"], ids["SMELL"]);
  EXPECT_EQ(ids["BIG"].size(), 1u);
  EXPECT_EQ(ids["RUN"].size(), 1u);

  // A rare sense gives no membership; collocations and names are no words.
  for (const char* absent :
       {"DOG", "TRUECAT", "TRUE_CAT", "SEA_BASS", "SEABASS", "GADUS", "BROKEN", "VAST"}) {
    SCOPED_TRACE(absent);
    EXPECT_FALSE(ids.contains(absent));
  }
  for (const auto& [word, wordIds] : ids) {
    for (const int id : wordIds) EXPECT_TRUE(id >= 1 && id <= kMaxConceptId) << word;
  }
}

// Guards the group size limits: a tree over the limit is no concept.
TEST_F(ThesaurusBuilderTest, GroupLimitsDecideWhatIsAConcept) {
  ThesaurusOptions options = SmallOptions();
  options.maxVerbGroupWords = 2;
  options.maxGroupWords = 3;
  int conceptCount = 0;
  auto ids = Build(options, &conceptCount);
  EXPECT_EQ(conceptCount, 3);  // fish, smell, large
  EXPECT_FALSE(ids.contains("RUN"));
  EXPECT_FALSE(ids.contains("CAT"));
  EXPECT_EQ(ids["ANIMAL"], ids["FISH"]);
}

// Guards the reader side: the file the builder writes is read back by the
// concept filter.
TEST_F(ThesaurusBuilderTest, WrittenThesaurusDrivesTheConceptFilter) {
  const Thesaurus thesaurus = BuildThesaurus(dir_.Path(), SmallOptions());
  ASSERT_EQ(thesaurus.error, "");
  const std::string path = dir_.Path("thes.dat");
  WriteThesaurus(path, thesaurus.records);

  Dictionary dictionary;
  dictionary.SetThesaurusPath(path);
  const std::unique_ptr<Hash> filter = dictionary.BuildConceptFilter("animal", 3, nullptr);
  ASSERT_NE(filter, nullptr);
  for (const char* word : {"CAT", "EEL", "COD"}) EXPECT_TRUE(filter->Contains(word)) << word;
  for (const char* word : {"RED", "BIG", "RUN"}) EXPECT_FALSE(filter->Contains(word)) << word;
}

TEST_F(ThesaurusBuilderTest, MissingFilesAreReported) {
  const TempDir empty;
  const Thesaurus thesaurus = BuildThesaurus(empty.Path());
  EXPECT_NE(thesaurus.error.find("data.noun"), std::string::npos) << thesaurus.error;
  EXPECT_TRUE(thesaurus.records.empty());
}

// Guards the record layout readers rely on: NUL, the pad byte after an
// even-length word, 16-bit little-endian ids and the 0 terminator.
TEST(ThesaurusFileTest, EncodesRecordsExactly) {
  struct Case {
    ThesaurusRecord record;
    std::string bytes;
  };
  const Case cases[] = {
      {{"CAT", {1, 2}}, std::string("CAT\0\x01\x00\x02\x00\x00\x00", 10)},
      {{"AN", {300}}, std::string("AN\0\0\x2C\x01\x00\x00", 8)},
      {{"HUGE", {32767}}, std::string("HUGE\0\0\xFF\x7F\x00\x00", 10)},
      {{"A", {}}, std::string("A\0\x00\x00", 4)},
  };
  std::string all;
  std::vector<ThesaurusRecord> records;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.record.word);
    std::string out;
    AppendThesaurusRecord(out, test.record);
    EXPECT_EQ(out, test.bytes);
    EXPECT_EQ(out.size() % 2, 0u);
    all += test.bytes;
    records.push_back(test.record);
  }
  EXPECT_EQ(EncodeThesaurus(records), all);
}
