// Key mapping of the grid view: the cursor keys by their wx 3.2 codes, and
// only character codes 32..255 typed into the grid.
#include <gtest/gtest.h>
#include <wx/defs.h>

#include <optional>

#include "crossword/app/GridKeys.h"
#include "tests/crossword/GridText.h"

namespace {

TEST(GridKeys, CursorKeysMoveByTheirNames) {
  Dictionary dictionary;
  struct Case {
    const char* name;
    int keyCode;
    GridKey key;
    int wantRow, wantCol;
    std::optional<Direction> wantDirection;
  };
  // From (2, 2) of a 5 x 5 grid typing across.
  const Case cases[] = {
      {"Page Up", WXK_PAGEUP, GridKey::Top, 0, 2, Direction::Across},
      {"Page Down", WXK_PAGEDOWN, GridKey::Bottom, 4, 2, Direction::Across},
      {"Home", WXK_HOME, GridKey::Home, 2, 0, Direction::Across},
      {"End", WXK_END, GridKey::End, 2, 4, Direction::Across},
      {"Left", WXK_LEFT, GridKey::Left, 2, 1, Direction::Across},
      {"Up", WXK_UP, GridKey::Up, 1, 2, Direction::Across},
      {"Right", WXK_RIGHT, GridKey::Right, 2, 3, Direction::Across},
      {"Down", WXK_DOWN, GridKey::Down, 3, 2, Direction::Down},  // turns typing down
      {"keypad Up", WXK_NUMPAD_UP, GridKey::Up, 1, 2, Direction::Across},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClassifyGridKey(c.keyCode), c.key);
    CrossWord grid(5, 5, dictionary);
    grid.Cursor().SetRow(2);
    grid.Cursor().SetCol(2);
    EXPECT_TRUE(MoveCursorByKey(grid.Cursor(), c.key));
    EXPECT_EQ(grid.Cursor().Row(), c.wantRow);
    EXPECT_EQ(grid.Cursor().Col(), c.wantCol);
    EXPECT_EQ(grid.Cursor().Automove(), c.wantDirection);
  }
}

// The classic codes 311..318 are wx 3.2's Home, End and arrows in another
// order; they must not reach the grid as the old Page Up..Down.
TEST(GridKeys, OnlyCharacterCodesAreTyped) {
  const struct {
    int keyCode;
    GridKey want;
  } cases[] = {
      {'a', GridKey::Character},
      {' ', GridKey::Character},
      {255, GridKey::Character},
      {31, GridKey::Ignored},
      {256, GridKey::Ignored},
      {WXK_BACK, GridKey::Ignored},
      {WXK_F1, GridKey::Ignored},
      {WXK_INSERT, GridKey::Ignored},
      {311, GridKey::Ignored},
      {312, GridKey::End},
      {313, GridKey::Home},
      {318, GridKey::Ignored},
      {WXK_DELETE, GridKey::Character},  // 127: a code the grid refuses
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyCode);
    EXPECT_EQ(ClassifyGridKey(c.keyCode), c.want);
  }
  Dictionary dictionary;
  CrossWord grid(3, 3, dictionary);
  EXPECT_FALSE(MoveCursorByKey(grid.Cursor(), GridKey::Character));
  EXPECT_FALSE(MoveCursorByKey(grid.Cursor(), GridKey::Ignored));
  EXPECT_EQ(grid.Cursor().Row(), 0);
  EXPECT_EQ(grid.Cursor().Col(), 0);
}

}  // namespace
