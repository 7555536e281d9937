#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>

#include "tests/support/TestDictionary.h"
#include "tools/DictionaryBuilder.h"

namespace {

constexpr std::uint32_t kWordEnd = 1u << 29;
constexpr std::uint32_t kLast = 1u << 30;

constexpr std::uint32_t Node(char letter, std::uint32_t flags = 0, std::uint32_t child = 0) {
  return (static_cast<std::uint32_t>(letter - 'A' + 1) << 24) | flags | child;
}

std::string WordsOf(const Dictionary& dictionary) {
  std::ostringstream out;
  dictionary.WriteWords(out);
  return out.str();
}

// The lines WriteWords should give for words: sorted, lower case, once each.
std::string ExpectedWords(const std::vector<std::string>& words) {
  std::set<std::string> sorted;
  for (std::string word : words) {
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    sorted.insert(word);
  }
  std::string text;
  for (const std::string& word : sorted) text += word + "\n";
  return text;
}

constexpr GraphShape kShapes[] = {GraphShape::Trie, GraphShape::Minimised};

}  // namespace

// Guards the node layout byte for byte against the hand-packed example of the
// file format: A, AN, AT and BE in 29 nodes.
TEST(DictionaryBuilderTest, TrieOfFourWordsMatchesTheReferenceFile) {
  std::vector<std::uint32_t> expected = {0, Node('A', kWordEnd, 27), Node('B', 0, 29)};
  for (char letter = 'C'; letter <= 'Y'; ++letter) expected.push_back(Node(letter));
  expected.push_back(Node('Z', kLast));
  expected.push_back(Node('N', kWordEnd));
  expected.push_back(Node('T', kWordEnd | kLast));
  expected.push_back(Node('E', kWordEnd | kLast));

  const WordGraph graph = BuildWordGraph({"BE", "AT", "A", "AN"}, GraphShape::Trie);
  ASSERT_EQ(graph.error, "");
  EXPECT_EQ(graph.nodes, expected);
  EXPECT_EQ(graph.wordCount, 4u);

  const TempDir dir;
  ASSERT_EQ(WriteDictionaryFile(dir.Path("four.dic"), graph.nodes), "");
  const std::string bytes = ReadBytes(dir.Path("four.dic"));
  ASSERT_EQ(bytes.size(), 116u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x1B\x00\x00\x21", 4));    // A: word end, child 27
  EXPECT_EQ(bytes.substr(100, 4), std::string("\x00\x00\x00\x5A", 4));  // Z: last sibling
  EXPECT_EQ(bytes.substr(112, 4), std::string("\x00\x00\x00\x65", 4));  // E: word end, last
  EXPECT_FALSE(std::filesystem::exists(dir.Path("four.dic.tmp")));
}

// Guards the cleaning of input words: case, duplicates, non-letters.
TEST(DictionaryBuilderTest, KeepsDistinctLetterWordsUpperCased) {
  const std::vector<std::string> input = {"cat", "CAT",   "Cat", "dog's", "e-mail",
                                          "",    "naïve", "x1",  "Zebra", "a"};
  for (const GraphShape shape : kShapes) {
    SCOPED_TRACE(shape == GraphShape::Trie ? "trie" : "minimised");
    const auto dictionary = MakeTestDictionary(input, shape);
    EXPECT_EQ(WordsOf(*dictionary), "a\ncat\nzebra\n");
    EXPECT_TRUE(dictionary->IsWord("ZEBRA"));
    EXPECT_FALSE(dictionary->IsWord("DOGS"));
  }
}

// Guards the root list: it is complete even with no words at all.
TEST(DictionaryBuilderTest, EmptyListGivesTheBareRootList) {
  const WordGraph graph = BuildWordGraph({}, GraphShape::Minimised);
  ASSERT_EQ(graph.error, "");
  ASSERT_EQ(graph.nodes.size(), 27u);
  EXPECT_EQ(graph.nodes[0], 0u);
  for (int letter = 1; letter <= 26; ++letter) {
    EXPECT_EQ(graph.nodes[letter],
              Node(static_cast<char>('A' + letter - 1), letter == 26 ? kLast : 0));
  }
  const auto dictionary = MakeTestDictionary({});
  EXPECT_EQ(WordsOf(*dictionary), "");
}

// Guards sharing: BAT, CAT and HAT end in one shared A-T chain, which the
// trie repeats three times.
TEST(DictionaryBuilderTest, MinimisedGraphSharesIdenticalLists) {
  const std::vector<std::string> words = {"BAT", "CAT", "HAT"};
  EXPECT_EQ(BuildWordGraph(words, GraphShape::Minimised).nodes.size(), 27u + 2u);
  EXPECT_EQ(BuildWordGraph(words, GraphShape::Trie).nodes.size(), 27u + 6u);
}

// Guards both shapes against each other and against the word list itself,
// on random lists whose words often share prefixes and endings.
TEST(DictionaryBuilderTest, RandomListsRoundTripInBothShapes) {
  std::mt19937 random(20240601);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> words;
    std::uniform_int_distribution<int> count(0, 200), length(1, 7), letter(0, 4);
    for (int k = count(random); k > 0; --k) {
      std::string word;
      for (int n = length(random); n > 0; --n)
        word.push_back(static_cast<char>('a' + letter(random)));
      words.push_back(word);
    }
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string expected = ExpectedWords(words);
    for (const GraphShape shape : kShapes) {
      const auto dictionary = MakeTestDictionary(words, shape);
      EXPECT_EQ(WordsOf(*dictionary), expected);
    }
  }
}

