/*
 * Holds one Solve's caches: concept filters by key text and length, word lists by Key, and each
 * slot's current list. Pick makes a list from all the words of a length and Narrow makes one from
 * a wider list. Both end in Keep, which works out the count and per-position letters, stores the
 * list and sweeps out lists nothing else holds once the table reaches dropAt_.
 */
#include "crossword/model/SolveCache.h"

#include <algorithm>
#include <bit>
#include <functional>

std::size_t SolveCache::KeyHash::operator()(const Key& key) const {
  // The filter counts by its address, which is stable because concepts_ is a std::map; masks are
  // folded in order, so the same masks at other positions hash differently.
  std::size_t hash = std::hash<int>()(key.length) ^ std::hash<const void*>()(key.filter) ^
                     std::hash<std::string>()(key.anagram);
  for (const LetterSet mask : key.masks) hash = hash * 0x100000001B3ull ^ mask;
  return hash;
}

bool SolveCache::Key::Within(const Key& wider) const {
  if (wider.length != length || wider.filter != filter || wider.anagram != anagram) return false;
  for (std::size_t k = 0; k < masks.size(); ++k) {
    if ((masks[k] & ~wider.masks[k]) != 0) return false;
  }
  return true;
}

const SolveCache::Concept& SolveCache::ConceptFor(std::string_view keys, int length) {
  auto key = std::make_pair(std::string(keys), length);
  const auto known = concepts_.find(key);
  if (known != concepts_.end()) return known->second;
  // Built against all-ones masks, the letters come back as exactly what the
  // filter ANDs into any masks.
  Concept built;
  built.letters.assign(static_cast<std::size_t>(length), ~LetterSet{0});
  built.words = dictionary_.BuildConceptFilter(keys, length, built.letters.data(), &built.report);
  // A std::map entry never moves, so the returned reference and the filter pointers held in Keys
  // stay valid as more concepts are added.
  return concepts_.emplace(std::move(key), std::move(built)).first->second;
}

const SolveCache::WordList* SolveCache::SlotList(Direction dir, std::size_t firstSquare) const {
  // Direction's value fills the low bit, so the across and down slots starting at square 7 use 14
  // and 15.
  const auto found = slots_.find(firstSquare * 2 + static_cast<std::size_t>(dir));
  return found == slots_.end() ? nullptr : found->second.get();
}

void SolveCache::Use(Direction dir, std::size_t firstSquare, ListPtr list) {
  slots_[firstSquare * 2 + static_cast<std::size_t>(dir)] = std::move(list);
}

SolveCache::ListPtr SolveCache::Find(const Key& key) const {
  const auto found = lists_.find(key);
  return found == lists_.end() ? nullptr : found->second;
}

SolveCache::ListPtr SolveCache::Narrow(const WordList& from, Key key) {
  auto list = std::make_shared<WordList>();
  list->all = from.all;
  list->words = from.words;
  for (int k = 0; k < key.length; ++k) {
    const auto position = static_cast<std::size_t>(k);
    // Passing from.letters as was lets LengthWords::Narrow weigh only the letters that from's
    // words really have at k.
    from.all->Narrow(list->words, k, from.letters[position], key.masks[position]);
  }
  list->key = std::move(key);
  return Keep(std::move(list), from.letters);
}

SolveCache::ListPtr SolveCache::Pick(const LengthWords& all, Key key) {
  auto list = std::make_shared<WordList>();
  list->all = &all;
  list->words = all.All();
  for (int k = 0; k < key.length; ++k)
    all.Narrow(list->words, k, kAllLetters, key.masks[static_cast<std::size_t>(k)]);
  const Hash* const filter = key.filter != nullptr ? key.filter->words.get() : nullptr;
  const bool anagram = !key.anagram.empty();
  if (filter != nullptr || anagram) {
    // Clearing the current bit does not disturb the walk, which resumes at index + 1.
    for (std::size_t index = all.Next(list->words, 0); index < all.Count();
         index = all.Next(list->words, index + 1)) {
      const std::string_view word = all.Word(index);
      if ((filter != nullptr && !filter->Contains(word)) ||
          (anagram && !dictionary_.IsAnagram(word)))
        list->words[index / 64] &= ~(std::uint64_t{1} << (index % 64));
    }
  }
  // Copied before key is moved into the list.
  const std::vector<LetterSet> within = key.masks;
  list->key = std::move(key);
  return Keep(std::move(list), within);
}

SolveCache::ListPtr SolveCache::Keep(std::shared_ptr<WordList> list,
                                     const std::vector<LetterSet>& within) {
  const LengthWords& all = *list->all;
  list->count = LengthWords::CountOf(list->words);
  list->letters.assign(within.size(), 0);
  for (int k = 0; k < list->key.length; ++k) {
    const auto position = static_cast<std::size_t>(k);
    LetterSet& letters = list->letters[position];
    for (LetterSet rest = within[position] & list->key.masks[position]; rest != 0;
         rest &= rest - 1) {
      const int letter = std::countr_zero(rest);
      if (all.AnyWith(list->words, k, letter)) letters |= LetterSet{1} << letter;
    }
  }
  // Swept before the insert, so the new list, not yet in the table, cannot be dropped.
  if (lists_.size() >= dropAt_) DropUnused();
  Key key = list->key;
  ListPtr kept = std::move(list);
  lists_.insert_or_assign(std::move(key), kept);
  return kept;
}

void SolveCache::DropUnused() {
  // A use count of 1 means only this table holds the list, with no slot or caller keeping it. With
  // 40 of 64 lists still held, the next sweep comes at 80.
  std::erase_if(lists_, [](const auto& entry) { return entry.second.use_count() == 1; });
  dropAt_ = std::max<std::size_t>(64, lists_.size() * 2);
}
