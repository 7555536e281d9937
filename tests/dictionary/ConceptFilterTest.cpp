#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dictionary/Dictionary.h"
#include "dictionary/Hash.h"
#include "tests/support/TestDictionary.h"
#include "tests/support/ThesaurusFixture.h"

namespace {

using Words = std::vector<std::string>;

// Concepts: 1 size, 2 "big cat", 3 giant, 4 feline, 5 stripes, 6 little,
// 7 pet. No two words of the file share a filter bit.
const std::vector<ThesaurusRecord> kRecords = {
    {"BIG", {1, 2}},   {"LARGE", {1}}, {"HUGE", {1, 3}},   {"CAT", {2, 4}}, {"LION", {4}},
    {"TIGER", {4, 5}}, {"SMALL", {6}}, {"ANIMAL", {4, 7}}, {"DOG", {7}},
};
const Words kAllWords = {"BIG", "LARGE", "HUGE", "CAT", "LION", "TIGER", "SMALL", "ANIMAL", "DOG"};

const char* const kNoFilter = "no filter";

// The words of `universe` that the filter passes, or {kNoFilter}.
Words Passing(const std::unique_ptr<Hash>& filter, const Words& universe = kAllWords) {
  if (!filter) return {kNoFilter};
  Words passing;
  for (const std::string& word : universe) {
    if (filter->Contains(word)) passing.push_back(word);
  }
  return passing;
}

class ConceptFilter : public ::testing::Test {
 protected:
  void SetUp() override { dictionary_.SetThesaurusPath(dir_.Path("thes.dat")); }
  void Write(const std::vector<ThesaurusRecord>& records) {
    WriteThesaurus(dir_.Path("thes.dat"), records);
  }
  void WriteRaw(const std::string& bytes) { WriteBytes(dir_.Path("thes.dat"), bytes); }

  TempDir dir_;
  Dictionary dictionary_;
};

}  // namespace

// Guards key parsing and combining: union, intersection, case, ignored
// tokens, and which combinations mean no filter.
TEST_F(ConceptFilter, KeysCombine) {
  Write(kRecords);
  struct Case {
    const char* keys;
    Words passing;
  };
  const Case cases[] = {
      {"BIG,CAT", {"BIG", "CAT"}},  // intersection {2}
      {"-BIG,CAT", {"BIG", "CAT"}},
      {"+BIG,CAT", {"BIG", "LARGE", "HUGE", "CAT", "LION", "TIGER", "ANIMAL"}},
      {"big", {"BIG", "LARGE", "HUGE", "CAT"}},
      {"+Cat", {"BIG", "CAT", "LION", "TIGER", "ANIMAL"}},
      {"ANIMAL, 123", {"CAT", "LION", "TIGER", "ANIMAL", "DOG"}},  // 123 is no key
      {"BIG CAT", {"BIG", "LARGE", "HUGE", "CAT"}},                // first word only
      {" ,, dog ,", {"ANIMAL", "DOG"}},
      {"+ZEBRA,DOG", {"ANIMAL", "DOG"}},  // an unknown key adds nothing to a union
      {"", {kNoFilter}},
      {"+", {kNoFilter}},
      {"-", {kNoFilter}},
      {"123,#CAT", {kNoFilter}},
      {"ZEBRA", {kNoFilter}},  // a lone unknown key filters nothing
      {"+ZEBRA,YAK", {kNoFilter}},
      {"BIG,ZEBRA", {kNoFilter}},  // no id left: no filter (it once passed nothing)
      {"ZEBRA,BIG", {kNoFilter}},
      {"SMALL,DOG", {kNoFilter}},
      {"-ZEBRA,YAK", {kNoFilter}},
      {"BIG,CAT,LION", {kNoFilter}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.keys);
    EXPECT_EQ(Passing(dictionary_.BuildConceptFilter(test.keys, 0, nullptr)), test.passing);
  }
}

