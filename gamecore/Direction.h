#pragma once

#include <array>
#include <cstddef>

// Across and down, one type for the board, move entry, the move generator
// and the crossword grid. Files and move records keep their own codes
// ('A'/'D', 1/0); they are converted where those are read and written.
enum class Direction : unsigned char { Across, Down };

// The other way: the direction of the words that cross a line.
constexpr Direction Other(Direction dir) {
  return dir == Direction::Across ? Direction::Down : Direction::Across;
}

// A square of a grid by row and column (the grid says where it counts from).
struct Square {
  int row = 0;
  int col = 0;
  friend constexpr bool operator==(Square, Square) = default;
};

// A straight line of squares from start: At(0) is start, At(i) the i-th
// square on; e.g. {{7, 3}, Direction::Down}.At(2) is {9, 3}.
struct Line {
  Square start;
  Direction dir = Direction::Across;

  constexpr Square At(int i) const {
    return dir == Direction::Across ? Square{start.row, start.col + i}
                                    : Square{start.row + i, start.col};
  }
  // The line the other way through the i-th square.
  constexpr Line Crossing(int i) const { return {At(i), Other(dir)}; }
  // The square's place along the line (its column across, its row down).
  static constexpr int Along(Square square, Direction dir) {
    return dir == Direction::Across ? square.col : square.row;
  }
  friend constexpr bool operator==(const Line&, const Line&) = default;
};

// One value for each direction, reached by the direction, e.g. the across
// and down halves of a grid's per-direction data.
template <class T>
struct ByDirection {
  T& operator[](Direction dir) { return ways[static_cast<std::size_t>(dir)]; }
  const T& operator[](Direction dir) const { return ways[static_cast<std::size_t>(dir)]; }

  std::array<T, 2> ways{};
};

// Both directions, across first, for loops over them.
inline constexpr std::array<Direction, 2> kBothDirections{Direction::Across, Direction::Down};