// Guards the file size gain on a list shaped like a real one: stems with
// common prefixes and endings.
TEST(DictionaryBuilderTest, MinimisedIsSmallerOnARealisticList) {
  const std::vector<std::string> stems = {"form",  "play", "work", "turn", "load",
                                          "print", "test", "mark", "park"};
  const std::vector<std::string> prefixes = {"", "re", "un", "pre", "over"};
  const std::vector<std::string> endings = {"", "s", "ed", "er", "ers", "ing", "ings", "able"};
  std::vector<std::string> words;
  for (const auto& prefix : prefixes) {
    for (const auto& stem : stems) {
      for (const auto& ending : endings) words.push_back(prefix + stem + ending);
    }
  }
  const WordGraph trie = BuildWordGraph(words, GraphShape::Trie);
  const WordGraph minimised = BuildWordGraph(words, GraphShape::Minimised);
  ASSERT_EQ(trie.error, "");
  ASSERT_EQ(minimised.error, "");
  EXPECT_LT(minimised.nodes.size() * 4, trie.nodes.size());

  const auto fromTrie = MakeTestDictionary(words, GraphShape::Trie);
  const auto fromMinimised = MakeTestDictionary(words, GraphShape::Minimised);
  EXPECT_EQ(WordsOf(*fromMinimised), ExpectedWords(words));
  EXPECT_EQ(WordsOf(*fromTrie), WordsOf(*fromMinimised));
}

// Guards the 24-bit child index: a graph that would not fit is refused with
// a reason, not cut short. The limit is lowered so the test stays small.
TEST(DictionaryBuilderTest, RefusesGraphsBeyondTheNodeLimit) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    GraphShape shape;
    std::size_t limit;
    bool fits;
  };
  const Case cases[] = {
      {"root list alone at the limit", {"A", "Q"}, GraphShape::Trie, 27, true},
      {"limit below the root list", {}, GraphShape::Trie, 26, false},
      {"one node too many", {"AB"}, GraphShape::Trie, 27, false},
      {"exactly at the limit", {"AB"}, GraphShape::Trie, 28, true},
      {"trie needs two lists", {"AB", "BB"}, GraphShape::Trie, 28, false},
      {"minimised shares them", {"AB", "BB"}, GraphShape::Minimised, 28, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const WordGraph graph = BuildWordGraph(test.words, test.shape, test.limit);
    if (test.fits) {
      EXPECT_EQ(graph.error, "");
      EXPECT_LE(graph.nodes.size(), test.limit);
    } else {
      EXPECT_NE(graph.error, "");
      EXPECT_TRUE(graph.nodes.empty());
    }
  }
  EXPECT_EQ(kMaxGraphElements, std::size_t{1} << 24);
}

// Guards against a half-written file on a failed write.
TEST(DictionaryBuilderTest, WriteFailureIsReported) {
  const TempDir dir;
  const std::string path = dir.Path("missing/out.dic");
  EXPECT_NE(WriteDictionaryFile(path, BuildWordGraph({"A"}, GraphShape::Trie).nodes), "");
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Guards the word list reader: trailing blanks and CR go, and the
// lower-case filter leaves out names, abbreviations and accented words.
TEST(DictionaryBuilderTest, ReadsWordLines) {
  const std::string text = "cat\r\ndog  \nLondon\nNASA\ncafé\nit's\n\nzebra\na\nI\nox";
  struct Case {
    WordFilter filter;
    std::size_t minLength;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {WordFilter::AnyLine,
       0,
       {"cat", "dog", "London", "NASA", "café", "it's", "", "zebra", "a", "I", "ox"}},
      {WordFilter::LowerCaseOnly, 0, {"cat", "dog", "zebra", "a", "ox"}},
      // Single letters are no words of their own.
      {WordFilter::LowerCaseOnly, 2, {"cat", "dog", "zebra", "ox"}},
      {WordFilter::AnyLine, 4, {"London", "NASA", "café", "it's", "zebra"}},
  };
  for (const Case& test : cases) {
    std::istringstream in(text);
    std::vector<std::string> words;
    ReadWordLines(in, test.filter, words, test.minLength);
    EXPECT_EQ(words, test.expected);
  }
}