// A typo in a key filtered silently (an intersection with it emptied the
// word): the report names the unknown keys and an intersection that left
// no concept.
TEST_F(ConceptFilter, ReportNamesUnknownKeysAndEmptyIntersections) {
  Write(kRecords);
  struct Case {
    const char* keys;
    ConceptKeysReport report;
    const char* text;  // the words of a message about them
  };
  const Case cases[] = {
      {"BIG,CAT", {}, ""},
      {"+BIG,CAT", {}, ""},
      {"zebra", {{"ZEBRA"}, false}, "ZEBRA unknown"},
      {"big,zebra", {{"ZEBRA"}, true}, "ZEBRA unknown, none in common"},
      {"zebra, yak big, cat",
       {{"ZEBRA", "YAK"}, true},
       "ZEBRA unknown (and 1 more), none in common"},
      // A union keeps the known keys' concepts.
      {"+ZEBRA,DOG,YAK,GNU", {{"ZEBRA", "YAK", "GNU"}, false}, "ZEBRA unknown (and 2 more)"},
      {"SMALL,DOG", {{}, true}, "none in common"},
      {"123", {}, ""},  // no key at all
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.keys);
    ConceptKeysReport report{{"STALE"}, true};
    dictionary_.BuildConceptFilter(test.keys, 0, nullptr, &report);
    EXPECT_EQ(report.unknownKeys, test.report.unknownKeys);
    EXPECT_EQ(report.noneShared, test.report.noneShared);
    EXPECT_EQ(report.Text(), test.text);
    // The same without collecting the words, for a question before a search.
    EXPECT_EQ(dictionary_.ReportConceptKeys(test.keys), report);
  }
}

// Guards the missing file: no key ever filters, even an intersection.
TEST_F(ConceptFilter, NoThesaurusFile) {
  for (const char* keys : {"BIG", "BIG,CAT", "+BIG,CAT", "BIG,ZEBRA"}) {
    SCOPED_TRACE(keys);
    ConceptKeysReport report;
    EXPECT_EQ(dictionary_.BuildConceptFilter(keys, 0, nullptr, &report), nullptr);
    EXPECT_TRUE(report.Empty());  // no key is a typo without a thesaurus
    EXPECT_TRUE(dictionary_.ReportConceptKeys(keys).Empty());
  }
  std::vector<int> ids{9};
  EXPECT_EQ(dictionary_.LookupConcepts("BIG", ids), 0);
  EXPECT_EQ(ids, std::vector<int>{9});
  EXPECT_EQ(dictionary_.CollectConceptWords({1}, 0, nullptr), nullptr);
}

// Guards the two building blocks on their own.
TEST_F(ConceptFilter, LookupAndCollect) {
  Write(kRecords);
  std::vector<int> ids{9};
  EXPECT_EQ(dictionary_.LookupConcepts("TIGER", ids), 2);
  EXPECT_EQ(ids, (std::vector<int>{9, 4, 5}));
  EXPECT_EQ(dictionary_.LookupConcepts("ZEBRA", ids), 0);
  EXPECT_EQ(dictionary_.LookupConcepts("tiger", ids), 0);  // keys come upper-cased
  EXPECT_EQ(ids.size(), 3u);

  EXPECT_EQ(Passing(dictionary_.CollectConceptWords({}, 0, nullptr)), Words{kNoFilter});
  EXPECT_EQ(Passing(dictionary_.CollectConceptWords({3, 6}, 0, nullptr)), (Words{"HUGE", "SMALL"}));
  // Ids no record carries pass nothing.
  EXPECT_EQ(Passing(dictionary_.CollectConceptWords({99}, 0, nullptr)), Words{});
}

