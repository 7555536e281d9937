#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "tests/dictionary/GoldenGraph.h"
#include "tests/support/TestDictionary.h"
#include "tools/DictionaryBuilder.h"

namespace {

constexpr std::uint32_t kLast = 1u << 30;
constexpr std::uint32_t kWordEnd = 1u << 29;
constexpr std::uint32_t kLetterBits = 0x1Fu << 24;

// Element `element` (1-based) of a node list.
std::uint32_t& At(std::vector<std::uint32_t>& nodes, std::size_t element) {
  return nodes[element - 1];
}

std::string LoadNodes(Dictionary& dictionary, const std::vector<std::uint32_t>& nodes) {
  const TempDir dir;
  const std::string path = dir.Path("test.dic");
  WriteNodes(path, nodes);
  return dictionary.Load(path);
}

void ExpectNoNodes(Dictionary& dictionary) {
  EXPECT_FALSE(dictionary.HasNodes());
  EXPECT_EQ(dictionary.GetNodeCount(), 0);
  EXPECT_FALSE(dictionary.IsWord("A"));
  EXPECT_EQ(dictionary.GetMaxDepth(), 0);
  std::string pattern = "_";
  LetterSet mask = 0;
  EXPECT_EQ(dictionary.ResolvePattern(pattern, mask), -1);
}

}  // namespace

// Guards the file layout: the hand-packed example graph must load node for
// node with the accessors reading the documented bits.
TEST(DictionaryLoad, GoldenExampleGraph) {
  Dictionary dictionary;
  ASSERT_EQ(LoadNodes(dictionary, GoldenNodes()), "");
  ASSERT_EQ(dictionary.GetNodeCount(), 30);

  struct Expected {
    int element;
    char letter;
    bool wordEnd;
    bool last;
    int child;
  };
  const Expected table[] = {
      {1, 'A', true, false, 27},  {2, 'B', false, false, 29}, {3, 'C', false, false, 0},
      {25, 'Y', false, false, 0}, {26, 'Z', false, true, 0},  {27, 'N', true, false, 0},
      {28, 'T', true, true, 0},   {29, 'E', true, true, 0},
  };
  for (const Expected& row : table) {
    SCOPED_TRACE(row.element);
    const DictNode& node = dictionary.GetNode(row.element);
    EXPECT_EQ(node.GetLetterChar(), row.letter);
    EXPECT_EQ(node.GetLetter(), row.letter - 'A' + 1);
    EXPECT_EQ(node.IsWordEnd(), row.wordEnd);
    EXPECT_EQ(node.IsLastSibling(), row.last);
    EXPECT_EQ(node.GetFirstChild(), row.child);
  }

  for (const char* word : {"A", "AN", "AT", "BE"}) EXPECT_TRUE(dictionary.IsWord(word)) << word;
  for (const char* word : {"ANT", "B", "an", "", "Z", "AB", "BEE", "A N"}) {
    EXPECT_FALSE(dictionary.IsWord(word)) << '"' << word << '"';
  }
  EXPECT_EQ(dictionary.GetMaxDepth(), 1);
}

