#pragma once

#include <wx/colour.h>

#include <array>

// The colours a user may pick, by the index that the ini file stores and
// the colour dialog's choice shows: a plain enum, since that number is
// what both sides hold.
enum ColourIndex : int {
  kBlack,
  kBlue,
  kBlueViolet,
  kCoral,
  kCornflowerBlue,
  kCyan,
  kGrey,
  kGreen,
  kLightGrey,
  kMagenta,
  kMediumSlateBlue,
  kMediumSpringGreen,
  kOrangeRed,
  kRed,
  kSalmon,
  kSlateBlue,
  kSpringGreen,
  kWhite,
  kYellow,
  kColourCount
};
inline constexpr std::array<const char*, kColourCount> ColourNames = {
    "Black",      "Blue",  "Blue Violet", "Coral",      "Cornflower Blue",   "Cyan",
    "Grey",       "Green", "Light Grey",  "Magenta",    "Medium Slate Blue", "Medium Spring Green",
    "Orange Red", "Red",   "Salmon",      "Slate Blue", "Spring Green",      "White",
    "Yellow"};

inline bool IsColourIndex(int index) { return index >= 0 && index < kColourCount; }

// The colour database's colour for the name (looked up in capitals, "BLUE
// VIOLET"); black for an index outside the table.
wxColour NamedColour(int index);
