#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "crossword/model/LengthWords.h"
#include "dictionary/Dictionary.h"
#include "dictionary/Hash.h"
#include "dictionary/LetterSet.h"
#include "gamecore/Direction.h"

// What one Solve keeps between its square computations so that a word
// search is walked in the word graph once, not once per slot, square and
// pass: lists of matching words keyed on what picked them (length,
// position masks, concept filter, anagram), shared by every slot that asks
// the same, and each slot's current list. Candidate sets only narrow
// during a Solve, so the words under narrower masks are those of the
// slot's list that still fit; masks that widen, or other filters, pick
// them again from all the words of the length (which the dictionary's
// index keeps). Lives for one Solve.
class SolveCache {
 public:
  // A concept filter of one key text and word length: the words it passes
  // (null: every word) and the letters those words have at each position,
  // to be ANDed into the position masks.
  struct Concept {
    std::unique_ptr<Hash> words;
    std::vector<LetterSet> letters;
    ConceptKeysReport report;
  };

  // What picks the words of a list; masks hold letter bits only.
  struct Key {
    int length = 0;
    const Concept* filter = nullptr;
    std::string anagram;  // the anagram the words must be, "" for none
    std::vector<LetterSet> masks;
    bool operator==(const Key&) const = default;
    // The words under wider, with the same filters, hold those under this.
    bool Within(const Key& wider) const;
  };

  // Matching words, as a set over the words of their length (graph
  // order), and the letters they have at each position.
  struct WordList {
    Key key;
    const LengthWords* all = nullptr;
    LengthWords::Bits words;
    std::size_t count = 0;
    std::vector<LetterSet> letters;
  };
  using ListPtr = std::shared_ptr<const WordList>;

  explicit SolveCache(const Dictionary& dictionary) : dictionary_(dictionary) {}

  // Built on first use with the dictionary's concept filter.
  const Concept& ConceptFor(std::string_view keys, int length);
  // The list a slot (by its direction and first square) used last, or
  // null; Use makes list the slot's one.
  const WordList* SlotList(Direction dir, std::size_t firstSquare) const;
  void Use(Direction dir, std::size_t firstSquare, ListPtr list);
  // The list kept under key, or null.
  ListPtr Find(const Key& key) const;
  // The words of from that fit key's masks, which lie within from's (same
  // length and filters), kept under key.
  ListPtr Narrow(const WordList& from, Key key);
  // The words of all that fit key: its masks, its concept filter, and the
  // anagram that the dictionary was last given (when key has one).
  ListPtr Pick(const LengthWords& all, Key key);

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  // Works out the list's count and letters (within those given), keeps it
  // and hands it back.
  ListPtr Keep(std::shared_ptr<WordList> list, const std::vector<LetterSet>& within);
  // Lists no slot uses any more go when the table has grown.
  void DropUnused();

  const Dictionary& dictionary_;
  std::map<std::pair<std::string, int>, Concept> concepts_;
  std::unordered_map<Key, ListPtr, KeyHash> lists_;
  std::size_t dropAt_ = 64;
  std::unordered_map<std::size_t, ListPtr> slots_;
};
