// Fuzz target: a *.dic file loaded, then word lookups along the graph, a
// pattern resolved and short searches over whatever loaded.
#include <cstdint>
#include <sstream>
#include <string>

#include "dictionary/Dictionary.h"
#include "dictionary/LetterSet.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/TextLines.h"

namespace {

// The next value of a small generator that picks the paths below.
std::uint32_t NextSeed(std::uint32_t seed) { return seed * 1103515245u + 12345u; }

// Words along paths of the graph (from each root, at each list a node
// picked by a small generator) are words exactly where their last node
// says so, and a node without children ends every path through it.
void CheckLookups(const Dictionary& dictionary, std::uint32_t seed) {
  for (int root = 1; root <= kLetterCount; ++root) {
    std::string word;
    int index = root;
    while (index != 0 && word.size() < 24) {
      if (word.empty()) {
        seed = NextSeed(seed);
      } else {
        for (seed = NextSeed(seed); !dictionary.GetNode(index).IsLastSibling() && (seed & 0x10000);
             seed = NextSeed(seed))
          ++index;
      }
      const DictNode& node = dictionary.GetNode(index);
      word += node.GetLetterChar();
      if (dictionary.IsWord(word) != node.IsWordEnd()) FuzzFailure("IsWord disagrees on " + word);
      index = node.GetFirstChild();
    }
    if (index == 0 && (dictionary.IsWord(word + "A") || dictionary.IsWord(word + "Z")))
      FuzzFailure("a word goes on past a node without children: " + word);
  }
  if (dictionary.IsWord("") || dictionary.IsWord("an")) FuzzFailure("IsWord took a non-word");
}

// Every hit of a single-word search is a word of the graph.
void CheckSearch(Dictionary& dictionary, std::string_view pattern, SearchType type) {
  std::ostringstream out;
  dictionary.SetOutput(&out);
  dictionary.Search(pattern, type, 0, 0, 0, 2);
  dictionary.SetOutput(nullptr);
  const std::vector<std::string> lines = SplitLines(out.str());
  if (static_cast<long>(lines.size()) != dictionary.GetMatchCount())
    FuzzFailure("the match count differs from the lines written");
  if (type == SearchType::MultiWord) return;
  for (const std::string& line : lines) {
    // "%-5ld %s\n": the number, a blank, the word.
    const std::string word = line.substr(6, line.size() - 7);
    if (!dictionary.IsWord(word)) FuzzFailure("a search found the non-word " + word);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = FuzzPath("input.dic");
  WriteFuzzFile(path, {reinterpret_cast<const char*>(data), size});
  Dictionary dictionary;
  if (!dictionary.Load(path).empty()) {
    if (dictionary.HasNodes()) FuzzFailure("a failed load kept its nodes");
    return 0;
  }
  CheckLookups(dictionary, static_cast<std::uint32_t>(size));
  // The file's first bytes as a word and, at most four of them, as a
  // pattern: any byte, not only letters.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  dictionary.IsWord(bytes.substr(0, 24));
  std::string pattern(bytes.substr(0, 4));
  LetterSet mask = 0;
  dictionary.ResolvePattern(pattern, mask);
  dictionary.GetMaxDepth();
  CheckSearch(dictionary, "...", SearchType::Anagram);
  CheckSearch(dictionary, "t.e", SearchType::Prefix);
  CheckSearch(dictionary, "S[!aeiou]+", SearchType::Suffix);
  CheckSearch(dictionary, "a.e.", SearchType::MultiWord);
  return 0;
}
