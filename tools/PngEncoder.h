#pragma once

#include <string>

#include "tools/IconCanvas.h"

// The picture as the bytes of a PNG file (8-bit RGBA, not interlaced);
// "" when zlib has no memory for it.
std::string EncodePng(const IconCanvas& picture);
