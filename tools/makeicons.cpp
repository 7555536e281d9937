// makeicons: draws a program's icon at every size a desktop asks for.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "gamecore/AtomicFile.h"
#include "gamecore/ProgramIcon.h"
#include "tools/PngEncoder.h"
#include "tools/ProgramIcons.h"

namespace {

constexpr const char* kUsage =
    "Usage: makeicons winvl|winkx DIR\n"
    "Writes the program's icon into DIR as <name>_icn_<size>.png at 16, 32,\n"
    "48, 64, 128 and 256 pixels: a letter tile for winvl, a crossword grid\n"
    "for winkx.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 3 || !DrawProgramIcon(argv[1], kProgramIconSizes.front())) {
    std::cerr << kUsage;
    return 1;
  }
  const std::string_view appName = argv[1];
  const std::string directory = argv[2];
  for (const int size : kProgramIconSizes) {
    const IconCanvas icon = *DrawProgramIcon(appName, size);
    const std::string path = directory + "/" + ProgramIconFileName(appName, size);
    const std::string png = EncodePng(icon);
    const std::string error =
        png.empty() ? "Out of memory for " + path : WriteFileAtomically(path, png);
    if (!error.empty()) {
      std::cerr << "makeicons: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
