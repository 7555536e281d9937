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

std::string Usage() {
  std::string sizes;
  for (const int size : kProgramIconSizes)
    sizes += (sizes.empty() ? "" : ", ") + std::to_string(size);
  return "Usage: makeicons winvl|winkx DIR\n"
         "Writes the program's icon into DIR as <name>_icn_<size>.png at " +
         sizes +
         " pixels:\n"
         "a letter tile for winvl, a crossword grid for winkx.\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << Usage();
    return 0;
  }
  // Drawing at the first size doubles as the check that argv[1] names a known program: an empty
  // result, like a wrong argument count, prints usage to standard error and exits 1.
  if (argc != 3 || !DrawProgramIcon(argv[1], kProgramIconSizes.front())) {
    std::cerr << Usage();
    return 1;
  }
  const std::string_view appName = argv[1];
  const std::string directory = argv[2];
  for (const int size : kProgramIconSizes) {
    // The optional is dereferenced without testing, relying on the name having been accepted by
    // the check above.
    const IconCanvas icon = *DrawProgramIcon(appName, size);
    const std::string path = directory + "/" + ProgramIconFileName(appName, size);
    const std::string png = EncodePng(icon);
    // An empty encoding is reported as running out of memory; otherwise the text
    // WriteFileAtomically returns is the error, and an empty one means success.
    const std::string error =
        png.empty() ? "Out of memory for " + path : WriteFileAtomically(path, png);
    // The first failing size ends the run with exit 1, and the files already written for earlier
    // sizes stay in DIR.
    if (!error.empty()) {
      std::cerr << "makeicons: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
