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
  // Draws the text with the top-left corner of its box at (x, y); the
  // pixels it covered.
  wxRect Draw(wxGraphicsContext& context, const CanvasFonts::Face& face, const wxString& text,
              const wxColour& colour, int x, int y);

 private:
  struct Stamp {
    wxGraphicsBitmap picture;
    int width = 0;
    int height = 0;
  };
  using Key = std::tuple<int, wxString, wxUint32>;  // points, text, RGB

  const Stamp& Find(const CanvasFonts::Face& face, const wxString& text, const wxColour& colour);

  std::map<Key, Stamp> stamps_;
};
