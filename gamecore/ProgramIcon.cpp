/*
 * Joins the name, "_icn_", the size in decimal and ".png".
 */
#include "gamecore/ProgramIcon.h"

std::string ProgramIconFileName(std::string_view appName, int size) {
  return std::string(appName) + "_icn_" + std::to_string(size) + ".png";
}
