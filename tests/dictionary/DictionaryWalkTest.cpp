#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "tests/dictionary/GoldenGraph.h"
#include "tests/support/RunDir.h"
#include "tests/support/TestDictionary.h"

namespace {

std::unique_ptr<Dictionary> LoadGolden() {
  auto dictionary = std::make_unique<Dictionary>();
  const TempDir dir;
  WriteNodes(dir.Path("golden.dic"), GoldenNodes());
  EXPECT_EQ(dictionary->Load(dir.Path("golden.dic")), "");
  return dictionary;
}

// Random words over a few letters, so that many share prefixes and suffixes.
std::vector<std::string> RandomWords(std::mt19937& random, int count, const std::string& letters) {
  std::uniform_int_distribution<int> length(1, 9);
  std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
  std::vector<std::string> words;
  for (int n = 0; n < count; ++n) {
    std::string word(static_cast<std::size_t>(length(random)), ' ');
    for (char& ch : word) ch = letters[letter(random)];
    words.push_back(word);
  }
  return words;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

// Guards lookup and the longest-word walk against a std::set oracle, on both
// graph shapes our builder makes (plain trie and shared child lists).
TEST(DictionaryWalk, IsWordMatchesOracle) {
  std::mt19937 random(20240611);
  const std::vector<std::string> words = RandomWords(random, 3000, "ABEKSTZ");
  const std::set<std::string> oracle(words.begin(), words.end());
  const std::vector<std::string> probes = RandomWords(random, 3000, "ABEKSTYZ");
  std::size_t longest = 0;
  for (const std::string& word : oracle) longest = std::max(longest, word.size());

  for (const GraphShape shape : {GraphShape::Trie, GraphShape::Minimised}) {
    SCOPED_TRACE(shape == GraphShape::Trie ? "trie" : "minimised");
    const auto dictionary = MakeTestDictionary(words, shape);
    ASSERT_TRUE(dictionary->HasNodes());
    for (const std::string& word : words) ASSERT_TRUE(dictionary->IsWord(word)) << word;
    for (const std::string& probe : probes) {
      ASSERT_EQ(dictionary->IsWord(probe), oracle.count(probe) == 1) << probe;
    }
    EXPECT_EQ(dictionary->GetMaxDepth(), static_cast<int>(longest) - 1);

    std::ostringstream out;
    dictionary->WriteWords(out);
    std::string expected;
    for (std::string word : oracle) {
      for (char& ch : word) ch = static_cast<char>(ch - 'A' + 'a');
      expected += word + '\n';
    }
    EXPECT_EQ(out.str(), expected);
  }
}

// Guards the loader and walkers on the shipped dictionary: every word it
// writes is found, in strictly ascending order, and the longest matches.
TEST(DictionaryWalk, ShippedDictionary) {
  const std::string path = RunDirFile("vlmed.dic");
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is made by the dictionary_data target";
  Dictionary dictionary;
  ASSERT_EQ(dictionary.Load(path), "");
  std::ostringstream out;
  dictionary.WriteWords(out);
  const std::vector<std::string> words = Lines(out.str());
  ASSERT_GT(words.size(), 1000u);
  std::size_t longest = 0;
  for (std::size_t n = 0; n < words.size(); ++n) {
    if (n > 0) {
      ASSERT_LT(words[n - 1], words[n]);
    }
    std::string upper = words[n];
    ASSERT_TRUE(dictionary.IsWord(UpperCase(upper))) << upper;
    longest = std::max(longest, upper.size());
  }
  EXPECT_EQ(dictionary.GetMaxDepth(), static_cast<int>(longest) - 1);
}

// Guards the candidate letters of a pattern: the position of the first
// choice with its set, forced open positions filled in lower case, -2 when
// no word fits, and words of other lengths left out.
TEST(DictionaryWalk, ResolvePattern) {
  struct Case {
    std::vector<std::string> words;
    std::string pattern;
    int result;
    LetterSet mask;  // checked when result >= 0
    std::string after;
  };
  const LetterSet kA = 1u << 0, kB = 1u << 1, kC = 1u << 2, kD = 1u << 3, kI = 1u << 8,
                  kO = 1u << 14, kR = 1u << 17, kT = 1u << 19, kU = 1u << 20;
  const Case cases[] = {
      // a choice in the middle; the pattern stays as it was
      {{"CAT", "COT", "CUT"}, "C_T", 1, kA | kO | kU, "C_T"},
      // a blank given a letter settles the rest
      {{"CAT", "COT", "CUT"}, "CoT", -1, 0, "CoT"},
      // one open position over one-letter words
      {{"A", "I", "AT"}, " ", 0, kA | kI, " "},
      // nothing fits
      {{"CAT", "COT"}, "Q_Z", -2, 0, "Q_Z"},
      {{"CAT", "COT"}, "Cx_", -2, 0, "Cx_"},
      // forced open positions before the choice are filled, later ones left
      {{"CAT", "CAR", "DOG"}, "_A_", 2, kR | kT, "cA_"},
      {{"BAT", "CAT", "BIT"}, "__T", 0, kB | kC, "__T"},
      // every position forced
      {{"CAT", "COT"}, "_A_", -1, 0, "cAt"},
      // a lower-case letter given to a blank counts as that letter
      {{"COD", "COT", "CAT"}, "Co_", 2, kD | kT, "Co_"},
      // only words of exactly the pattern's length count
      {{"CA", "CAT", "CATS"}, "CA_", -1, 0, "CAt"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.pattern);
    const auto dictionary = MakeTestDictionary(test.words);
    std::string pattern = test.pattern;
    LetterSet mask = 0;
    EXPECT_EQ(dictionary->ResolvePattern(pattern, mask), test.result);
    if (test.result >= 0) {
      EXPECT_EQ(mask, test.mask);
    }
    EXPECT_EQ(pattern, test.after);
  }

  // Picking a letter at the returned position, as the board view does.
  const auto dictionary = MakeTestDictionary({"CAT", "COT", "CUT"});
  std::string pattern = "C_T";
  LetterSet mask = 0;
  ASSERT_EQ(dictionary->ResolvePattern(pattern, mask), 1);
  pattern[1] = 'o';
  EXPECT_EQ(dictionary->ResolvePattern(pattern, mask), -1);
  EXPECT_EQ(pattern, "CoT");

  Dictionary empty;
  pattern = "C_T";
  EXPECT_EQ(empty.ResolvePattern(pattern, mask), -1);
  pattern.clear();
  EXPECT_EQ(dictionary->ResolvePattern(pattern, mask), -1);
}

// Guards the two diagnostic formats on the example graph.
TEST(DictionaryWalk, DiagnosticFormats) {
  const auto dictionary = LoadGolden();
  std::ostringstream words;
  dictionary->WriteWords(words);
  EXPECT_EQ(words.str(), "a\nan\nat\nbe\n");

  std::ostringstream dump;
  dictionary->DumpNodes(dump);
  EXPECT_EQ(dump.str(), R"(Nodes: 30
0      0          0 (@)
1      27     T   1 (A)
2      29         2 (B)
3      0          3 (C)
4      0          4 (D)
5      0          5 (E)
6      0          6 (F)
7      0          7 (G)
8      0          8 (H)
9      0          9 (I)
10     0         10 (J)
11     0         11 (K)
12     0         12 (L)
13     0         13 (M)
14     0         14 (N)
15     0         15 (O)
16     0         16 (P)
17     0         17 (Q)
18     0         18 (R)
19     0         19 (S)
20     0         20 (T)
21     0         21 (U)
22     0         22 (V)
23     0         23 (W)
24     0         24 (X)
25     0         25 (Y)
26     0       L 26 (Z)
27     0      T  14 (N)
28     0      TL 20 (T)
29     0      TL  5 (E)
)");

  Dictionary empty;
  std::ostringstream none;
  empty.WriteWords(none);
  empty.DumpNodes(none);
  EXPECT_EQ(none.str(), "Nodes: 0\n");
}

// Guards the same-letters test: case and order do not matter, counts do, and
// no letters (or cleared ones) pass every word.
TEST(DictionaryWalk, AnagramLetters) {
  Dictionary dictionary;
  EXPECT_TRUE(dictionary.IsAnagram("ANYTHING"));
  dictionary.SetAnagramLetters("TEA");
  EXPECT_TRUE(dictionary.IsAnagram("EAT"));
  EXPECT_TRUE(dictionary.IsAnagram("eat"));
  EXPECT_TRUE(dictionary.IsAnagram("A-T-E"));
  EXPECT_FALSE(dictionary.IsAnagram("TEAS"));
  EXPECT_FALSE(dictionary.IsAnagram("TE"));
  dictionary.SetAnagramLetters("");
  EXPECT_TRUE(dictionary.IsAnagram("TEAS"));
}