// Guards the loader's checks: every damaged file is refused with the one
// text and leaves no nodes, and nothing is read past what the file holds.
TEST(DictionaryLoad, RefusesDamagedFiles) {
  using Nodes = std::vector<std::uint32_t>;
  const Nodes golden = GoldenNodes();
  auto changed = [&golden](auto change) {
    Nodes nodes = golden;
    change(nodes);
    return nodes;
  };
  struct Case {
    const char* name;
    Nodes nodes;
  };
  const Case cases[] = {
      {"empty file", {}},
      {"25 words", Nodes(golden.begin(), golden.begin() + 25)},
      {"element 26 without last sibling", changed([](Nodes& n) { At(n, 26) &= ~kLast; })},
      {"element 5 with last sibling", changed([](Nodes& n) { At(n, 5) |= kLast; })},
      {"root element with the wrong letter", changed([](Nodes& n) { At(n, 3) = 4u << 24; })},
      {"letter 0", changed([](Nodes& n) { At(n, 27) &= ~kLetterBits; })},
      {"letter 27", changed([](Nodes& n) { At(n, 27) = (At(n, 27) & ~kLetterBits) | 27u << 24; })},
      {"letter 31 in the root list", changed([](Nodes& n) { At(n, 26) |= kLetterBits; })},
      {"child index past the end",
       changed([](Nodes& n) { At(n, 1) = (At(n, 1) & ~0xFFFFFFu) | 30u; })},
      {"child index into the root list",
       changed([](Nodes& n) { At(n, 2) = (At(n, 2) & ~0xFFFFFFu) | 26u; })},
      {"child index 1", changed([](Nodes& n) { At(n, 27) |= 1u; })},
      {"last element does not end its list", changed([](Nodes& n) { At(n, 29) &= ~kLast; })},
      {"siblings out of order", changed([](Nodes& n) {
         At(n, 27) = 20u << 24 | kWordEnd;
         At(n, 28) = 14u << 24 | kWordEnd | kLast;
       })},
      {"siblings with the same letter",
       changed([](Nodes& n) { At(n, 27) = 20u << 24 | kWordEnd; })},
      {"node that is its own child", changed([](Nodes& n) { At(n, 27) |= 27u; })},
      {"cycle through two lists", changed([](Nodes& n) {
         At(n, 28) |= 29u;  // T -> E
         At(n, 29) |= 27u;  // E -> N, T
       })},
      {"reserved bit on a node", changed([](Nodes& n) { At(n, 28) |= 1u << 31; })},
      {"reserved bit on a root node", changed([](Nodes& n) { At(n, 7) |= 1u << 31; })},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Dictionary dictionary;
    ASSERT_EQ(LoadNodes(dictionary, GoldenNodes()), "");
    const std::string error = LoadNodes(dictionary, test.nodes);
    EXPECT_TRUE(error.starts_with("Invalid dictionary format: ")) << error;
    EXPECT_TRUE(error.ends_with("test.dic")) << error;
    ExpectNoNodes(dictionary);
  }
}

// Guards the edge sizes: the bare root list is a dictionary, a partial last
// word is ignored, and a file too big for 24-bit indexes is refused unread.
TEST(DictionaryLoad, FileSizes) {
  const TempDir dir;
  {
    std::vector<std::uint32_t> roots;
    for (std::uint32_t letter = 1; letter <= 26; ++letter) roots.push_back(letter << 24);
    roots.back() |= kLast;
    Dictionary dictionary;
    ASSERT_EQ(LoadNodes(dictionary, roots), "");
    EXPECT_EQ(dictionary.GetNodeCount(), 27);
    EXPECT_FALSE(dictionary.IsWord("A"));
    EXPECT_FALSE(dictionary.IsWord("AB"));
    EXPECT_EQ(dictionary.GetMaxDepth(), 0);
    roots[0] |= kWordEnd;
    ASSERT_EQ(LoadNodes(dictionary, roots), "");
    EXPECT_TRUE(dictionary.IsWord("A"));
    EXPECT_FALSE(dictionary.IsWord("AB"));
  }
  {
    const std::string path = dir.Path("odd.dic");
    WriteNodes(path, GoldenNodes());
    std::filesystem::resize_file(path, 117);
    Dictionary dictionary;
    ASSERT_EQ(dictionary.Load(path), "");
    EXPECT_EQ(dictionary.GetNodeCount(), 30);
    EXPECT_TRUE(dictionary.IsWord("BE"));
  }
  {
    // Sparse, so the test writes nothing: 2^24 words of zeros.
    const std::string path = dir.Path("huge.dic");
    WriteNodes(path, GoldenNodes());
    std::filesystem::resize_file(path, std::uintmax_t{4} << 24);
    Dictionary dictionary;
    EXPECT_EQ(dictionary.Load(path), "Invalid dictionary format: " + path);
    ExpectNoNodes(dictionary);
  }
}

