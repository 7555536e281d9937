#pragma once

#include <string>

#include "crossword/model/CrossWord.h"

class IniFile;

inline constexpr char kKestrixAppName[] = "winkx";
inline constexpr char kKestrixTitle[] = "Kestrix for Windows";
inline constexpr char kKestrixVersion[] = "2.0";
inline constexpr char kKestrixIniFile[] = "winkx.ini";

// The sizes a new grid may have each way.
inline constexpr int kMinGridSize = 7;
inline constexpr int kMaxGridSize = 25;

// The crossword program's defaults in "winkx.ini": [Grid] Rows, Cols and
// Symmetry for the next new grid, [Misc] Dictionary. Each is read with its
// own default when it is needed; values an edited file holds outside their
// range are brought back into it (sizes to 7..25, a symmetry outside 0..4
// to none).
struct KestrixDefaults {
  int rows = 15;
  int cols = 15;
  GridSymmetry symmetry = GridSymmetry::None;
  std::string dictionary = "vlmed.dic";

  static KestrixDefaults Read(const IniFile& ini);
  // Every key in one save: "" on success, else why it failed. Written only
  // with a dictionary that loaded.
  std::string Write(IniFile& ini) const;
};

// A grid size within 7..25.
int ClampGridSize(int size);
// The About text, "Kestrix for Windows v2.0".
std::string KestrixAboutText();
