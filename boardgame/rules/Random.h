#pragma once

#include <cstdint>
#include <random>

// The rules' source of random numbers, one per game, so that a seeded game
// plays the same whatever other games do.
class RandomSource {
 public:
  // 0 for n <= 0, otherwise an integer from 0 to n - 1 (31-bit generator
  // values reduced modulo n).
  int Random(int n);

  // Restarts the generator; tests seed it for repeatable games.
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // What a new game does.
  void SeedFromClock();

 private:
  std::mt19937 engine_;
};
