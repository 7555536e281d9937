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

// Text that must keep clear of other text counts its faintest edge.
constexpr int kAnyInk = 254;

struct Ink {
  int top = 0;
  int height = 0;
  int width = 0;
};

// Where the text's pixels no lighter than lightest lie when drawn in
// black at (0, 0): the solid ink, or with 254 every smoothed edge too.
Ink MeasureInk(const wxFont& font, const wxString& text, int lightest = 127) {
  const wxImage image = CanvasFonts::TextPicture(font, text);
  int top = image.GetHeight();
  int bottom = -1;
  int left = image.GetWidth();
  int right = -1;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (image.GetRed(x, y) > lightest) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (bottom < 0) return {};
  return {top, bottom - top + 1, right - left + 1};
}

bool Fits(const CanvasFonts::Face& face, wxSize box, CanvasFonts::Fit fit) {
  const int height = fit == CanvasFonts::Fit::Capitals ? face.capHeight : face.letterHeight;
  return height <= box.y && face.wideWidth <= box.x;
}

}  // namespace

const CanvasFonts::Face& CanvasFonts::ForBox(wxSize box, Fit fit) {
  const auto key = std::make_tuple(box.x, box.y, fit);
  if (const auto found = boxPoints_.find(key); found != boxPoints_.end()) {
    return OfPoints(found->second);
  }
  // Ink grows in proportion to the point size but for rounding: start from
  // the proportional estimate and step to the largest size that fits.
  const Face& reference = OfPoints(kReferencePoints);
  const int height = fit == Fit::Capitals ? reference.capHeight : reference.letterHeight;
  const double scale = std::min(static_cast<double>(box.y) / height,
                                static_cast<double>(box.x) / reference.wideWidth);
  int points = std::clamp(static_cast<int>(scale * kReferencePoints), 1, kMaxPoints);
  while (points > 1 && !Fits(OfPoints(points), box, fit)) --points;
  while (points < kMaxPoints && Fits(OfPoints(points + 1), box, fit)) ++points;
  boxPoints_.emplace(key, points);
  return OfPoints(points);
}

const CanvasFonts::Face& CanvasFonts::OfPoints(int points) {
  if (const auto found = faces_.find(points); found != faces_.end()) return found->second;
  Face face;
  face.points = points;
  face.font = wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold());
  const Ink capital = MeasureInk(face.font, "H");
  face.capTop = capital.top;
  face.capHeight = std::max(capital.height, 1);
  face.wideWidth = std::max(MeasureInk(face.font, "W").width, 1);
  const Ink letters = MeasureInk(face.font, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", kAnyInk);
  face.letterTop = letters.top;
  face.letterHeight = std::max(letters.height, 1);
  const Ink digits = MeasureInk(face.font, "0123456789", kAnyInk);
  face.digitTop = digits.top;
  face.digitHeight = std::max(digits.height, 1);
  return faces_.emplace(points, face).first->second;
}

wxImage CanvasFonts::TextPicture(const wxFont& font, const wxString& text) {
  wxMemoryDC dc;
  dc.SetFont(font);
  const wxSize extent = dc.GetTextExtent(text);
  wxBitmap bitmap(std::max(extent.x, 1), std::max(extent.y, 1), 24);
  dc.SelectObject(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(text, 0, 0);
  dc.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}
