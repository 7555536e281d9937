/*
 * Turns sRGB channels into relative luminance and two luminances into a contrast ratio;
 * ContrastingInk returns a reference to whichever of its two ink arguments scores the higher
 * ratio, the dark one on a tie.
 */
#include "gamewin/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

double LinearChannel(unsigned char value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const wxColour& colour) {
  return 0.2126 * LinearChannel(colour.Red()) + 0.7152 * LinearChannel(colour.Green()) +
         0.0722 * LinearChannel(colour.Blue());
}

double ContrastRatio(const wxColour& first, const wxColour& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  // Adding 0.05 to both keeps black finite: white on black gives 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

const wxColour& ContrastingInk(const wxColour& background, const wxColour& dark,
                               const wxColour& light) {
  return ContrastRatio(background, dark) >= ContrastRatio(background, light) ? dark : light;
}
