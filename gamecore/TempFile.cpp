#include "gamecore/TempFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

TempFile::~TempFile() { Remove(); }

TempFile::TempFile(TempFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
  if (this != &other) {
    Remove();
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

std::string TempFile::Create(std::string_view stem) {
  Remove();
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::temp_directory_path(error);
  if (error) return "No temporary directory: " + error.message();
  std::string name = (dir / (std::string(stem) + "-XXXXXX")).string();
  // mkstemp makes the file with mode 0600.
  const int fd = mkstemp(name.data());
  if (fd < 0)
    return "Cannot create a temporary file in " + dir.string() + ": " + std::strerror(errno);
  close(fd);
  path_ = std::move(name);
  return "";
}

void TempFile::Remove() {
  if (path_.empty()) return;
  std::remove(path_.c_str());
  path_.clear();
}
