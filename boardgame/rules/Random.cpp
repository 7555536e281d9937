#include "boardgame/rules/Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Engine() {
  static std::mt19937 engine;
  return engine;
}

}  // namespace

int Random(int n) {
  if (n <= 0) return 0;
  const auto value = static_cast<std::uint32_t>(Engine()() >> 1);  // 31 bits
  return static_cast<int>(value % static_cast<std::uint32_t>(n));
}

void SeedRandom(std::uint32_t seed) { Engine().seed(seed); }

void SeedRandomFromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  SeedRandom(static_cast<std::uint32_t>(ticks));
}
