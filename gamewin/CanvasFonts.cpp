#include "gamewin/CanvasFonts.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

namespace {

// Far above any cell; bounds the search and the number of fonts kept.
constexpr int kMaxPoints = 400;
// The estimate of a box's size is measured at this size.
constexpr int kReferencePoints = 100;

struct Ink {
  int top = 0;
  int height = 0;
  int width = 0;
};

// Where the text's dark pixels lie when drawn in black at (0, 0).
Ink MeasureInk(const wxFont& font, const wxString& text) {
  wxMemoryDC dc;
  dc.SetFont(font);
  const wxSize extent = dc.GetTextExtent(text);
  wxBitmap bitmap(std::max(extent.x, 1), std::max(extent.y, 1));
  dc.SelectObject(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(text, 0, 0);
  dc.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  int top = image.GetHeight();
  int bottom = -1;
  int left = image.GetWidth();
  int right = -1;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (image.GetRed(x, y) >= 128) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (bottom < 0) return {};
  return {top, bottom - top + 1, right - left + 1};
}

bool Fits(const CanvasFonts::Face& face, wxSize box) {
  return face.capHeight <= box.y && face.wideWidth <= box.x;
}

}  // namespace

const CanvasFonts::Face& CanvasFonts::ForBox(wxSize box) {
  const auto key = std::make_pair(box.x, box.y);
  if (const auto found = boxPoints_.find(key); found != boxPoints_.end()) {
    return OfPoints(found->second);
  }
  // Ink grows in proportion to the point size but for rounding: start from
  // the proportional estimate and step to the largest size that fits.
  const Face& reference = OfPoints(kReferencePoints);
  const double scale = std::min(static_cast<double>(box.y) / reference.capHeight,
                                static_cast<double>(box.x) / reference.wideWidth);
  int points = std::clamp(static_cast<int>(scale * kReferencePoints), 1, kMaxPoints);
  while (points > 1 && !Fits(OfPoints(points), box)) --points;
  while (points < kMaxPoints && Fits(OfPoints(points + 1), box)) ++points;
  boxPoints_.emplace(key, points);
  return OfPoints(points);
}

const CanvasFonts::Face& CanvasFonts::OfPoints(int points) {
  if (const auto found = faces_.find(points); found != faces_.end()) return found->second;
  Face face;
  face.font = wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold());
  const Ink capital = MeasureInk(face.font, "H");
  face.capTop = capital.top;
  face.capHeight = std::max(capital.height, 1);
  face.wideWidth = std::max(MeasureInk(face.font, "W").width, 1);
  return faces_.emplace(points, face).first->second;
}
