#pragma once

#include <wx/colour.h>

#include <array>

// The colours a user may pick, by the index that the ini file stores.
inline constexpr int kColourCount = 19;
inline constexpr std::array<const char*, kColourCount> ColourNames = {
    "Black",      "Blue",  "Blue Violet", "Coral",      "Cornflower Blue",   "Cyan",
    "Grey",       "Green", "Light Grey",  "Magenta",    "Medium Slate Blue", "Medium Spring Green",
    "Orange Red", "Red",   "Salmon",      "Slate Blue", "Spring Green",      "White",
    "Yellow"};

inline constexpr int kBlack = 0;
inline constexpr int kWhite = 17;

inline bool IsColourIndex(int index) { return index >= 0 && index < kColourCount; }

// The colour database's colour for the name (looked up in capitals, "BLUE
// VIOLET"); black for an index outside the table.
wxColour NamedColour(int index);