// Guards the per-position letters: only words of the length count, each set
// is narrowed to their letters, and no qualifying word clears the sets and
// passes nothing.
TEST_F(ConceptFilter, LengthAndLetterSets) {
  Write(kRecords);
  auto letters = [](const char* text) {
    LetterSet set = 0;
    for (const char* ch = text; *ch != '\0'; ++ch) set |= 1u << (*ch - 'A');
    return set;
  };

  // LARGE and TIGER are the five-letter words of +BIG,CAT.
  LetterSet sets[5] = {letters("LTX"), kAllLetters, 0x3FFFFFFFu, kAllLetters, letters("E")};
  auto filter = dictionary_.BuildConceptFilter("+BIG,CAT", 5, sets);
  EXPECT_EQ(Passing(filter), (Words{"LARGE", "TIGER"}));
  EXPECT_EQ(sets[0], letters("LT"));
  EXPECT_EQ(sets[1], letters("AI"));
  EXPECT_EQ(sets[2], letters("RG"));  // bits above Z fall away
  EXPECT_EQ(sets[3], letters("GE"));
  EXPECT_EQ(sets[4], letters("E"));

  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("big", 4, nullptr)), Words{"HUGE"});

  LetterSet none[9];
  std::fill(std::begin(none), std::end(none), kAllLetters);
  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("BIG", 9, none)), Words{});
  for (const LetterSet set : none) EXPECT_EQ(set, 0u);

  LetterSet apart[3] = {kAllLetters, kAllLetters, kAllLetters};
  // No concept in common: no filter, and the sets stay.
  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("SMALL,DOG", 3, apart)), Words{kNoFilter});
  for (const LetterSet set : apart) EXPECT_EQ(set, kAllLetters);
}

// Fault: the filter passed every word on the bit of a concept word, so
// words of other meanings were listed with the concept's own. Each word
// here shares the bit of a concept word: LOVE that of TASK, ACHE of STAG,
// VIALS of MOOSE, INPUT of SHEEP, and AACAT of CAT (leading A's).
TEST_F(ConceptFilter, WordsOnTheBitOfAConceptWordDoNotPass) {
  Write({{"TASK", {1}},
         {"LIFT", {1}},
         {"MOVE", {1}},
         {"STAG", {2}},
         {"MOOSE", {2}},
         {"SHEEP", {2}},
         {"CAT", {2}}});
  const std::pair<const char*, const char*> sharing[] = {
      {"LOVE", "TASK"}, {"ACHE", "STAG"}, {"VIALS", "MOOSE"}, {"INPUT", "SHEEP"}, {"AACAT", "CAT"}};
  for (const auto& [other, word] : sharing)
    EXPECT_EQ(Hash(65536).Index(other), Hash(65536).Index(word)) << other;

  const Words universe = {"LOVE",  "TASK",  "LIFT",  "MOVE",  "ACHE", "STAG", "VIALS",
                          "MOOSE", "INPUT", "SHEEP", "AACAT", "CAT",  "MOST"};
  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("TASK", 0, nullptr), universe),
            (Words{"TASK", "LIFT", "MOVE"}));
  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("stag", 0, nullptr), universe),
            (Words{"STAG", "MOOSE", "SHEEP", "CAT"}));
  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("+task,stag", 5, nullptr), universe),
            (Words{"MOOSE", "SHEEP"}));
  // LOVE has a letter of TASK, LIFT or MOVE at every position, so the
  // letter sets alone keep it; the filter must not.
  LetterSet sets[4] = {kAllLetters, kAllLetters, kAllLetters, kAllLetters};
  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("TASK", 4, sets), universe),
            (Words{"TASK", "LIFT", "MOVE"}));
  for (std::size_t pos = 0; pos < 4; ++pos) EXPECT_NE(sets[pos] & 1u << ("LOVE"[pos] - 'A'), 0u);
}

// Guards the cap on a union: more than 128 distinct ids keep the first 128.
TEST_F(ConceptFilter, UnionKeepsFirst128Ids) {
  std::vector<int> first, second;
  for (int id = 1; id <= 100; ++id) first.push_back(id);
  for (int id = 51; id <= 150; ++id) second.push_back(id);
  Write({{"SOME", first}, {"MORE", second}, {"EDGE", {128}}, {"OVER", {129}}});
  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("+SOME,MORE", 0, nullptr),
                    {"SOME", "MORE", "EDGE", "OVER"}),
            (Words{"SOME", "MORE", "EDGE"}));
}

