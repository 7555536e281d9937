#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What the phrase walk has learnt about the ends it could not fill: for a
// place in the walk (the pool left, packed, with the position and the
// words still allowed and needed), the lowest first word from which no
// words fill the rest. Each fact holds for every higher first word too,
// so a later visit from there can skip the walk. The table is bounded: it
// grows to kMostSlots and then a new fact may replace an old one, which
// only costs walking that place again.
class DeadEnds {
 public:
  // The pool left and the rest of the place, as the walk packs them.
  struct Place {
    std::uint64_t left = 0;
    std::uint32_t rest = 0;
  };

  static constexpr std::size_t kMostSlots = std::size_t{1} << 20;  // 16 MiB

  void Clear();
  // Whether the place is known dead for a first word at index from or above.
  bool IsDead(const Place& place, std::uint32_t from) const;
  // The place has no fill with a first word at index from or above.
  void MarkDead(const Place& place, std::uint32_t from);
  std::size_t SlotCount() const { return slots_.size(); }

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  static constexpr std::size_t kFirstSlots = 4096;
  // Slots looked at from a place's home slot before another is replaced.
  static constexpr std::size_t kProbes = 32;

  struct Slot {
    std::uint64_t left = 0;
    std::uint32_t rest = kEmpty;
    std::uint32_t from = 0;
  };

  std::size_t HomeOf(const Place& place) const;
  void Grow();
  // False when the slots near the place's home are all taken by others.
  bool Store(const Place& place, std::uint32_t from);

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};
