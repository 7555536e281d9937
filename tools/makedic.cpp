// makedic: packs word lists into a *.dic word graph.
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/DictionaryBuilder.h"
#include "tools/GameWords.h"

namespace {

// Printed to standard output for --help, and to standard error after each usage error.
constexpr const char* kUsage =
    "Usage: makedic [--trie] [--lower-only] [--min-length N] [--game-words] input... output.dic\n"
    "Packs the words of the input files (one a line, '-' for standard input)\n"
    "into a dictionary file. Words are upper-cased; words holding anything but\n"
    "letters are dropped, and duplicates count once.\n"
    "  --trie        one child list per node instead of shared identical lists\n"
    "                (a bigger file, for tests)\n"
    "  --lower-only  keep only lines of lower-case letters a-z, which drops\n"
    "                proper names, abbreviations and accented words\n"
    "  --min-length N  keep only lines of at least N characters (2 leaves out\n"
    "                the single letters)\n"
    "  --game-words  drop letter plurals (\"cs\") and words without a vowel\n"
    "                (a e i o u y) other than real ones such as \"hmm\"\n"
    "Exit status: 0 on success, 1 on any failure (usage, input, output).\n";

}  // namespace

// Options may come anywhere among the paths; the last path is the output and all the others are
// inputs.
int main(int argc, char** argv) {
  GraphShape shape = GraphShape::Minimised;
  WordFilter filter = WordFilter::AnyLine;
  std::size_t minLength = 0;
  bool gameWordsOnly = false;
  std::vector<std::string> paths;
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--trie") {
      shape = GraphShape::Trie;
    } else if (arg == "--lower-only") {
      filter = WordFilter::LowerCaseOnly;
    } else if (arg == "--game-words") {
      gameWordsOnly = true;
    } else if (arg == "--min-length") {
      // Takes the next argument; when there is none, the empty value fails the check below.
      const char* const value = k + 1 < argc ? argv[++k] : "";
      const auto [end, error] = std::from_chars(value, value + std::strlen(value), minLength);
      // Rejects an empty value, trailing text such as "3x", and a leading '-', which from_chars
      // does not accept for an unsigned type.
      if (error != std::errc() || *end != '\0' || *value == '\0') {
        std::cerr << "makedic: --min-length needs a number\n" << kUsage;
        return 1;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      std::cerr << "makedic: unknown option " << arg << "\n" << kUsage;
      return 1;
    } else {
      paths.emplace_back(arg);
    }
  }
  // Needs at least one input and the output.
  if (paths.size() < 2) {
    std::cerr << kUsage;
    return 1;
  }
  const std::string output = paths.back();
  paths.pop_back();

  std::vector<std::string> words;
  for (const std::string& path : paths) {
    if (path == "-") {
      ReadWordLines(std::cin, filter, words, minLength);
      continue;
    }
    std::ifstream in(path);
    if (!in) {
      std::cerr << "makedic: cannot open " << path << "\n";
      return 1;
    }
    // Every input adds its lines to one vector, read in the order the paths were given.
    ReadWordLines(in, filter, words, minLength);
  }

  // The game-word filter runs once, after all inputs are read and before the graph is built.
  if (gameWordsOnly)
    std::erase_if(words, [](const std::string& word) { return !IsGameWord(word); });

  const WordGraph graph = BuildWordGraph(std::move(words), shape);
  if (!graph.error.empty()) {
    std::cerr << "makedic: " << graph.error << "\n";
    return 1;
  }
  // The file is written only after the graph is built without error; either failure exits with 1.
  if (const std::string error = WriteDictionaryFile(output, graph.nodes); !error.empty()) {
    std::cerr << "makedic: " << error << "\n";
    return 1;
  }
  // The node count printed is one less than the size of nodes.
  std::cout << output << ": " << graph.wordCount << " words, " << graph.nodes.size() - 1
            << " nodes\n";
  return 0;
}
