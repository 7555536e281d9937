#include "tools/ProgramIcons.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr IconColour kShadow{0, 0, 0, 70};
constexpr IconColour kInk{40, 28, 16};

void DrawShadow(IconCanvas& canvas, IconBox box, double radius) {
  constexpr double kOffset = 0.035;
  canvas.FillRoundedBox({{box.topLeft.x + kOffset, box.topLeft.y + kOffset},
                         {box.bottomRight.x + kOffset, box.bottomRight.y + kOffset}},
                        radius, kShadow);
}

// An ivory tile with a V and, where there is room, its points (4).
IconCanvas DrawTile(int size) {
  IconCanvas canvas(size);
  const IconBox tile{{0.03, 0.03}, {0.93, 0.93}};
  DrawShadow(canvas, tile, 0.15);
  canvas.FillRoundedBox(tile, 0.15, {140, 100, 50});
  canvas.FillRoundedBox({{0.08, 0.08}, {0.88, 0.88}}, 0.11, {250, 236, 196});
  canvas.FillPolygon({{0.17, 0.19},
                      {0.32, 0.19},
                      {0.45, 0.58},
                      {0.58, 0.19},
                      {0.73, 0.19},
                      {0.52, 0.76},
                      {0.38, 0.76}},
                     kInk);
  if (size >= 32) {
    canvas.StrokeLine({{0.78, 0.83}, {0.78, 0.61}, {0.66, 0.77}, {0.84, 0.77}}, 0.045, kInk);
  }
  return canvas;
}

// A 5 x 5 crossword grid, four blocks, and a K in the first square where
// there is room. Its lines fall on whole pixels so that they stay sharp;
// the smallest size has no room for a shadow.
IconCanvas DrawGrid(int size) {
  constexpr int kCells = 5;
  IconCanvas canvas(size);
  const int line = std::max(1, static_cast<int>(std::lround(size / 40.0)));
  const int room = size < 32 ? size : size * 88 / 100;
  const int cell = (room - (kCells + 1) * line) / kCells;
  const int side = kCells * cell + (kCells + 1) * line;
  const int origin = (size - side) / 2;
  const auto unit = [size](int pixels) { return pixels / double(size); };
  const IconBox grid{{unit(origin), unit(origin)}, {unit(origin + side), unit(origin + side)}};
  DrawShadow(canvas, grid, 0);
  // Where the squares are two pixels wide, grey lines keep the blocks
  // apart from them.
  constexpr IconColour kBlock{24, 24, 24};
  canvas.FillBox(grid, size < 32 ? IconColour{100, 100, 100} : kBlock);
  for (int row = 0; row < kCells; ++row) {
    for (int col = 0; col < kCells; ++col) {
      const bool block = row % 2 == 1 && col % 2 == 1;
      const int x = origin + line + col * (cell + line);
      const int y = origin + line + row * (cell + line);
      canvas.FillBox({{unit(x), unit(y)}, {unit(x + cell), unit(y + cell)}},
                     block ? kBlock : IconColour{255, 255, 255});
    }
  }
  {
    const double first = unit(origin + line);
    canvas.FillBox({{first, first}, {first + unit(cell), first + unit(cell)}}, {255, 226, 110});
  }
  if (size >= 48) {
    const double first = unit(origin + line);
    const double left = first + unit(cell) * 0.28;
    const double right = first + unit(cell) * 0.76;
    const double top = first + unit(cell) * 0.18;
    const double bottom = first + unit(cell) * 0.82;
    const double middle = (top + bottom) / 2;
    const double width = unit(cell) * 0.17;
    canvas.StrokeLine({{left, top}, {left, bottom}}, width, kInk);
    canvas.StrokeLine({{right, top}, {left, middle}, {right, bottom}}, width, kInk);
  }
  return canvas;
}

}  // namespace

std::optional<IconCanvas> DrawProgramIcon(std::string_view appName, int size) {
  if (appName == "winvl") return DrawTile(size);
  if (appName == "winkx") return DrawGrid(size);
  return std::nullopt;
}
