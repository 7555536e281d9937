#pragma once

// The names winvl32 goes by.
inline constexpr char kVLTitle[] = "Velloria for Windows";
inline constexpr char kVLAppName[] = "winvl";
inline constexpr char kVLVersion[] = "2.0";
inline constexpr char kVLFilePattern[] = "*.gam";
// What the About box says: "Velloria for Windows v2.0".
inline constexpr char kVLAboutText[] = "Velloria for Windows v2.0";
