#pragma once

#include <array>
#include <cstddef>

#include "gamecore/Direction.h"

// One value for each direction, reached by the direction: the across and
// down halves of the grid's per-direction data.
template <class T>
struct ByDirection {
  T& operator[](Direction dir) { return ways[static_cast<std::size_t>(dir)]; }
  const T& operator[](Direction dir) const { return ways[static_cast<std::size_t>(dir)]; }

  std::array<T, 2> ways{};
};

// Both directions, across first, for loops over them.
inline constexpr std::array<Direction, 2> kBothDirections{Direction::Across, Direction::Down};
