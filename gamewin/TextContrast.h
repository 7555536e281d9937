#pragma once

#include <wx/colour.h>

// How well text stands out on its background, as legibility guidelines
// measure it: the relative luminance of a colour (0 for black, 1 for
// white) and the contrast ratio of two colours, from 1 (the same) to 21
// (black on white); 4.5 and more reads well.
double RelativeLuminance(const wxColour& colour);
double ContrastRatio(const wxColour& first, const wxColour& second);

// Of a dark and a light text colour, the one that stands out more on the
// background: black letters on yellow, white ones on blue.
const wxColour& ContrastingInk(const wxColour& background, const wxColour& dark,
                               const wxColour& light);
