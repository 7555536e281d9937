// Where new windows go: a window placed over what it must leave in view
// (the main frame, the word a question asks about) hides it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamewin/WindowPlacement.h"

namespace {

const wxRect kScreen(0, 0, 1024, 768);
const wxSize kWindow(300, 200);

TEST(WindowPlacement, PlacesClearOfWhatMustStayInView) {
  const struct {
    const char* name;
    std::vector<wxRect> keepVisible;
    wxPoint expected;
  } cases[] = {
      {"nothing to keep: the screen's corner", {}, {0, 0}},
      {"right of a frame where there is room", {{0, 0, 650, 500}}, {650, 0}},
      {"left when the right is short", {{600, 100, 424, 300}}, {300, 100}},
      {"below a frame as wide as the screen", {{0, 0, 1024, 500}}, {0, 500}},
      {"above when below is short", {{0, 600, 1024, 168}}, {0, 400}},
      {"right of the first rectangle, clear of the others",
       {{100, 300, 60, 30}, {100, 0, 30, 30}, {0, 300, 30, 30}},
       {160, 300}},
      {"left of a spot near the corner, kept on the screen", {{900, 700, 50, 30}}, {600, 568}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const wxPoint corner = PlaceClearOf(kWindow, c.keepVisible, kScreen);
    EXPECT_EQ(corner, c.expected) << corner.x << "," << corner.y;
    EXPECT_TRUE(kScreen.Contains(wxRect(corner, kWindow)));
  }
}

// With no place clear of everything, the least covered one.
TEST(WindowPlacement, CoversAsLittleAsItMustWhenNothingIsClear) {
  const std::vector<wxRect> keep{{0, 0, 1024, 700}, {0, 700, 500, 68}};
  const wxPoint corner = PlaceClearOf(kWindow, keep, kScreen);
  EXPECT_TRUE(kScreen.Contains(wxRect(corner, kWindow)));
  EXPECT_TRUE(CoversAny(wxRect(corner, kWindow), keep));
  EXPECT_GE(corner.x, 500) << "off the second rectangle";
}

// GTK's own file chooser passed a 1024 x 768 screen: the chooser keeps to
// the screen its frame is on, with room for a title bar, centred over the
// frame where the screen allows.
TEST(WindowPlacement, FileChooserFitsTheFramesScreen) {
  const struct {
    const char* name;
    wxRect frame, area, expected;
  } cases[] = {
      {"small screen: the frame's corner", {0, 0, 650, 500}, kScreen, {0, 0, 900, 680}},
      {"large screen: over the frame's middle",
       {400, 300, 1000, 700},
       {0, 0, 1920, 1080},
       {450, 310, 900, 680}},
      {"tiny screen: smaller than the screen",
       {0, 0, 650, 500},
       {0, 0, 800, 600},
       {0, 0, 760, 560}},
      {"second screen right of the first",
       {1100, 0, 650, 500},
       {1024, 0, 1024, 768},
       {1024, 0, 900, 680}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const wxRect rect = FileChooserRect(c.frame, c.area);
    EXPECT_EQ(rect, c.expected) << rect.x << "," << rect.y << " " << rect.width << " x "
                                << rect.height;
    EXPECT_TRUE(c.area.Contains(wxRect(rect.x, rect.y, rect.width, rect.height + 40)));
  }
}

}  // namespace
