#include <gtest/gtest.h>

#include <cstdint>

#include "dictionary/DeadEnds.h"

namespace {

using Place = DeadEnds::Place;

// Guards the facts themselves: a place is dead from its first word on and
// above, never below, and a lower mark of the same place widens it; a
// place that differs in the pool left or in the rest is another place.
TEST(DeadEnds, KnowsEachPlaceFromItsLowestMark) {
  DeadEnds ends;
  const Place place{0x1234, 7};
  EXPECT_FALSE(ends.IsDead(place, 0)) << "an empty table knows nothing";
  ends.MarkDead(place, 10);
  struct Case {
    const char* what;
    Place place;
    std::uint32_t from;
    bool dead;
  };
  const Case cases[] = {
      {"the first word marked", place, 10, true},
      {"a higher first word", place, 11, true},
      {"a lower first word", place, 9, false},
      {"other letters left", {0x1235, 7}, 10, false},
      {"another position or count", {0x1234, 8}, 10, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(ends.IsDead(test.place, test.from), test.dead);
  }
  ends.MarkDead(place, 12);
  EXPECT_TRUE(ends.IsDead(place, 10)) << "a higher mark keeps the lower one";
  ends.MarkDead(place, 3);
  EXPECT_TRUE(ends.IsDead(place, 3));
  EXPECT_FALSE(ends.IsDead(place, 2));
  ends.Clear();
  EXPECT_FALSE(ends.IsDead(place, 10)) << "Clear forgets";
}

// Guards the bound and the answers past it: far more places than slots
// leave the table at its most slots, and every place it still calls dead
// was marked dead from that word or below; while it grows it loses none.
TEST(DeadEnds, StaysBoundedAndNeverInventsAFact) {
  DeadEnds ends;
  // Distinct places (the multiplier is odd), each marked from n % 97.
  const auto placeOf = [](std::uint64_t n) {
    return Place{n * 0x9E3779B97F4A7C15ULL, static_cast<std::uint32_t>(n % 5)};
  };
  const auto markOf = [](std::uint64_t n) { return static_cast<std::uint32_t>(n % 97); };
  const std::uint64_t kept = DeadEnds::kMostSlots / 4;
  for (std::uint64_t n = 0; n < kept; ++n) ends.MarkDead(placeOf(n), markOf(n));
  long lost = 0;
  for (std::uint64_t n = 0; n < kept; ++n) lost += ends.IsDead(placeOf(n), markOf(n)) ? 0 : 1;
  EXPECT_EQ(lost, 0) << "facts lost while the table grew";

  const std::uint64_t marked = DeadEnds::kMostSlots * 3 / 2;
  for (std::uint64_t n = kept; n < marked; ++n) ends.MarkDead(placeOf(n), markOf(n));
  EXPECT_EQ(ends.SlotCount(), DeadEnds::kMostSlots);
  long known = 0;
  long invented = 0;
  for (std::uint64_t n = 0; n < marked + 100'000; ++n) {
    const bool everMarked = n < marked;
    for (const std::uint32_t from : {0u, 96u}) {
      if (!ends.IsDead(placeOf(n), from)) continue;
      ++known;
      invented += everMarked && from >= markOf(n) ? 0 : 1;
    }
  }
  EXPECT_EQ(invented, 0);
  EXPECT_GT(known, static_cast<long>(DeadEnds::kMostSlots / 2)) << "a full table still answers";
}

}  // namespace
