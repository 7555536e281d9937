#pragma once

#include <string>
#include <string_view>

#include "gamewin/IniFile.h"

class wxDC;

// The ini section of every colour setting.
inline constexpr char kColoursSection[] = "Colours";

// A user-configurable colour of a canvas: the label shown in the colour
// dialog ("Normal Square"), its key in section "Colours" ("NormalSquare"),
// and a colour as an index into ColourNames.
class ColourResource {
 public:
  ColourResource() = default;
  ColourResource(std::string label, std::string key, int defaultColour);

  // Reads the colour from the ini file; a missing key keeps the colour it
  // has, a value outside ColourNames gives the default.
  void Load(const IniFile& ini, std::string_view section = kColoursSection);
  // Adds the colour to changes, for a dialog that saves all its colours in
  // one write.
  void Save(IniFile::Changes& changes, std::string_view section = kColoursSection) const;

  int GetColour() const { return colour_; }
  // An index outside ColourNames gives the default.
  void SetColour(int colour);
  int GetDefaultColour() const { return defaultColour_; }
  const std::string& GetLabel() const { return label_; }
  const std::string& GetKey() const { return key_; }

  // The colour as brush and text background, text drawn without a
  // background box.
  void UseAsBrush(wxDC& dc) const;

 private:
  std::string label_;
  std::string key_;
  int defaultColour_ = 0;
  int colour_ = 0;
};
