/*
 * Keeps one coloured bitmap per point size, text and RGB, made on the first Find from the text's
 * ink coverage as alpha; Draw copies it at its own size.
 */
#include "gamewin/TextStamps.h"

#include <wx/image.h>

wxRect TextStamps::Draw(wxGraphicsContext& context, const Stamp& stamp, int x, int y) {
  context.DrawBitmap(stamp.picture, x, y, stamp.width, stamp.height);
  return {x, y, stamp.width, stamp.height};
}

const TextStamps::Stamp& TextStamps::Find(const CanvasFonts::Face& face, const wxString& text,
                                          const wxColour& colour) {
  const Key key(face.points, text, colour.GetRGB());
  if (const auto found = stamps_.find(key); found != stamps_.end()) return found->second;
  // How dark each pixel of the text in black on white is: the ink's coverage.
  const wxImage ink = CanvasFonts::TextPicture(face.font, text);
  const int width = ink.GetWidth();
  const int height = ink.GetHeight();
  wxImage picture(width, height);
  picture.SetAlpha();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
      // Black on white has red 0 where fully inked, so 255 minus red is the alpha: a pixel with
      // red 64 gets alpha 191.
      picture.SetAlpha(x, y, static_cast<unsigned char>(255 - ink.GetRed(x, y)));
    }
  }
  Stamp stamp;
  stamp.picture = wxGraphicsRenderer::GetDefaultRenderer()->CreateBitmapFromImage(picture);
  stamp.width = width;
  stamp.height = height;
  // std::map nodes never move, so the returned reference stays valid as later stamps are added.
  return stamps_.emplace(key, stamp).first->second;
}
