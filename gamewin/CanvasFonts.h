#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <map>
#include <tuple>

// The fonts a canvas writes letters and numbers in: a bold sans-serif, whose
// O and D, 1 and ), N and H, S and 5 stay apart at small sizes. One font per
// point size is made and kept for the canvas's life, so drawing neither
// allocates fonts nor searches the global font list.
//
// A font is chosen from the box its capitals must fill, never from the text:
// every letter drawn in boxes of one size (one cell size) has one size.
class CanvasFonts {
 public:
  // A font and where a capital's ink lies in text drawn with it, in pixels
  // from the text's top edge.
  struct Face {
    int points = 1;
    wxFont font;
    int capTop = 0;        // down to the top of "H"
    int capHeight = 1;     // ink height of "H"
    int wideWidth = 1;     // ink width of "W", the widest capital
    int letterTop = 0;     // down to the top of any capital (O rises a little above H)
    int letterHeight = 1;  // from there to the lowest ink of any capital (J's and Q's tails)
    int digitTop = 0;      // the same for the digits
    int digitHeight = 1;
  };

  // What must fit the box: the capitals as high as "H" (tails may hang
  // below it), or every capital's whole ink, tails included.
  enum class Fit { Capitals, Letters };

  // The largest font whose capitals (as fit says) are at most box.y pixels
  // high and whose widest capital is at most box.x wide; the 1-point font
  // when none is. Each box size is measured once.
  const Face& ForBox(wxSize box, Fit fit = Fit::Capitals);
  // The text in black on white, smoothed, in a picture as large as its box.
  static wxImage TextPicture(const wxFont& font, const wxString& text);
  // How many fonts the canvas holds.
  std::size_t FontCount() const { return faces_.size(); }

 private:
  const Face& OfPoints(int points);

  std::map<int, Face> faces_;                           // by point size
  std::map<std::tuple<int, int, Fit>, int> boxPoints_;  // (width, height, fit) -> points
};
