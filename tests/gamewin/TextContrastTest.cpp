#include <gtest/gtest.h>

#include "gamewin/TextContrast.h"

// A wrong luminance weighting picks black letters for blue tiles, where
// they cannot be read.
TEST(TextContrast, RatiosAndTheInkThatStandsOut) {
  const wxColour black(0, 0, 0);
  const wxColour white(255, 255, 255);
  const wxColour blue(0, 0, 255);
  EXPECT_NEAR(ContrastRatio(black, white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(white, black), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(blue, blue), 1.0, 1e-9);
  const struct {
    wxColour background;
    bool dark;  // black letters stand out more than white ones
  } cases[] = {
      {wxColour(255, 255, 255), true},  // White
      {wxColour(255, 255, 0), true},    // Yellow
      {wxColour(0, 255, 0), true},      // Green
      {wxColour(255, 0, 0), true},      // Red: 5.3 against 4.0
      {wxColour(192, 192, 192), true},  // Light Grey
      {wxColour(0, 0, 255), false},     // Blue: 2.4 against 8.6
      {wxColour(66, 66, 111), false},   // Cornflower Blue
      {wxColour(0, 0, 0), false},       // Black
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.background.GetAsString().utf8_str().data());
    const wxColour& ink = ContrastingInk(c.background, black, white);
    EXPECT_EQ(ink, c.dark ? black : white);
    EXPECT_GE(ContrastRatio(ink, c.background), 4.0);
  }
}
