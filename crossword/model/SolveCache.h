#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dictionary/Dictionary.h"
#include "dictionary/Hash.h"
#include "dictionary/LetterSet.h"
#include "gamecore/Direction.h"

// What one Solve keeps between its square computations so that a slot is
// walked in the word graph once, not once per square and pass: each slot's
// matching words under the position masks they were found with, and each
// concept filter. Candidate sets only narrow during a Solve, so the words
// under narrower masks are those of the kept list that still fit; masks
// that widen, or other filters, walk the graph again. Lives for one Solve.
class SolveCache {
 public:
  // A concept filter of one key text and word length: the words it passes
  // (null: every word) and the letters those words have at each position,
  // to be ANDed into the position masks.
  struct Concept {
    std::unique_ptr<Hash> words;
    std::vector<LetterSet> letters;
  };

  // The matching words of one slot, `length` letters each, in graph order.
  struct SlotWords {
    // The words were found under masks that hold these ones, with the same
    // filters, so narrowing them gives the answer.
    bool Covers(const LetterSet* masks, bool anagram, const Concept* filter) const;
    bool SameMasks(const LetterSet* masks) const;
    // Starts a fresh list; the walk then appends to words.
    void Restart(const LetterSet* masks, bool anagram, const Concept* filter);
    // Keeps the words whose letters lie in masks.
    void Narrow(const LetterSet* masks);
    // Works out letters after the words changed.
    void Summarise();
    std::size_t Count() const { return words.size() / static_cast<std::size_t>(length); }
    std::string_view Word(std::size_t i) const {
      return {words.data() + i * static_cast<std::size_t>(length),
              static_cast<std::size_t>(length)};
    }

    int length = 0;
    bool found = false;
    bool anagram = false;
    const Concept* filter = nullptr;
    std::vector<LetterSet> masks;  // the masks the words fit
    std::vector<char> words;
    std::vector<LetterSet> letters;  // per position, the letters the words have there
  };

  explicit SolveCache(const Dictionary& dictionary) : dictionary_(dictionary) {}

  // Built on first use with the dictionary's concept filter.
  const Concept& ConceptFor(std::string_view keys, int length);
  // The slot whose first square is firstSquare.
  SlotWords& Slot(Direction dir, std::size_t firstSquare, int length);

 private:
  const Dictionary& dictionary_;
  std::map<std::pair<std::string, int>, Concept> concepts_;
  std::unordered_map<std::size_t, SlotWords> slots_;
};
