/*
 * Keeps the dead-end facts in an open-addressed table whose size is a power of two, probing
 * linearly over at most kProbes slots from a place's home. MarkDead stores a fact through Store
 * and doubles the table until the fact fits or kMostSlots is reached. IsDead reads along the same
 * probe path. Slots are emptied only by Clear, so an empty slot ends every probe.
 */
#include "dictionary/DeadEnds.h"

#include <algorithm>
#include <cassert>

void DeadEnds::Clear() {
  slots_.clear();
  slots_.shrink_to_fit();
  used_ = 0;
}

std::size_t DeadEnds::HomeOf(const Place& place) const {
  // A 64-bit mix, so that places that differ in a few bits spread out.
  std::uint64_t hash = place.left ^ (std::uint64_t{place.rest} << 40) ^ place.rest;
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  hash *= 0xc4ceb9fe1a85ec53ULL;
  hash ^= hash >> 33;
  // The mask needs the slot count to be a power of two: kFirstSlots is one, and Grow only doubles
  // it.
  return static_cast<std::size_t>(hash) & (slots_.size() - 1);
}

bool DeadEnds::IsDead(const Place& place, std::uint32_t from) const {
  if (slots_.empty()) return false;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t probe = 0, at = HomeOf(place); probe < kProbes; ++probe, at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    // Store fills the first empty slot it meets, so a place stored further on would have been put
    // here; an empty slot means the place is unknown.
    if (slot.rest == kEmpty) return false;
    // A from at or above the stored lowest first word is covered by the fact; a lower one is not
    // known dead.
    if (slot.rest == place.rest && slot.left == place.left) return from >= slot.from;
  }
  return false;
}

void DeadEnds::MarkDead(const Place& place, std::uint32_t from) {
  assert(place.rest != kEmpty && "the empty mark is no place");
  if (slots_.empty()) slots_.resize(kFirstSlots);
  while (!Store(place, from)) {
    if (slots_.size() >= kMostSlots) {
      // No room near home: the newest fact takes the home slot.
      slots_[HomeOf(place)] = {place.left, place.rest, from};
      return;
    }
    Grow();
  }
  // Growing once more than half the slots are used keeps probe chains short; at kMostSlots the
  // table stays as it is.
  if (used_ * 2 > slots_.size() && slots_.size() < kMostSlots) Grow();
}

bool DeadEnds::Store(const Place& place, std::uint32_t from) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t probe = 0, at = HomeOf(place); probe < kProbes; ++probe, at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.rest == kEmpty) {
      slot = {place.left, place.rest, from};
      ++used_;
      return true;
    }
    if (slot.rest == place.rest && slot.left == place.left) {
      // A repeat keeps the lower first word, as the fact for it covers every higher one too.
      slot.from = std::min(slot.from, from);
      return true;
    }
  }
  return false;
}

// A fact that finds no room near home in the larger table is dropped.
void DeadEnds::Grow() {
  // Doubling keeps the size a power of two; used_ starts again at 0 because Store counts each
  // moved fact anew.
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  used_ = 0;
  for (const Slot& slot : old) {
    if (slot.rest != kEmpty) Store({slot.left, slot.rest}, slot.from);
  }
}
