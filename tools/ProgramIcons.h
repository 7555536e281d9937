#pragma once

#include <optional>
#include <string_view>

#include "tools/IconCanvas.h"

// The icon of a program at a size in pixels: "winvl" a letter tile, "winkx"
// a crossword grid; none for another name. Small sizes leave out the
// details they cannot show.
std::optional<IconCanvas> DrawProgramIcon(std::string_view appName, int size);
