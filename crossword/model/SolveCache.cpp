#include "crossword/model/SolveCache.h"

#include <algorithm>

namespace {

// The walk reads only the letter bits of a mask.
bool Within(LetterSet inner, LetterSet outer) { return (inner & ~outer & kAllLetters) == 0; }

bool SameLetters(LetterSet a, LetterSet b) { return ((a ^ b) & kAllLetters) == 0; }

LetterSet Bit(char letter) { return LetterSet{1} << (letter - 'A'); }

}  // namespace

bool SolveCache::SlotWords::Covers(const LetterSet* newMasks, bool newAnagram,
                                   const Concept* newConcept) const {
  if (!found || anagram != newAnagram || filter != newConcept) return false;
  for (int k = 0; k < length; ++k) {
    if (!Within(newMasks[k], masks[static_cast<std::size_t>(k)])) return false;
  }
  return true;
}

bool SolveCache::SlotWords::SameMasks(const LetterSet* newMasks) const {
  for (int k = 0; k < length; ++k) {
    if (!SameLetters(newMasks[k], masks[static_cast<std::size_t>(k)])) return false;
  }
  return true;
}

void SolveCache::SlotWords::Restart(const LetterSet* newMasks, bool newAnagram,
                                    const Concept* newConcept) {
  found = true;
  anagram = newAnagram;
  filter = newConcept;
  masks.assign(newMasks, newMasks + length);
  words.clear();
}

void SolveCache::SlotWords::Narrow(const LetterSet* newMasks) {
  masks.assign(newMasks, newMasks + length);
  const std::size_t size = static_cast<std::size_t>(length);
  std::size_t kept = 0;
  for (std::size_t from = 0; from < words.size(); from += size) {
    bool fits = true;
    for (std::size_t k = 0; k < size && fits; ++k) fits = (masks[k] & Bit(words[from + k])) != 0;
    if (!fits) continue;
    if (kept != from)
      std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(from), size,
                  words.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += size;
  }
  words.resize(kept);
  Summarise();
}

void SolveCache::SlotWords::Summarise() {
  const std::size_t size = static_cast<std::size_t>(length);
  letters.assign(size, 0);
  for (std::size_t from = 0; from < words.size(); from += size) {
    for (std::size_t k = 0; k < size; ++k) letters[k] |= Bit(words[from + k]);
  }
}

const SolveCache::Concept& SolveCache::ConceptFor(std::string_view keys, int length) {
  auto key = std::make_pair(std::string(keys), length);
  const auto known = concepts_.find(key);
  if (known != concepts_.end()) return known->second;
  // Built against all-ones masks, the letters come back as exactly what the
  // filter ANDs into any masks.
  Concept built;
  built.letters.assign(static_cast<std::size_t>(length), ~LetterSet{0});
  built.words = dictionary_.BuildConceptFilter(keys, length, built.letters.data());
  return concepts_.emplace(std::move(key), std::move(built)).first->second;
}

SolveCache::SlotWords& SolveCache::Slot(Direction dir, std::size_t firstSquare, int length) {
  SlotWords& slot = slots_[firstSquare * 2 + static_cast<std::size_t>(dir)];
  if (slot.length != length) {
    slot.length = length;
    slot.found = false;
  }
  return slot;
}
