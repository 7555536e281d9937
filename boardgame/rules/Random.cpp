/*
 * Draws bounded integers from a per-game Mersenne Twister and seeds it with the system clock's
 * tick count.
 */
#include "boardgame/rules/Random.h"

#include <chrono>

int RandomSource::Random(int n) {
  if (n <= 0) return 0;
  const auto value = static_cast<std::uint32_t>(engine_() >> 1);  // 31 bits
  return static_cast<int>(value % static_cast<std::uint32_t>(n));
}

void RandomSource::SeedFromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  Seed(static_cast<std::uint32_t>(ticks));
}
