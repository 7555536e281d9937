#pragma once

#include <wx/colour.h>
#include <wx/graphics.h>
#include <wx/string.h>

#include <map>
#include <tuple>

#include "gamewin/CanvasFonts.h"

// Texts drawn once per face and colour, then stamped as pictures: laying
// text out costs far more than copying its pixels, and a grid shows the
// same few letters in the same few colours thousands of times. A stamp is
// the text's smoothed ink over transparency, so it lands on any background
// as the text itself would.
class TextStamps {
 public:
  // The text's picture, as large as its box.
  struct Stamp {
    wxGraphicsBitmap picture;
    int width = 0;
    int height = 0;
  };

  // The stamp of the text in the face and colour, made at its first use.
  const Stamp& Find(const CanvasFonts::Face& face, const wxString& text, const wxColour& colour);
  // Draws the stamp with the top-left corner of its box at (x, y); the
  // pixels it covered.
  static wxRect Draw(wxGraphicsContext& context, const Stamp& stamp, int x, int y);

 private:
  using Key = std::tuple<int, wxString, wxUint32>;  // points, text, RGB

  std::map<Key, Stamp> stamps_;
};