// Guards minimised graphs: a child list shared from an earlier place in the
// array is no cycle and must load.
TEST(DictionaryLoad, AcceptsSharedChildListsPointingBack) {
  std::vector<std::uint32_t> nodes = GoldenNodes();
  At(nodes, 29) |= 27u;  // BE's E shares the list N, T: BEN, BET
  Dictionary dictionary;
  ASSERT_EQ(LoadNodes(dictionary, nodes), "");
  for (const char* word : {"A", "AN", "AT", "BE", "BEN", "BET"})
    EXPECT_TRUE(dictionary.IsWord(word)) << word;
  EXPECT_FALSE(dictionary.IsWord("BETS"));
  EXPECT_EQ(dictionary.GetMaxDepth(), 2);
}

// The same graph with the lists after the root list stored in reverse
// order, so that child lists come after their parents. elements is a full
// array from element 0; the result starts at element 1, as in a file.
std::vector<std::uint32_t> ReverseListOrder(const std::vector<std::uint32_t>& elements) {
  std::vector<std::pair<std::size_t, std::size_t>> lists;  // first, one past the last
  for (std::size_t start = 27, index = 27; index < elements.size(); ++index) {
    if ((elements[index] & kLast) != 0) {
      lists.emplace_back(start, index + 1);
      start = index + 1;
    }
  }
  std::vector<std::size_t> moved(elements.size());
  for (std::size_t index = 0; index <= 26; ++index) moved[index] = index;
  std::size_t next = 27;
  for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
    for (std::size_t index = list->first; index < list->second; ++index) moved[index] = next++;
  }
  std::vector<std::uint32_t> result(elements.size());
  for (std::size_t index = 1; index < elements.size(); ++index) {
    const std::uint32_t child = elements[index] & 0xFFFFFFu;
    result[moved[index]] =
        (elements[index] & ~0xFFFFFFu) | static_cast<std::uint32_t>(moved[child]);
  }
  return std::vector<std::uint32_t>(result.begin() + 1, result.end());
}

// Guards the general cycle check: a graph whose child lists follow their
// parents is as sound as our builder's layout and must give the same words.
TEST(DictionaryLoad, AcceptsChildListsInAnyOrder) {
  std::mt19937 random(77);
  std::uniform_int_distribution<int> length(1, 8);
  std::uniform_int_distribution<int> letter('A', 'F');
  std::vector<std::string> words(2000);
  for (std::string& word : words) {
    word.resize(static_cast<std::size_t>(length(random)));
    for (char& ch : word) ch = static_cast<char>(letter(random));
  }
  words.push_back("ABCDEFABCDEFABCDEF");
  const WordGraph graph = BuildWordGraph(words, GraphShape::Minimised);
  ASSERT_EQ(graph.error, "");

  Dictionary original;
  ASSERT_EQ(
      LoadNodes(original, std::vector<std::uint32_t>(graph.nodes.begin() + 1, graph.nodes.end())),
      "");
  Dictionary reordered;
  ASSERT_EQ(LoadNodes(reordered, ReverseListOrder(graph.nodes)), "");
  std::ostringstream expected, actual;
  original.WriteWords(expected);
  reordered.WriteWords(actual);
  EXPECT_EQ(actual.str(), expected.str());
  EXPECT_EQ(reordered.GetMaxDepth(), 17);
  EXPECT_EQ(original.GetMaxDepth(), 17);
}

// Guards the failure texts, including paths longer than any fixed buffer, and
// that a file that cannot be opened leaves the loaded graph alone.
TEST(DictionaryLoad, FailureTexts) {
  const TempDir dir;
  Dictionary dictionary;
  ASSERT_EQ(LoadNodes(dictionary, GoldenNodes()), "");

  const std::string missing = dir.Path(std::string(120, 'x') + "/" + std::string(120, 'y') + "/" +
                                       std::string(120, 'z') + ".dic");
  EXPECT_EQ(dictionary.Load(missing),
            "Failed to open dictionary " + missing + "! No such file or directory");
  EXPECT_TRUE(dictionary.IsWord("BE"));

  EXPECT_EQ(dictionary.Load(dir.Path()),
            "fstat failed on dictionary file " + dir.Path() + "! Is a directory");
  EXPECT_TRUE(dictionary.IsWord("BE"));
}
