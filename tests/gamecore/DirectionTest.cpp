#include <gtest/gtest.h>

#include "gamecore/Direction.h"

// A line that steps the wrong way, or a crossing that keeps the direction,
// would put every word of a move or grid on the wrong squares.
TEST(DirectionTest, LinesStepTheirWayAndCrossTheOther) {
  constexpr Line across{{7, 3}, Direction::Across};
  static_assert(across.At(2) == Square{7, 5});
  static_assert(across.Crossing(2) == Line{{7, 5}, Direction::Down});
  constexpr Line down{{7, 3}, Direction::Down};
  static_assert(down.At(2) == Square{9, 3});
  static_assert(down.Crossing(1) == Line{{8, 3}, Direction::Across});
  static_assert(Other(Other(Direction::Down)) == Direction::Down);
  static_assert(Line::Along({4, 9}, Direction::Across) == 9);
  static_assert(Line::Along({4, 9}, Direction::Down) == 4);
  EXPECT_EQ(down.At(0), down.start);
}
