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
// wildcard arrays or cut without a word, and a resumable form that drops
// hits the recursive one finds.
TEST(PatternSearch, MendedFaults) {
  const std::string longest = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF";
  const auto dictionary =
      MakeTestDictionary({"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSTU", longest, longest + "G",
                          "CA", "CAT", "ACT", "BA", "AB", "BB", "CC", "AA", "BC"});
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
      {"25 wildcards: no word of 25 letters", {twentyFive}, {}},
      {"21 wildcards: the 21-letter word, not a 20-letter one",
       {std::string(21, '.')},
       {"1     ABCDEFGHIJKLMNOPQRSTU\n"}},
      {"32 wildcards", {std::string(32, '.')}, {"1     " + longest + "\n"}},
      {"32 fixed positions", {std::string(32, ':')}, {"1     " + longest + "\n"}},
      {"prefixes of 25 wildcards",
       {twentyFive, SearchType::Prefix, 19, 40},
       {"1     ABCDEFGHIJKLMNOPQRST\n", "2     ABCDEFGHIJKLMNOPQRSTU\n"}},
      {"33 positions are refused, not cut",
       {std::string(32, ':') + "u", SearchType::Prefix, 20, 21},
       {}},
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

// A phrase of 21 letters or more was cut to its first 20 and answered with
// phrases of 20 letters, none an anagram of what was typed. The longest
// pattern, 32 positions, is searched in every type and form, with and
// without a concept filter; one more position is refused with a word.
TEST(PatternSearch, LongPatternsAreSearchedWhole) {
  const std::string tiles21 = "thequickbrownfoxjumps";
  const std::string tiles32 = "thequickbrownfoxjumpsoverthelazy";
  const std::string tiles33 = tiles32 + "a";
  std::string word32 = tiles32;
  UpperCase(word32);
  const auto dictionary = MakeTestDictionary(
      {"A", "BROWN", "FOX", "JUMP", "JUMPS", "LAZY", "OVER", "QUICK", "THE", word32, word32 + "A"});
  const TempDir dir;
  WriteThesaurus(dir.Path("thes.dat"), {{word32, {1}}, {"FOX", {1}}, {"LAZY", {2}}});
  dictionary->SetThesaurusPath(dir.Path("thes.dat"));
  const std::string fixed32 = "THE" + tiles32.substr(3);
  const std::string refused = "The pattern has 33 positions; a search takes at most 32.";
  // Each phrase of 32 letters comes with the word of 32 letters.
  const Lines phrases32 = {"1     BROWN FOX JUMPS LAZY OVER QUICK THE THE \n",
                           "2     " + word32 + " \n"};
  struct LongCase {
    const char* why;
    SearchQuery query;
    Lines expected;
    std::string fault;
  };
  const LongCase cases[] = {
      {"a phrase of 21 letters",
       {tiles21, SearchType::MultiWord},
       {"1     BROWN FOX JUMPS QUICK THE \n"},
       ""},
      {"a phrase of 32 letters", {tiles32, SearchType::MultiWord}, phrases32, ""},
      {"a phrase of 32 letters, at most 8 words",
       {tiles32, SearchType::MultiWord, 0, 0, 0, 8},
       phrases32,
       ""},
      {"a phrase of 32 letters, three of them fixed",
       {fixed32, SearchType::MultiWord},
       phrases32,
       ""},
      {"a phrase of 32 letters with wildcards for THE",
       {"..." + tiles32.substr(3), SearchType::MultiWord},
       {"1     A A A BROWN FOX JUMPS LAZY OVER QUICK THE \n",
        "2     BROWN FOX FOX JUMPS LAZY OVER QUICK THE \n",
        "3     BROWN FOX JUMPS LAZY OVER QUICK THE THE \n", "4     " + word32 + " \n"},
       ""},
      {"a phrase of 32 letters, the filter passes phrases",
       {tiles32, SearchType::MultiWord, 0, 0, 0, 0, "LAZY"},
       phrases32,
       ""},
      {"a word of 32 letters", {tiles32}, {"1     " + word32 + "\n"}, ""},
      {"a word of 32 letters, three of them fixed", {fixed32}, {"1     " + word32 + "\n"}, ""},
      {"a word of 32 letters in the filter",
       {tiles32, SearchType::Anagram, 0, 0, 0, 0, "FOX"},
       {"1     " + word32 + "\n"},
       ""},
      {"a word of 32 letters out of the filter",
       {tiles32, SearchType::Anagram, 0, 0, 0, 0, "LAZY"},
       {},
       ""},
      {"prefixes of 32 positions",
       {word32, SearchType::Prefix},
       {"1     THE\n", "2     " + word32 + "\n"},
       ""},
      {"prefixes of 32 positions in the filter",
       {word32, SearchType::Prefix, 0, 0, 0, 0, "FOX"},
       {"1     " + word32 + "\n"},
       ""},
      {"suffixes of 32 positions",
       {std::string(28, ':') + "LAZY", SearchType::Suffix},
       {"1     LAZY\n", "2     " + word32 + "\n"},
       ""},
      {"suffixes of 32 positions in the filter",
       {std::string(28, ':') + "LAZY", SearchType::Suffix, 0, 0, 0, 0, "LAZY"},
       {"1     LAZY\n"},
       ""},
      {"a word of 33 letters", {tiles33}, {}, refused},
      {"a phrase of 33 letters", {tiles33, SearchType::MultiWord}, {}, refused},
      {"prefixes of 33 positions", {word32 + "A", SearchType::Prefix}, {}, refused},
      {"suffixes of 33 positions", {std::string(33, ':'), SearchType::Suffix}, {}, refused},
      {"33 positions with a filter",
       {tiles33, SearchType::Anagram, 0, 0, 0, 0, "FOX"},
       {},
       refused},
      {"33 positions, white space between them",
       {" " + tiles32.substr(0, 16) + " \t" + tiles32.substr(16) + " .", SearchType::MultiWord},
       {},
       refused},
  };
  for (const LongCase& c : cases) {
    for (const SearchForm& form : kAllForms) {
      SCOPED_TRACE(std::string(c.why) + ", " + form.name + ": " + Describe(c.query));
      std::string fault = "not set";
      long count = -1;
      EXPECT_EQ(RunSearch(*dictionary, c.query, form, &count, &fault), c.expected);
      EXPECT_EQ(count, static_cast<long>(c.expected.size()));
      EXPECT_EQ(fault, c.fault);
    }
  }
}

// The widest pool of the longest pattern, every letter once and six of
// them twice, is still one packed word: the phrases are all found and the
// dead ends met on the way are told apart.
TEST(PatternSearch, WidestPoolOfTheLongestPattern) {
  const auto dictionary =
      MakeTestDictionary({"ABC", "ABCDEF", "ABCDEFGHIJKLM", "DEF", "FED", "NOPQRSTUVWXYZ"});
  const std::string tiles = "nopqrstuvwxyzfedcbaghijklmabcdef";
  const Case cases[] = {
      {"no word limit",
       {tiles, SearchType::MultiWord},
       {"1     ABC ABCDEFGHIJKLM DEF NOPQRSTUVWXYZ \n",
        "2     ABC ABCDEFGHIJKLM FED NOPQRSTUVWXYZ \n",
        "3     ABCDEF ABCDEFGHIJKLM NOPQRSTUVWXYZ \n"}},
      {"at most 3 words",
       {tiles, SearchType::MultiWord, 0, 0, 0, 3},
       {"1     ABCDEF ABCDEFGHIJKLM NOPQRSTUVWXYZ \n"}},
      {"one tile short", {tiles.substr(1), SearchType::MultiWord}, {}},
  };
  for (const Case& c : cases) {
    for (const SearchForm& form : kAllForms) {
      SCOPED_TRACE(std::string(c.why) + ", " + form.name + ": " + Describe(c.query));
      EXPECT_EQ(RunSearch(*dictionary, c.query, form), c.expected);
    }
  }
}

// A malformed set found nothing and said nothing; every type now refuses
// it with what is wrong, before any search runs.
TEST(PatternSearch, RefusedPatternsSayWhy) {
  const auto dictionary = MakeTestDictionary(kWords);
  struct Refusal {
    const char* pattern;
    const char* fault;
  };
  const Refusal refusals[] = {
      {"[ab", "The set \"[ab\" has no closing \"]\"."},
      {"ca[t", "The set \"[t\" has no closing \"]\"."},
      {"ca[", "The set \"[\" has no closing \"]\"."},
      {"c[a-", "The set \"[a-\" has no closing \"]\"."},
      {"[a-]t", "The set \"[a-]\" has a range without its last letter after \"-\"."},
      {"c[a t]t", "The set \"[a t]\" holds something other than letters and ranges such as a-m."},
      {"c[!1]t", "The set \"[!1]\" holds something other than letters and ranges such as a-m."},
      {"[abcdefghijklmnopqrstuvwxyz", "The set \"[abcdefghijklmnopqrs...\" has no closing \"]\"."},
      // A quote is never cut inside a UTF-8 character (\xC3\xA9 is one).
      {"[abcdefghijklmnopqr\xC3\xA9]",
       "The set \"[abcdefghijklmnopqr...\" holds something other than letters and ranges such "
       "as a-m."},
      {"cat[ab", "The set \"[ab\" has no closing \"]\"."},
      // The set is named before the length: it is the first fault met.
      {"[a-]................................",
       "The set \"[a-]\" has a range without its last "
       "letter after \"-\"."},
      {"..................................[a-]",
       "The set \"[a-]\" has a range without its last "
       "letter after \"-\"."},
  };
  for (const Refusal& refusal : refusals) {
    for (const SearchType type :
         {SearchType::Anagram, SearchType::Prefix, SearchType::Suffix, SearchType::MultiWord}) {
      for (const SearchForm& form : kAllForms) {
        const SearchQuery query{refusal.pattern, type};
        SCOPED_TRACE(std::string(form.name) + ": " + Describe(query));
        std::string fault;
        EXPECT_EQ(RunSearch(*dictionary, query, form, nullptr, &fault), Lines{});
        EXPECT_EQ(fault, refusal.fault);
      }
    }
    SearchPattern pattern;
    EXPECT_EQ(pattern.Parse(refusal.pattern), refusal.fault);
    EXPECT_EQ(pattern.positionCount, 0);
  }
  // A pattern searched has no fault, also without nodes.
  Dictionary empty;
  EXPECT_EQ(empty.Search("cat", SearchType::Anagram, 0, 0, 0, 0), "");
  EXPECT_EQ(empty.BeginSearch("[ab", SearchType::Anagram, 0, 0, 0, 0),
            "The set \"[ab\" has no closing \"]\".");
  EXPECT_EQ(dictionary->Search("c[ab]t", SearchType::Anagram, 0, 0, 0, 0), "");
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

// Fault: words on the filter bit of a concept word were listed too: LOVE
// beside TASK for the key "work".
TEST(PatternSearch, ConceptFilterPassesOnlyItsWords) {
  const auto dictionary =
      MakeTestDictionary({"ACT", "CAT", "DOG", "TAC", "LIFT", "LOVE", "MOST", "MOVE", "TASK"});
  const TempDir dir;
  WriteThesaurus(dir.Path("thes.dat"), {{"CAT", {1}},
                                        {"FELINE", {1, 2}},
                                        {"DOG", {2}},
                                        {"LIFT", {3}},
                                        {"MOVE", {3}},
                                        {"TASK", {3}},
                                        {"WORK", {3}}});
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
      {"no word on the bit of a concept word",
       {"....", SearchType::Anagram, 0, 0, 0, 0, "work"},
       {"1     LIFT\n", "2     MOVE\n", "3     TASK\n"}},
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
