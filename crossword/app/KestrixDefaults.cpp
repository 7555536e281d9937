/*
 * Reads and writes the crossword program's grid-size, symmetry and dictionary defaults through an
 * IniFile, bringing sizes read from the file into their allowed range.
 */
#include "crossword/app/KestrixDefaults.h"

#include <algorithm>

#include "gamewin/IniFile.h"

namespace {

constexpr char kGridSection[] = "Grid";
constexpr char kMiscSection[] = "Misc";

}  // namespace

KestrixDefaults KestrixDefaults::Read(const IniFile& ini) {
  KestrixDefaults values;
  // The struct's own value is the fallback, so a missing Rows gives 15, while Rows=40 gives 25 and
  // Rows=3 gives 7.
  values.rows = ClampGridSize(ini.ReadInt(kGridSection, "Rows", values.rows));
  values.cols = ClampGridSize(ini.ReadInt(kGridSection, "Cols", values.cols));
  // Symmetry is stored as an int with 0 as its fallback, and ToGridSymmetry turns it back into the
  // enum.
  values.symmetry = ToGridSymmetry(ini.ReadInt(kGridSection, "Symmetry", 0));
  values.dictionary = ini.ReadText(kMiscSection, "Dictionary", values.dictionary);
  return values;
}

std::string KestrixDefaults::Write(IniFile& ini) const {
  // All four keys go into one Changes set, so a single ini.Write saves them, and its message is
  // returned as is.
  IniFile::Changes changes;
  changes.SetText(kMiscSection, "Dictionary", dictionary);
  changes.SetInt(kGridSection, "Rows", rows);
  changes.SetInt(kGridSection, "Cols", cols);
  changes.SetInt(kGridSection, "Symmetry", static_cast<int>(symmetry));
  return ini.Write(changes);
}

int ClampGridSize(int size) { return std::clamp(size, kMinGridSize, kMaxGridSize); }

std::string KestrixAboutText() { return std::string(kKestrixTitle) + " v" + kKestrixVersion; }
