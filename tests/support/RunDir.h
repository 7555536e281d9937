#pragma once

#include <string>

// A file of the build's run directory (the programs and their data files),
// e.g. RunDirFile("vlmed.dic"). Only for test programs, which define
// TEST_RUN_DIR.
inline std::string RunDirFile(const std::string& name) {
  return std::string(TEST_RUN_DIR) + "/" + name;
}
