#pragma once

#include <array>
#include <string>
#include <string_view>

// The sizes, in pixels, at which a program's icon is drawn: those that
// title bars, task bars and launchers ask for.
inline constexpr std::array<int, 6> kProgramIconSizes{16, 32, 48, 64, 128, 256};

// The file of a program's icon at one size, beside the program:
// ProgramIconFileName("winvl", 32) is "winvl_icn_32.png".
std::string ProgramIconFileName(std::string_view appName, int size);
