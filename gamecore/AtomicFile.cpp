#include "gamecore/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

std::string ErrorText(const char* what, const std::string& path, int error) {
  return std::string(what) + " " + path + ": " + std::strerror(error);
}

}  // namespace

std::string WriteFileAtomically(const std::string& path,
                                const std::function<bool(std::ostream&)>& write) {
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return ErrorText("Cannot create a temporary file for", path, errno);
  // mkstemp makes the file private; give it the mode a new file would get.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  const std::string tempPath(name.data());

  bool written = false;
  {
    std::ofstream out(tempPath, std::ios::binary | std::ios::trunc);
    written = out && write(out);
    out.close();
    written = written && !out.fail();
  }
  if (!written) {
    std::remove(tempPath.c_str());
    return "Failed to write " + path;
  }
  if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
    const int error = errno;
    std::remove(tempPath.c_str());
    return ErrorText("Cannot replace", path, error);
  }
  return "";
}

std::string WriteFileAtomically(const std::string& path, const std::string& bytes) {
  return WriteFileAtomically(path, [&bytes](std::ostream& out) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return true;
  });
}
