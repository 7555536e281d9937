#pragma once

#include <cstdint>

// The rules' one source of random numbers: 0 for n <= 0, otherwise an
// integer from 0 to n - 1 (31-bit generator values reduced modulo n).
int Random(int n);

// Restarts the generator; tests seed it for repeatable games.
void SeedRandom(std::uint32_t seed);
// What a new game does.
void SeedRandomFromClock();
