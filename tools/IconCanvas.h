#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

// A colour with straight (not premultiplied) alpha; a = 255 is opaque.
struct IconColour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A point or a box corner in units of the icon's side: (0, 0) is the top
// left corner, (1, 1) the bottom right one, whatever the size in pixels.
struct IconPoint {
  double x = 0;
  double y = 0;
};

struct IconBox {
  IconPoint topLeft;
  IconPoint bottomRight;
};

// A square RGBA picture, drawn shape over shape with smooth edges: each
// pixel takes the part of it that a shape covers, from 16 samples.
//   IconCanvas canvas(32);
//   canvas.FillRoundedBox({{0.1, 0.1}, {0.9, 0.9}}, 0.1, {240, 230, 190});
class IconCanvas {
 public:
  explicit IconCanvas(int size);  // all transparent

  int Size() const { return size_; }
  // Rows from the top, 4 bytes a pixel: r, g, b, a.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  IconColour At(int x, int y) const;

  void FillBox(IconBox box, IconColour colour);
  void FillRoundedBox(IconBox box, double radius, IconColour colour);
  // A closed polygon, its corners in order.
  void FillPolygon(std::initializer_list<IconPoint> corners, IconColour colour);
  // A line through points, width wide, with round ends and joints.
  void StrokeLine(std::initializer_list<IconPoint> points, double width, IconColour colour);

 private:
  void Fill(IconBox bounds, const std::function<bool(IconPoint)>& inside, IconColour colour);
  void Blend(int x, int y, IconColour colour, double coverage);
  std::size_t Offset(int x, int y) const;  // of the pixel's first byte

  int size_;
  std::vector<std::uint8_t> pixels_;
};
