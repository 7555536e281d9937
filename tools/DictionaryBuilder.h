#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// How BuildWordGraph lays out the child lists.
enum class GraphShape {
  Trie,       // every node has its own child list
  Minimised,  // identical child lists are stored once and shared
};

// A node array ready for a *.dic file: element 0 is 0, elements 1-26 the
// root list A-Z. On failure nodes is empty and error says why.
struct WordGraph {
  std::vector<std::uint32_t> nodes;
  std::size_t wordCount = 0;  // distinct words kept
  std::string error;
};

// Child indexes are 24 bits wide, so an array may hold at most 2^24 elements
// (element 0 and 2^24 - 1 nodes).
inline constexpr std::size_t kMaxGraphElements = std::size_t{1} << 24;

// Builds the word graph of words: each is upper-cased; words that are empty
// or hold anything but letters are dropped, duplicates count once.
// elementLimit caps the array size (tests pass a small one).
WordGraph BuildWordGraph(std::vector<std::string> words, GraphShape shape,
                         std::size_t elementLimit = kMaxGraphElements);

// Which lines of a word list ReadWordLines keeps.
enum class WordFilter {
  AnyLine,        // all; BuildWordGraph drops what is not a word
  LowerCaseOnly,  // only lines of 'a'-'z', which leaves out proper names,
                  // abbreviations and accented or apostrophe words
};

// Appends the lines of in to words, without trailing blanks or CR; lines
// of fewer than minLength characters are left out ("a" and "i" for 2).
void ReadWordLines(std::istream& in, WordFilter filter, std::vector<std::string>& words,
                   std::size_t minLength = 0);

// Writes nodes from element 1 on as little-endian 32-bit words, through a
// temporary file renamed over path. Returns "" or the text of the failure.
std::string WriteDictionaryFile(const std::string& path, const std::vector<std::uint32_t>& nodes);
