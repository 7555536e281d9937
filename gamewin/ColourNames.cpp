#include "gamewin/ColourNames.h"

#include <wx/gdicmn.h>

wxColour NamedColour(int index) {
  if (!IsColourIndex(index)) return *wxBLACK;
  return wxTheColourDatabase->Find(wxString(ColourNames[static_cast<std::size_t>(index)]).Upper());
}
