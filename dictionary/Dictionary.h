#pragma once

#include <cassert>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/DictNode.h"
#include "dictionary/Hash.h"
#include "dictionary/LetterSet.h"

class PatternSearch;

// What the keys of a concept filter came to, for the user to see a typo:
// the keys the thesaurus does not know (upper-cased, in the order given),
// and whether intersected keys left no concept, so that nothing is
// filtered. Empty without a thesaurus, where no key filters anything.
struct ConceptKeysReport {
  std::vector<std::string> unknownKeys;
  bool noneShared = false;
  bool Empty() const { return unknownKeys.empty() && !noneShared; }
  // The words every message about the keys uses: "ZZZZ unknown (and 1
  // more), none in common", "none in common"; "" when Empty.
  std::string Text() const;
  bool operator==(const ConceptKeysReport&) const = default;
};

// The consult search types.
enum class SearchType : int {
  Anagram = 0,    // "single word anagrams"
  Prefix = 1,     // "single word prefixes"
  Suffix = 2,     // "single word suffixes"
  MultiWord = 3,  // "multi-word anagrams"
};

// Set to true to make a running search stop; every search set-up clears it.
extern bool StopRequested;

// A word list packed as a letter graph (see DictNode), loaded from a *.dic
// file: the raw little-endian node array from element 1, no header.
// Element 0 is no node; elements 1-26 are the root list A-Z.
class Dictionary {
 public:
  Dictionary();
  ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  // Loads and validates a *.dic file. Returns "" on success, else the text
  // of the failure. A file that cannot be opened or sized leaves the
  // dictionary as it was. Otherwise the old nodes go, and with them any
  // pending resumable search; a failure then leaves no nodes.
  std::string Load(const std::string& path);

  bool HasNodes() const { return !nodes_.empty(); }
  // Number of array elements including element 0; 0 without nodes.
  int GetNodeCount() const { return static_cast<int>(nodes_.size()); }
  // The node at index 1 .. GetNodeCount() - 1.
  const DictNode& GetNode(int index) const {
    assert(index > 0 && index < GetNodeCount());
    return nodes_[static_cast<std::size_t>(index)];
  }

  // True when the upper-case word is in the graph.
  bool IsWord(std::string_view word) const;

  // Stores a copy of the letters for IsAnagram; "" clears them.
  void SetAnagramLetters(std::string_view letters);
  // True when no letters are stored or word has exactly their letter counts.
  bool IsAnagram(std::string_view word) const;

  // pattern: one character a position, 'A'-'Z' fixed, 'a'-'z' a blank given
  // that letter, ' ' or '_' open. Returns the first position that still
  // has a choice (its letters in mask), -2 when no word fits, or -1 with
  // every open position filled in lower case; -1 at once without nodes.
  int ResolvePattern(std::string& pattern, LetterSet& mask) const;

  // Length of the longest word minus 1; 0 without nodes.
  int GetMaxDepth();

  // Diagnostics: every word in lower case, one a line, in graph order;
  // and a table of all nodes.
  void WriteWords(std::ostream& out) const;
  void DumpNodes(std::ostream& out) const;

  // The stream that searches write result lines to; not owned.
  std::ostream* GetOutput() const { return output_; }
  void SetOutput(std::ostream* output) { output_ = output; }

  // Pattern searches: Search runs to the end; BeginSearch sets up a
  // resumable search that ContinueSearch runs in slices of at most 30000
  // steps (-1 when finished or stopped, 0 when more remains). Both return
  // "" or why the pattern is refused (SearchPattern::Parse); a refused
  // pattern finds nothing.
  std::string Search(std::string_view pattern, SearchType type, int minLength, int maxLength,
                     int minCount, int maxCount, std::string_view conceptKeys = {});
  std::string BeginSearch(std::string_view pattern, SearchType type, int minLength, int maxLength,
                          int minCount, int maxCount, std::string_view conceptKeys = {});
  int ContinueSearch();
  long GetMatchCount() const;
  // Searches set up from now on end once they have found cap hits (0: no
  // cap, the default); HitCapReached tells whether the last one did.
  void SetHitCap(long cap);
  bool HitCapReached() const;

  // Thesaurus concept filter over "thes.dat" (path settable for tests).
  void SetThesaurusPath(std::string path) { thesaurusPath_ = std::move(path); }
  const std::string& GetThesaurusPath() const { return thesaurusPath_; }
  // Appends the concept ids of key's record; returns how many.
  int LookupConcepts(std::string_view key, std::vector<int>& ids) const;
  // The words carrying any of ids (and of the given length, 0 = any); with
  // sets (length entries), each set is ANDed with the letters those words
  // have at its position. Null when there is no filter.
  std::unique_ptr<Hash> CollectConceptWords(const std::vector<int>& ids, int length,
                                            LetterSet* sets) const;
  // keys such as "+BIG,CAT": '+' union, '-' or none intersection. A key
  // the thesaurus does not know adds no concept. Null for no filter: no
  // thesaurus, no valid key, or no concept left (unknown keys alone, or
  // intersected keys with none in common). A length that no word of the
  // concepts has gives a filter that passes nothing. report, when given,
  // receives what the keys came to.
  std::unique_ptr<Hash> BuildConceptFilter(std::string_view keys, int length, LetterSet* sets,
                                           ConceptKeysReport* report = nullptr) const;
  // What the keys come to, as BuildConceptFilter reports it, without
  // collecting their words: for a question before a search.
  ConceptKeysReport ReportConceptKeys(std::string_view keys) const;

 private:
  struct MaskWalk;
  void CollectMasks(MaskWalk& walk, std::size_t depth, int index) const;
  // The concept ids that keys combine to, with the report when asked.
  std::vector<int> ConceptIds(std::string_view keys, ConceptKeysReport* report) const;

  std::vector<DictNode> nodes_;
  std::string anagramLetters_;
  LetterCounts anagramCounts_{};
  std::ostream* output_ = nullptr;
  std::string thesaurusPath_ = "thes.dat";
  std::unique_ptr<PatternSearch> search_;
  int maxDepth_ = 0;  // measured when the graph is checked at load
};

// The program's one dictionary. Never null: replaced only by a dictionary
// that loaded.
extern std::unique_ptr<Dictionary> TheDictionary;
