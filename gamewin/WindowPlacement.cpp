#include "gamewin/WindowPlacement.h"

#include <wx/display.h>
#include <wx/window.h>

#include <algorithm>
#include <array>

namespace {

// A file chooser with room for a folder list and a dozen files.
constexpr int kFileChooserWidth = 900;
constexpr int kFileChooserHeight = 680;
// A window manager's title bar and borders around a window.
constexpr int kFrameRoom = 40;

long long CoveredArea(const wxRect& window, const std::vector<wxRect>& keepVisible) {
  long long covered = 0;
  for (const wxRect& rect : keepVisible) {
    const wxRect overlap = window.Intersect(rect);
    if (!overlap.IsEmpty()) covered += static_cast<long long>(overlap.width) * overlap.height;
  }
  return covered;
}

}  // namespace

bool CoversAny(const wxRect& window, const std::vector<wxRect>& rects) {
  return CoveredArea(window, rects) > 0;
}

wxPoint KeptWithin(wxPoint corner, const wxSize& size, const wxRect& area) {
  corner.x = std::max(area.x, std::min(corner.x, area.GetRight() + 1 - size.x));
  corner.y = std::max(area.y, std::min(corner.y, area.GetBottom() + 1 - size.y));
  return corner;
}

wxRect ScreenAreaOf(const wxWindow* window) {
  // A window's display falls back to the primary one, but a null window asserts.
  return (window != nullptr ? wxDisplay(window) : wxDisplay(0U)).GetClientArea();
}

wxPoint PlaceClearOf(const wxSize& size, const std::vector<wxRect>& keepVisible,
                     const wxRect& area) {
  wxRect box;
  for (const wxRect& rect : keepVisible) box = box.IsEmpty() ? rect : box.Union(rect);
  if (box.IsEmpty()) return KeptWithin(area.GetTopLeft(), size, area);
  // Around each one (the first is the one to stay closest to), then
  // around all of them.
  std::vector<wxRect> around(keepVisible);
  if (keepVisible.size() > 1) around.push_back(box);
  wxPoint best;
  long long leastCovered = -1;
  for (const wxRect& rect : around) {
    const std::array<wxPoint, 4> candidates{{
        {rect.GetRight() + 1, rect.y},   // right
        {rect.x - size.x, rect.y},       // left
        {rect.x, rect.GetBottom() + 1},  // below
        {rect.x, rect.y - size.y},       // above
    }};
    for (const wxPoint& candidate : candidates) {
      const wxPoint corner = KeptWithin(candidate, size, area);
      const long long covered = CoveredArea(wxRect(corner, size), keepVisible);
      if (covered == 0) return corner;
      if (leastCovered < 0 || covered < leastCovered) {
        best = corner;
        leastCovered = covered;
      }
    }
  }
  return best;
}

wxRect FileChooserRect(const wxRect& parent, const wxRect& area) {
  const wxSize size(std::min(kFileChooserWidth, area.width - kFrameRoom),
                    std::min(kFileChooserHeight, area.height - kFrameRoom));
  const wxPoint centred(parent.x + (parent.width - size.x) / 2,
                        parent.y + (parent.height - size.y) / 2);
  return {KeptWithin(centred, wxSize(size.x, size.y + kFrameRoom), area), size};
}
