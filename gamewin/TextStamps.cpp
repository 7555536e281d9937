#include "gamewin/TextStamps.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

void TextStamps::Draw(wxGraphicsContext& context, const CanvasFonts::Face& face,
                      const wxString& text, const wxColour& colour, int x, int y) {
  const Stamp& stamp = Find(face, text, colour);
  context.DrawBitmap(stamp.picture, x, y, stamp.width, stamp.height);
}

const TextStamps::Stamp& TextStamps::Find(const CanvasFonts::Face& face, const wxString& text,
                                          const wxColour& colour) {
  const Key key(face.points, text, colour.GetRGB());
  if (const auto found = stamps_.find(key); found != stamps_.end()) return found->second;
  // White text on black: each pixel's brightness is the ink's coverage.
  wxMemoryDC dc;
  dc.SetFont(face.font);
  const wxSize extent = dc.GetTextExtent(text);
  const int width = std::max(extent.x, 1);
  const int height = std::max(extent.y, 1);
  wxBitmap coverage(width, height, 24);
  dc.SelectObject(coverage);
  dc.SetBackground(*wxBLACK_BRUSH);
  dc.Clear();
  dc.SetTextForeground(*wxWHITE);
  dc.DrawText(text, 0, 0);
  dc.SelectObject(wxNullBitmap);
  const wxImage ink = coverage.ConvertToImage();
  wxImage picture(width, height);
  picture.SetAlpha();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
      picture.SetAlpha(x, y, ink.GetRed(x, y));
    }
  }
  Stamp stamp;
  stamp.picture = wxGraphicsRenderer::GetDefaultRenderer()->CreateBitmapFromImage(picture);
  stamp.width = width;
  stamp.height = height;
  return stamps_.emplace(key, stamp).first->second;
}
