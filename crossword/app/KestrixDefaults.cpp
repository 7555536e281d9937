#include "crossword/app/KestrixDefaults.h"

#include <algorithm>

#include "gamewin/IniFile.h"

namespace {

constexpr char kGridSection[] = "Grid";
constexpr char kMiscSection[] = "Misc";

}  // namespace

KestrixDefaults KestrixDefaults::Read(const IniFile& ini) {
  KestrixDefaults values;
  values.rows = ClampGridSize(ini.ReadInt(kGridSection, "Rows", values.rows));
  values.cols = ClampGridSize(ini.ReadInt(kGridSection, "Cols", values.cols));
  values.symmetry = ToGridSymmetry(ini.ReadInt(kGridSection, "Symmetry", 0));
  values.dictionary = ini.ReadText(kMiscSection, "Dictionary", values.dictionary);
  return values;
}

bool KestrixDefaults::Write(IniFile& ini) const {
  bool written = ini.WriteText(kMiscSection, "Dictionary", dictionary);
  written = ini.WriteInt(kGridSection, "Rows", rows) && written;
  written = ini.WriteInt(kGridSection, "Cols", cols) && written;
  written = ini.WriteInt(kGridSection, "Symmetry", static_cast<int>(symmetry)) && written;
  return written;
}

int ClampGridSize(int size) { return std::clamp(size, kMinGridSize, kMaxGridSize); }

std::string KestrixAboutText() { return std::string(kKestrixTitle) + " v" + kKestrixVersion; }
