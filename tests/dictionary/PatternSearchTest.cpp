#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "dictionary/PatternSearch.h"
#include "tests/dictionary/SearchRunner.h"
#include "tests/support/TestDictionary.h"
#include "tests/support/ThesaurusFixture.h"

namespace {

using Lines = std::vector<std::string>;

const std::vector<std::string> kWords = {
    "ACT", "AS",  "AT",   "CA",   "CAST", "CAT",  "CATS",  "COT", "CST", "CUT",   "DOG",
    "GOD", "ING", "KING", "RING", "SAT",  "SING", "SINGS", "TA",  "TAC", "BRING",
};

struct Case {
  const char* why;
  SearchQuery query;
  Lines expected;
};

// The basic pattern elements and search types, in every form.
TEST(PatternSearch, FindsWhatEachElementAllows) {
  const auto dictionary = MakeTestDictionary(kWords);
  const Case cases[] = {
      {"tiles: graph order", {"cat"}, {"1     ACT\n", "2     CAT\n", "3     TAC\n"}},
      {"vowel position", {"C*T"}, {"1     CAT\n", "2     COT\n", "3     CUT\n"}},
      {"consonant position", {"C=T"}, {"1     CST\n"}},
      {"any letter", {"C:T"}, {"1     CAT\n", "2     COT\n", "3     CST\n", "4     CUT\n"}},
      {"any-letter wildcard, each word once",
       {"c.t"},
       {"1     ACT\n", "2     CAT\n", "3     COT\n", "4     CST\n", "5     CUT\n", "6     TAC\n"}},
      {"vowel wildcard",
       {"c+t"},
       {"1     ACT\n", "2     CAT\n", "3     COT\n", "4     CUT\n", "5     TAC\n"}},
      {"consonant wildcard", {"c-t"}, {"1     CST\n"}},
      {"white space and other characters are no element",
       {" c a\t#t "},
       {"1     ACT\n", "2     CAT\n", "3     TAC\n"}},
      {"fixed set", {"C[AO]T"}, {"1     CAT\n", "2     COT\n"}},
      {"fixed set with range and complement",
       {"C[^A-N]T"},
       {"1     COT\n", "2     CST\n", "3     CUT\n"}},
      {"set of vowels equals *", {"C[AEIOU]T"}, {"1     CAT\n", "2     COT\n", "3     CUT\n"}},
      {"pool set", {"c[a-o]t"}, {"1     ACT\n", "2     CAT\n", "3     COT\n", "4     TAC\n"}},
      {"pool set complement", {"c[!a-o]t"}, {"1     CST\n", "2     CUT\n"}},
      {"[!] is any letter",
       {"c[!]t"},
       {"1     ACT\n", "2     CAT\n", "3     COT\n", "4     CST\n", "5     CUT\n", "6     TAC\n"}},
      {"[] stands for nothing", {"c[]t"}, {}},
      {"a range backwards adds nothing", {"C[Z-A]T"}, {}},
      {"prefixes of tiles, lengths 2-3",
       {"cats", SearchType::Prefix, 2, 3},
       {"1     AS\n", "2     AT\n", "3     CA\n", "4     TA\n", "5     ACT\n", "6     CAT\n",
        "7     CST\n", "8     SAT\n", "9     TAC\n"}},
      {"prefixes: a fixed first letter",
       {"C:::", SearchType::Prefix, 3, 9},
       {"1     CAT\n", "2     COT\n", "3     CST\n", "4     CUT\n", "5     CAST\n",
        "6     CATS\n"}},
      {"suffixes of :ING, lengths 3-4",
       {":ING", SearchType::Suffix, 3, 4},
       {"1     ING\n", "2     KING\n", "3     RING\n", "4     SING\n"}},
      {"suffixes: lengths cut to the pattern",
       {"::ING", SearchType::Suffix, 4, 40},
       {"1     KING\n", "2     RING\n", "3     SING\n", "4     BRING\n"}},
      {"anagrams ignore the lengths",
       {"cat", SearchType::Anagram, 5, 1, 4, 1},
       {"1     ACT\n", "2     CAT\n", "3     TAC\n"}},
      {"phrases of DOGCAT",
       {"dogcat", SearchType::MultiWord},
       {"1     ACT DOG \n", "2     ACT GOD \n", "3     CAT DOG \n", "4     CAT GOD \n",
        "5     DOG TAC \n", "6     GOD TAC \n"}},
      {"phrases of at least three words", {"dogcat", SearchType::MultiWord, 0, 0, 3, 0}, {}},
      {"phrases of words of at most 2 letters",
       {"atas", SearchType::MultiWord, 0, 2},
       {"1     AS AT \n", "2     AS TA \n"}},
      {"empty pattern", {""}, {}},
      {"white space only", {" \t ", SearchType::MultiWord}, {}},
  };
  for (const Case& c : cases) {
    for (const SearchForm& form : kAllForms) {
      SCOPED_TRACE(std::string(c.why) + ", " + form.name + ": " + Describe(c.query));
      long count = -1;
      EXPECT_EQ(RunSearch(*dictionary, c.query, form, &count), c.expected);
      EXPECT_EQ(count, static_cast<long>(c.expected.size()));
    }
  }
}

// Guards against a malformed set read past its end, an empty fixed set
// taken for an open position, long patterns overflowing the position and
// wildcard arrays, and a resumable form that drops hits the recursive one
// finds.
TEST(PatternSearch, MendedFaults) {
  const auto dictionary = MakeTestDictionary({"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSTU", "CA",
                                              "CAT", "ACT", "BA", "AB", "BB", "CC", "AA", "BC"});
  const std::string twentyFive(25, '.');
  const Case cases[] = {
      {"a set without its end refuses the pattern", {"ca[t"}, {}},
      {"a set with a range without end", {"c[a-]t"}, {}},
      {"a set with a non-letter item", {"c[a t]t"}, {}},
      {"a set ending the pattern", {"ca["}, {}},
      {"a malformed set refuses the good part too", {"cat[", SearchType::Prefix, 1, 3}, {}},
      {"an empty fixed set fits no letter", {"CA[^A-Z]"}, {}},
      {"an empty fixed set beyond a prefix",
       {"CA[^A-Z]", SearchType::Prefix, 2, 3},
       {"1     CA\n"}},
      {"25 wildcards: the first 20 count", {twentyFive}, {"1     ABCDEFGHIJKLMNOPQRST\n"}},
      {"25 fixed positions: the first 20 count",
       {std::string(25, ':')},
       {"1     ABCDEFGHIJKLMNOPQRST\n"}},
      {"prefixes of 25 wildcards",
       {twentyFive, SearchType::Prefix, 19, 40},
       {"1     ABCDEFGHIJKLMNOPQRST\n"}},
      {"a tile past the limit is ignored with its letter",
       {std::string(20, ':') + "u", SearchType::Prefix, 20, 21},
       {"1     ABCDEFGHIJKLMNOPQRST\n"}},
      {"resumable anagrams with maxLength below the pattern",
       {"cat", SearchType::Anagram, 0, 2},
       {"1     ACT\n", "2     CAT\n"}},
      {"resumable anagrams with minLength above the pattern",
       {"cat", SearchType::Anagram, 4, 0},
       {"1     ACT\n", "2     CAT\n"}},
      {"resumable prefixes with minCount above 1",
       {"CAT", SearchType::Prefix, 2, 3, 2, 0},
       {"1     CA\n", "2     CAT\n"}},
      {"prefixes with minLength above maxLength", {"CAT", SearchType::Prefix, 3, 2}, {}},
      // Wildcard {a,b} takes B first and must pass it to {b,c} for BA.
      {"wildcards trade letters",
       {"[ab][bc]"},
       {"1     AB\n", "2     BA\n", "3     BB\n", "4     BC\n", "5     CA\n"}},
  };
  for (const Case& c : cases) {
    for (const SearchForm& form : kAllForms) {
      SCOPED_TRACE(std::string(c.why) + ", " + form.name + ": " + Describe(c.query));
      EXPECT_EQ(RunSearch(*dictionary, c.query, form), c.expected);
    }
  }
}

// With a fixed position, a phrase may first be met in an order whose
// sorted text is below the last one written; writing only rising phrases
// would lose it (ACT DOG here).
TEST(PatternSearch, PhrasesWithFixedPositionsLoseNone) {
  const auto dictionary = MakeTestDictionary({"ACT", "CAT", "DOG", "GOD"});
  const Lines expected = {"1     CAT DOG \n", "2     CAT GOD \n", "3     ACT DOG \n"};
  // All open: the orders that begin with DOG or GOD add nothing.
  const Lines allOpen = {"1     ACT DOG \n", "2     ACT GOD \n", "3     CAT DOG \n",
                         "4     CAT GOD \n"};
  for (const SearchForm& form : kAllForms) {
    SCOPED_TRACE(form.name);
    EXPECT_EQ(RunSearch(*dictionary, {"=ogat.", SearchType::MultiWord}, form), expected);
    EXPECT_EQ(RunSearch(*dictionary, {"dogcat", SearchType::MultiWord}, form), allOpen);
  }
}

// Words that are prefixes of others sort first: "A AB", never "AB A".
TEST(PatternSearch, PhrasesSortByBytes) {
  const auto dictionary = MakeTestDictionary({"A", "AB", "BA", "B"});
  const Lines expected = {"1     A A B B \n", "2     A AB B \n", "3     A B BA \n",
                          "4     AB AB \n",   "5     AB BA \n",  "6     BA BA \n"};
  for (const SearchForm& form : kAllForms) {
    SCOPED_TRACE(form.name);
    EXPECT_EQ(RunSearch(*dictionary, {"aabb", SearchType::MultiWord}, form), expected);
  }
}

// Guards the hit cap: a search ends at the cap's hit in both forms and
// for every type, says so, and the next search without a cap finds all.
TEST(PatternSearch, HitCapEndsTheSearch) {
  const auto dictionary = MakeTestDictionary({"ACT", "CAT", "DOG", "GOD", "TAC"});
  const SearchQuery queries[] = {
      {"cat"}, {"dogcat", SearchType::MultiWord}, {"=ogat.", SearchType::MultiWord}};
  for (const SearchQuery& query : queries) {
    for (const SearchForm& form : kAllForms) {
      SCOPED_TRACE(std::string(form.name) + ": " + Describe(query));
      std::ostringstream out;
      dictionary->SetOutput(&out);
      PatternSearch search(*dictionary);
      search.SetHitCap(2);
      if (form.sliceSteps == 0) {
        search.Search(query.pattern, query.type, 0, 0, 0, 0, "");
      } else {
        search.BeginSearch(query.pattern, query.type, 0, 0, 0, 0, "");
        while (search.ContinueSearch(form.sliceSteps) == 0) {
        }
      }
      EXPECT_EQ(search.GetMatchCount(), 2);
      EXPECT_TRUE(search.HitCapReached());
      EXPECT_EQ(SplitLines(out.str()).size(), 2u);
      search.SetHitCap(0);
      search.Search(query.pattern, query.type, 0, 0, 0, 0, "");
      EXPECT_GT(search.GetMatchCount(), 2);
      EXPECT_FALSE(search.HitCapReached());
      dictionary->SetOutput(nullptr);
    }
  }
}

TEST(PatternSearch, ConceptFilterPassesOnlyItsWords) {
  const auto dictionary = MakeTestDictionary({"ACT", "CAT", "DOG", "TAC"});
  const TempDir dir;
  WriteThesaurus(dir.Path("thes.dat"), {{"CAT", {1}}, {"FELINE", {1, 2}}, {"DOG", {2}}});
  dictionary->SetThesaurusPath(dir.Path("thes.dat"));
  const Case cases[] = {
      {"one concept", {"cat", SearchType::Anagram, 0, 0, 0, 0, "feline"}, {"1     CAT\n"}},
      {"a union",
       {"...", SearchType::Anagram, 0, 0, 0, 0, "+CAT,DOG"},
       {"1     CAT\n", "2     DOG\n"}},
      {"an unknown key filters nothing",
       {"cat", SearchType::Anagram, 0, 0, 0, 0, "LION"},
       {"1     ACT\n", "2     CAT\n", "3     TAC\n"}},
      {"an intersection with an unknown key filters nothing",
       {"cat", SearchType::Anagram, 0, 0, 0, 0, "feline,zzzz"},
       {"1     ACT\n", "2     CAT\n", "3     TAC\n"}},
      {"keys of only a sign filter nothing",
       {"cat", SearchType::Anagram, 0, 0, 0, 0, "+"},
       {"1     ACT\n", "2     CAT\n", "3     TAC\n"}},
      {"phrases are not filtered",
       {"catdog", SearchType::MultiWord, 0, 0, 0, 0, "FELINE"},
       {"1     ACT DOG \n", "2     CAT DOG \n", "3     DOG TAC \n"}},
  };
  for (const Case& c : cases) {
    for (const SearchForm& form : kAllForms) {
      SCOPED_TRACE(std::string(c.why) + ", " + form.name + ": " + Describe(c.query));
      EXPECT_EQ(RunSearch(*dictionary, c.query, form), c.expected);
    }
  }
  // A later search without keys drops the filter.
  EXPECT_EQ(RunSearch(*dictionary, {"cat"}, kRecursive).size(), 3u);
}

// Every 4-letter word over 13 letters: more than one slice of work.
std::vector<std::string> ManyWords() {
  std::vector<std::string> words;
  const std::string letters = "ABCDEFGHIJKLM";
  for (const char a : letters)
    for (const char b : letters)
      for (const char c : letters)
        for (const char d : letters) words.push_back({a, b, c, d});
  return words;
}

TEST(PatternSearch, ResumableSlices) {
  const auto dictionary = MakeTestDictionary(ManyWords());
  PatternSearch search(*dictionary);

  // Count the steps of the whole search.
  search.BeginSearch("::::", SearchType::Anagram, 0, 0, 0, 0, "");
  int steps = 1;
  while (search.ContinueSearch(1) == 0) ++steps;
  ASSERT_GT(steps, PatternSearch::kSliceSteps);
  EXPECT_EQ(search.GetMatchCount(), 13L * 13 * 13 * 13);
  EXPECT_EQ(search.ContinueSearch(), -1) << "a finished search stays finished";

  // A slice one step short of the end leaves work; the next step ends it.
  search.BeginSearch("::::", SearchType::Anagram, 0, 0, 0, 0, "");
  EXPECT_EQ(search.ContinueSearch(steps - 1), 0);
  EXPECT_EQ(search.ContinueSearch(1), -1);

  // The default slice is 30000 steps.
  search.BeginSearch("::::", SearchType::Anagram, 0, 0, 0, 0, "");
  EXPECT_EQ(search.ContinueSearch(), 0);
  const long afterOneSlice = search.GetMatchCount();
  EXPECT_GT(afterOneSlice, 0);
  EXPECT_LT(afterOneSlice, 13L * 13 * 13 * 13);
  search.BeginSearch("::::", SearchType::Anagram, 0, 0, 0, 0, "");
  EXPECT_EQ(search.ContinueSearch(PatternSearch::kSliceSteps - 1), 0);
  EXPECT_EQ(search.ContinueSearch(1), 0);
  EXPECT_EQ(search.GetMatchCount(), afterOneSlice);
  EXPECT_EQ(search.ContinueSearch(), -1);
}

TEST(PatternSearch, ResumableWithoutPassesEndsAtOnce) {
  const auto dictionary = MakeTestDictionary(kWords);
  PatternSearch search(*dictionary);
  EXPECT_EQ(search.ContinueSearch(), -1) << "no search set up";
  const SearchQuery queries[] = {
      {"CAT", SearchType::Prefix, 3, 2},
      {"CAT", SearchType::Suffix, 3, 2},
      {""},
      {"cat", static_cast<SearchType>(7)},
  };
  for (const SearchQuery& query : queries) {
    SCOPED_TRACE(Describe(query));
    search.BeginSearch(query.pattern, query.type, query.minLength, query.maxLength, query.minCount,
                       query.maxCount, "");
    EXPECT_EQ(search.ContinueSearch(), -1);
    EXPECT_EQ(search.GetMatchCount(), 0);
  }
}

TEST(PatternSearch, StopRequestedEndsTheResumableSearch) {
  const auto dictionary = MakeTestDictionary(ManyWords());
  PatternSearch search(*dictionary);
  search.BeginSearch("::::", SearchType::Anagram, 0, 0, 0, 0, "");
  ASSERT_EQ(search.ContinueSearch(), 0);
  const long found = search.GetMatchCount();
  StopRequested = true;
  EXPECT_EQ(search.ContinueSearch(), -1);
  EXPECT_EQ(search.GetMatchCount(), found);
  StopRequested = false;
  EXPECT_EQ(search.ContinueSearch(), -1) << "a stopped search stays stopped";

  // Each set-up clears the flag.
  StopRequested = true;
  search.BeginSearch("cat", SearchType::Anagram, 0, 0, 0, 0, "");
  EXPECT_FALSE(StopRequested);
  EXPECT_EQ(search.ContinueSearch(), -1);
  StopRequested = true;
  search.Search("::::", SearchType::Anagram, 0, 0, 0, 0, "");
  EXPECT_EQ(search.GetMatchCount(), 13L * 13 * 13 * 13);
}

// Without nodes nothing is set up and the resumable form ends at once
// instead of reporting work forever.
TEST(PatternSearch, WithoutNodes) {
  Dictionary dictionary;
  std::ostringstream out;
  dictionary.SetOutput(&out);
  StopRequested = true;
  dictionary.Search("cat", SearchType::Anagram, 0, 0, 0, 0);
  EXPECT_TRUE(StopRequested) << "no set-up without nodes";
  StopRequested = false;
  dictionary.BeginSearch("cat", SearchType::Anagram, 0, 0, 0, 0);
  EXPECT_EQ(dictionary.ContinueSearch(), -1);
  EXPECT_EQ(dictionary.GetMatchCount(), 0);
  EXPECT_EQ(out.str(), "");
}

// A resumable search holds node indexes of the graph it began on; loading
// another file into the same dictionary must end it, not walk the new
// nodes with the old indexes.
TEST(PatternSearch, LoadEndsAPendingSearch) {
  const TempDir dir;
  ASSERT_EQ(WriteTestDictionary(dir.Path("many.dic"), ManyWords()), "");
  ASSERT_EQ(WriteTestDictionary(dir.Path("few.dic"), {"ACT", "CAT"}), "");
  struct Case {
    const char* next;
    bool goesOn;  // whether the search then runs to its end
  };
  const Case cases[] = {
      {"few.dic", false},
      {"many.dic", false},    // the same words, yet new nodes
      {"missing.dic", true},  // nothing was read: the old graph stays
      {"bad.dic", false},     // refused: no nodes
  };
  WriteNodes(dir.Path("bad.dic"), {0x41000000u});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.next);
    Dictionary dictionary;
    ASSERT_EQ(dictionary.Load(dir.Path("many.dic")), "");
    dictionary.BeginSearch("::::", SearchType::Anagram, 0, 0, 0, 0);
    ASSERT_EQ(dictionary.ContinueSearch(), 0);
    const long found = dictionary.GetMatchCount();
    dictionary.Load(dir.Path(test.next));
    while (dictionary.ContinueSearch() == 0) {
    }
    EXPECT_EQ(dictionary.GetMatchCount(), test.goesOn ? 13L * 13 * 13 * 13 : found);
  }

  Dictionary dictionary;
  ASSERT_EQ(dictionary.Load(dir.Path("many.dic")), "");
  dictionary.BeginSearch("::::", SearchType::Anagram, 0, 0, 0, 0);
  ASSERT_EQ(dictionary.Load(dir.Path("few.dic")), "");
  dictionary.BeginSearch("cat", SearchType::Anagram, 0, 0, 0, 0);
  EXPECT_EQ(dictionary.ContinueSearch(), -1);
  EXPECT_EQ(dictionary.GetMatchCount(), 2);
}

// The dictionary's own operations reach the engine; without a stream the
// hits are only counted.
TEST(PatternSearch, ThroughTheDictionary) {
  const auto dictionary = MakeTestDictionary({"ACT", "CAT"});
  std::ostringstream out;
  dictionary->SetOutput(&out);
  dictionary->Search("cat", SearchType::Anagram, 0, 0, 0, 0);
  EXPECT_EQ(out.str(), "1     ACT\n2     CAT\n");
  EXPECT_EQ(dictionary->GetMatchCount(), 2);

  dictionary->SetOutput(nullptr);
  dictionary->BeginSearch("dogcat", SearchType::Anagram, 0, 0, 0, 0);
  while (dictionary->ContinueSearch() == 0) {
  }
  EXPECT_EQ(dictionary->GetMatchCount(), 0);
  dictionary->BeginSearch("cat", SearchType::Prefix, 3, 3, 0, 0);
  EXPECT_EQ(dictionary->ContinueSearch(), -1);
  EXPECT_EQ(dictionary->GetMatchCount(), 2);
  EXPECT_EQ(out.str(), "1     ACT\n2     CAT\n");
}

}  // namespace