// Guards reading damaged records: each is read through to its 0, so the
// records after it keep their sync, and bad words or ids are never used.
TEST_F(ConceptFilter, HostileRecords) {
  std::vector<int> manyIds;
  for (int id = 1; id <= 200; ++id) manyIds.push_back(id);
  std::string bytes = EncodeThesaurus({
      {std::string(40, 'Q'), {2}},  // too long
      {"CAT", {2, 4}},
      {"MANY", manyIds},              // over 128 ids
      {"ODD", {0x8000, 3, 0xFFFF}},   // ids out of range
      {"C4T", {2}},                   // not only letters
      {"cat", {2}},                   // lower case
      {"", {2}},                      // no word
      {std::string("CA\x80T"), {2}},  // a byte above 0x7F
      {"DOG", {7}},
  });
  bytes += std::string("TAIL\0\0", 6) + std::string("\x02\x00\x07", 3);  // cut inside an id
  WriteRaw(bytes);

  std::vector<int> ids;
  EXPECT_EQ(dictionary_.LookupConcepts("CAT", ids), 2);
  ids.clear();
  EXPECT_EQ(dictionary_.LookupConcepts("MANY", ids), 128);
  EXPECT_EQ(ids.back(), 128);
  ids.clear();
  EXPECT_EQ(dictionary_.LookupConcepts("ODD", ids), 1);
  EXPECT_EQ(ids, std::vector<int>{3});
  ids.clear();
  EXPECT_EQ(dictionary_.LookupConcepts("DOG", ids), 1);
  ids.clear();
  EXPECT_EQ(dictionary_.LookupConcepts("C4T", ids), 0);
  EXPECT_EQ(dictionary_.LookupConcepts("TAIL", ids), 1);  // whole ids before the end count

  const Words universe = {"CAT", "MANY", "ODD", "C4T", "DOG", "TAIL", std::string(40, 'Q')};
  LetterSet sets[3] = {kAllLetters, kAllLetters, kAllLetters};
  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("+CAT,DOG", 0, nullptr), universe),
            (Words{"CAT", "MANY", "DOG", "TAIL"}));
  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("+CAT,DOG", 3, sets), universe),
            (Words{"CAT", "DOG"}));
  EXPECT_EQ(sets[0], (1u << ('C' - 'A')) | (1u << ('D' - 'A')));
  EXPECT_EQ(sets[1], (1u << ('A' - 'A')) | (1u << ('O' - 'A')));
  EXPECT_EQ(sets[2], (1u << ('T' - 'A')) | (1u << ('G' - 'A')));
}

// Guards a file cut inside a word, and a file of garbage: nothing crashes
// and no set gets a bit that is no letter.
TEST_F(ConceptFilter, TruncatedAndGarbageFiles) {
  WriteRaw(EncodeThesaurus({{"CAT", {2}}}) + "TRU");
  std::vector<int> ids;
  EXPECT_EQ(dictionary_.LookupConcepts("CAT", ids), 1);
  EXPECT_EQ(dictionary_.LookupConcepts("TRU", ids), 0);
  EXPECT_EQ(Passing(dictionary_.BuildConceptFilter("CAT", 3, nullptr), {"CAT", "TRU"}),
            Words{"CAT"});

  std::string garbage;
  for (int n = 0; n < 4096; ++n) garbage.push_back(static_cast<char>(n * 37 + 11));
  WriteRaw(garbage);
  LetterSet sets[4] = {0x3FFFFFFFu, 0x3FFFFFFFu, 0x3FFFFFFFu, 0x3FFFFFFFu};
  if (dictionary_.BuildConceptFilter("+CAT,DOG,A", 4, sets)) {
    for (const LetterSet set : sets) EXPECT_EQ(set & ~kAllLetters, 0u);
  }
}
