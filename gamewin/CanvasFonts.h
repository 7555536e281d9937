#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>

#include <cstddef>
#include <map>
#include <utility>

// The fonts a canvas writes letters and numbers in: a bold sans-serif, whose
// O and D, 1 and ), N and H, S and 5 stay apart at small sizes. One font per
// point size is made and kept for the canvas's life, so drawing neither
// allocates fonts nor searches the global font list.
//
// A font is chosen from the box its capitals must fill, never from the text:
// every letter drawn in boxes of one size (one cell size) has one size.
class CanvasFonts {
 public:
  // A font and where a capital's ink lies in text drawn with it.
  struct Face {
    wxFont font;
    int capTop = 0;     // pixels from the text's top edge down to a capital
    int capHeight = 1;  // ink height of "H"; digits stand as high
    int wideWidth = 1;  // ink width of "W", the widest capital
  };

  // The largest font whose capitals are at most box.y pixels high and whose
  // widest capital is at most box.x wide; the 1-point font when none is.
  // Each box size is measured once.
  const Face& ForBox(wxSize box);
  // How many fonts the canvas holds.
  std::size_t FontCount() const { return faces_.size(); }

 private:
  const Face& OfPoints(int points);

  std::map<int, Face> faces_;                     // by point size
  std::map<std::pair<int, int>, int> boxPoints_;  // (width, height) -> points
};
