#include "gamewin/ColourNames.h"

#include <wx/gdicmn.h>

wxColour NamedColour(int index) {
  if (!IsColourIndex(index)) return *wxBLACK;
  // Looked up once: the database compares names in capitals, each time.
  static const std::array<wxColour, kColourCount> colours = [] {
    std::array<wxColour, kColourCount> found;
    for (int i = 0; i < kColourCount; ++i) {
      found[static_cast<std::size_t>(i)] =
          wxTheColourDatabase->Find(wxString(ColourNames[static_cast<std::size_t>(i)]).Upper());
    }
    return found;
  }();
  return colours[static_cast<std::size_t>(index)];
}
