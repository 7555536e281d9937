/*
 * Keeps a colour index that always lies inside ColourNames, falling back to a validated default.
 * It reads and writes that index under its key, and selects the colour into a device context.
 */
#include "gamewin/ColourResource.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include <utility>

#include "gamewin/ColourNames.h"
#include "gamewin/DrawingTools.h"
#include "gamewin/IniFile.h"

ColourResource::ColourResource(std::string label, std::string key, int defaultColour)
    : label_(std::move(label)),
      key_(std::move(key)),
      defaultColour_(IsColourIndex(defaultColour) ? defaultColour : 0),
      colour_(defaultColour_) {}

void ColourResource::Load(const IniFile& ini, std::string_view section) {
  // Passing the current colour as the fallback makes a missing key keep it.
  SetColour(ini.ReadInt(section, key_, colour_));
}

void ColourResource::Save(IniFile::Changes& changes, std::string_view section) const {
  changes.SetInt(section, key_, colour_);
}

void ColourResource::SetColour(int colour) {
  colour_ = IsColourIndex(colour) ? colour : defaultColour_;
}

void ColourResource::UseAsBrush(wxDC& dc) const {
  const wxColour colour = NamedColour(colour_);
  SelectBrush(dc, *wxTheBrushList->FindOrCreateBrush(colour, wxBRUSHSTYLE_SOLID));
  SelectTextBackground(dc, colour);
  // Background mode is changed only when it differs.
  if (dc.GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT) {
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  }
}
