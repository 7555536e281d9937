// The icon painter: a wrong coverage or blend gives icons with jagged or
// dark-fringed edges, a shape cut off at the pixel grid, or a picture that
// does not match its size.
#include <gtest/gtest.h>

#include "gamecore/ProgramIcon.h"
#include "tools/IconCanvas.h"
#include "tools/ProgramIcons.h"

namespace {

constexpr IconColour kRed{255, 0, 0};
constexpr IconColour kBlue{0, 0, 255};

TEST(IconCanvas, ShapesCoverTheirPartOfEachPixel) {
  IconCanvas canvas(4);
  canvas.FillBox({{0, 0}, {0.5, 1}}, kRed);         // columns 0 and 1 in full
  canvas.FillBox({{0.5, 0}, {0.625, 0.25}}, kRed);  // half of pixel (2, 0)
  const struct {
    int x, y;
    int alpha;
  } cases[] = {
      {0, 0, 255},  // inside
      {1, 3, 255},  // inside, at the box's edge
      {2, 0, 128},  // half covered
      {2, 1, 0},    // outside
      {3, 3, 0},    // outside
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pixel " << c.x << ", " << c.y);
    const IconColour pixel = canvas.At(c.x, c.y);
    EXPECT_NEAR(pixel.a, c.alpha, 1);
    // An edge keeps its colour: only its alpha fades.
    if (pixel.a != 0) {
      EXPECT_EQ(pixel.r, 255);
    }
  }
}

TEST(IconCanvas, ATranslucentShapeMixesWithWhatIsBehind) {
  IconCanvas canvas(2);
  canvas.FillBox({{0, 0}, {1, 1}}, kBlue);
  canvas.FillBox({{0, 0}, {1, 1}}, {255, 0, 0, 128});
  canvas.FillBox({{0.5, 0}, {1, 1}}, {0, 255, 0, 0});  // nothing at all
  for (const int x : {0, 1}) {
    const IconColour pixel = canvas.At(x, 0);
    EXPECT_EQ(pixel.a, 255);
    EXPECT_NEAR(pixel.r, 128, 1);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_NEAR(pixel.b, 127, 1);
  }
}

TEST(IconCanvas, RoundedCornersAndStrokesLeaveTheirSurroundings) {
  IconCanvas canvas(10);
  canvas.FillRoundedBox({{0, 0}, {1, 1}}, 0.5, kRed);  // a disc
  EXPECT_EQ(canvas.At(0, 0).a, 0);
  EXPECT_EQ(canvas.At(5, 5).a, 255);
  IconCanvas line(10);
  line.StrokeLine({{0.1, 0.55}, {0.9, 0.55}}, 0.2, kBlue);  // rows 4 and 5
  EXPECT_EQ(line.At(5, 5).a, 255);
  EXPECT_EQ(line.At(5, 2).a, 0);
  IconCanvas triangle(10);
  triangle.FillPolygon({{0, 0}, {1, 0}, {0, 1}}, kBlue);
  EXPECT_EQ(triangle.At(1, 1).a, 255);
  EXPECT_EQ(triangle.At(8, 8).a, 0);
}

TEST(ProgramIcons, EachProgramHasAnIconOfEverySize) {
  for (const char* app : {"winvl", "winkx"}) {
    for (const int size : kProgramIconSizes) {
      SCOPED_TRACE(testing::Message() << app << " " << size);
      const std::optional<IconCanvas> icon = DrawProgramIcon(app, size);
      ASSERT_TRUE(icon.has_value());
      EXPECT_EQ(icon->Size(), size);
      EXPECT_EQ(icon->Pixels().size(), static_cast<std::size_t>(size * size * 4));
      EXPECT_EQ(icon->At(size / 2, size / 2).a, 255);  // drawn in the middle
    }
  }
  EXPECT_FALSE(DrawProgramIcon("other", 32).has_value());
}

}  // namespace
