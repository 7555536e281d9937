/*
 * Paints anti-aliased shapes onto a square RGBA pixel buffer, with shape coordinates running from
 * 0 to 1 across the canvas. Each drawing method supplies only a bounding box and an inside test.
 * Fill samples that test on a 4 by 4 grid in every pixel under the box and passes the covered
 * fraction to Blend, which composites the colour over the pixel. Later shapes go over earlier
 * ones, so the order of calls sets the stacking.
 */
#include "tools/IconCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Gives 16 samples per pixel, so coverage moves in steps of 1/16.
constexpr int kSamplesPerSide = 4;

double DistanceToSegment(IconPoint p, IconPoint a, IconPoint b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // Projects p onto the segment; clamping t to the ends gives strokes round ends, and a
  // zero-length segment measures the distance to a alone.
  double t = lengthSquared == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Starts from the first point, so the list must hold at least one; margin widens the box on every
// side.
IconBox BoundsOf(std::initializer_list<IconPoint> points, double margin) {
  IconBox box{*points.begin(), *points.begin()};
  for (const IconPoint& p : points) {
    box.topLeft = {std::min(box.topLeft.x, p.x), std::min(box.topLeft.y, p.y)};
    box.bottomRight = {std::max(box.bottomRight.x, p.x), std::max(box.bottomRight.y, p.y)};
  }
  box.topLeft = {box.topLeft.x - margin, box.topLeft.y - margin};
  box.bottomRight = {box.bottomRight.x + margin, box.bottomRight.y + margin};
  return box;
}

// Half-open, so a sample on an edge shared by two touching boxes belongs to only one of them.
bool InBox(IconPoint p, IconBox box) {
  return p.x >= box.topLeft.x && p.x < box.bottomRight.x && p.y >= box.topLeft.y &&
         p.y < box.bottomRight.y;
}

}  // namespace

// All bytes start at 0, so a new canvas is transparent black.
IconCanvas::IconCanvas(int size)
    : size_(size), pixels_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4) {}

IconColour IconCanvas::At(int x, int y) const {
  const std::size_t at = Offset(x, y);
  return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

// Row-major, 4 bytes per pixel in the order r, g, b, a.
std::size_t IconCanvas::Offset(int x, int y) const {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) +
          static_cast<std::size_t>(x)) *
         4;
}

void IconCanvas::FillBox(IconBox box, IconColour colour) {
  Fill(
      box, [box](IconPoint p) { return InBox(p, box); }, colour);
}

void IconCanvas::FillRoundedBox(IconBox box, double radius, IconColour colour) {
  Fill(
      box,
      [box, radius](IconPoint p) {
        if (!InBox(p, box)) return false;
        // The nearest point of the box shrunk by the radius lies within
        // the radius of every point inside the rounded box.
        const double x = std::clamp(p.x, box.topLeft.x + radius, box.bottomRight.x - radius);
        const double y = std::clamp(p.y, box.topLeft.y + radius, box.bottomRight.y - radius);
        return std::hypot(p.x - x, p.y - y) <= radius;
      },
      colour);
}

void IconCanvas::FillPolygon(std::initializer_list<IconPoint> corners, IconColour colour) {
  const std::vector<IconPoint> polygon(corners);
  Fill(
      BoundsOf(corners, 0),
      [&polygon](IconPoint p) {
        // Even-odd rule: a ray to the right crosses the edges an odd number
        // of times from inside.
        bool inside = false;
        // j trails i, so each corner is paired with the one before it, and the last corner is
        // joined back to the first.
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
          const IconPoint a = polygon[i];
          const IconPoint b = polygon[j];
          // Only an edge that straddles the sample's row counts; such an edge never has a.y equal
          // to b.y, so the division is never by zero.
          if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        }
        return inside;
      },
      colour);
}

void IconCanvas::StrokeLine(std::initializer_list<IconPoint> points, double width,
                            IconColour colour) {
  const std::vector<IconPoint> line(points);
  const double half = width / 2;
  Fill(
      BoundsOf(points, half),
      [&line, half](IconPoint p) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
          if (DistanceToSegment(p, line[i], line[i + 1]) <= half) return true;
        }
        // A single point has no segment and draws a disc of radius half.
        return line.size() == 1 && DistanceToSegment(p, line[0], line[0]) <= half;
      },
      colour);
}

void IconCanvas::Fill(IconBox bounds, const std::function<bool(IconPoint)>& inside,
                      IconColour colour) {
  const auto first = [this](double unit) {
    return std::clamp(static_cast<int>(std::floor(unit * size_)), 0, size_);
  };
  const auto last = [this](double unit) {
    // floor and ceil take in every pixel the bounds touch, clamped so off-canvas parts are
    // skipped; for size 4, a right edge at 0.625 gives last 3, so half-covered pixel 2 is sampled.
    return std::clamp(static_cast<int>(std::ceil(unit * size_)), 0, size_);
  };
  const double step = 1.0 / (kSamplesPerSide * size_);
  for (int y = first(bounds.topLeft.y); y < last(bounds.bottomRight.y); ++y) {
    for (int x = first(bounds.topLeft.x); x < last(bounds.bottomRight.x); ++x) {
      int covered = 0;
      for (int sy = 0; sy < kSamplesPerSide; ++sy) {
        for (int sx = 0; sx < kSamplesPerSide; ++sx) {
          // Samples sit at the centres of a 4 by 4 grid of sub-cells; for size 4, column 2 is
          // sampled at x 0.53125, 0.59375, 0.65625 and 0.71875.
          const IconPoint sample{(x * kSamplesPerSide + sx + 0.5) * step,
                                 (y * kSamplesPerSide + sy + 0.5) * step};
          covered += inside(sample) ? 1 : 0;
        }
      }
      // Example: a box ending at x 0.625 covers two of those four columns, so 8 of 16 samples,
      // coverage 0.5 and alpha 128 on an empty canvas.
      if (covered > 0) Blend(x, y, colour, covered / double(kSamplesPerSide * kSamplesPerSide));
    }
  }
}

void IconCanvas::Blend(int x, int y, IconColour colour, double coverage) {
  // "Over" with straight alpha: the colour in front, the pixel behind.
  std::uint8_t* pixel = &pixels_[Offset(x, y)];
  // Coverage scales the colour's alpha, so a partly covered pixel gets a fainter version of the
  // same colour.
  const double front = colour.a / 255.0 * coverage;
  const double back = pixel[3] / 255.0 * (1 - front);
  const double alpha = front + back;
  // A fully transparent front over an empty pixel leaves the pixel unchanged, and this return also
  // keeps the division below from being by zero.
  if (alpha <= 0) return;
  const std::uint8_t channels[3] = {colour.r, colour.g, colour.b};
  // Dividing by alpha keeps the channels straight: on an empty pixel back is 0, so each channel
  // equals the colour whatever the coverage. Half-transparent red over opaque blue gives front
  // 0.502, back 0.498, alpha 1, r 128 and b 127.
  for (int k = 0; k < 3; ++k) {
    pixel[k] =
        static_cast<std::uint8_t>(std::lround((channels[k] * front + pixel[k] * back) / alpha));
  }
  pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
}
