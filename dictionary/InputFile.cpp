#include "dictionary/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// What a name stands for that is no regular file.
std::string NotRegular(mode_t mode) {
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  const char* kind = "a special file";
  if (S_ISFIFO(mode)) kind = "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) kind = "a device";
  if (S_ISSOCK(mode)) kind = "a socket";
  return std::string("Is ") + kind + ", not a regular file";
}

}  // namespace

std::string InputFile::Open(const std::string& path) {
  buffer_.Close();
  stream_.clear();
  size_ = 0;
  refused_ = false;
  if (path.size() >= PATH_MAX) return std::strerror(ENAMETOOLONG);
  // O_NONBLOCK lets a FIFO or a device open at once, so that fstat can
  // tell what it is.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  struct stat status {};
  std::string cause;
  if (fstat(fd, &status) != 0) {
    cause = std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    cause = NotRegular(status.st_mode);
  } else if (const int flags = fcntl(fd, F_GETFL);
             flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    cause = std::strerror(errno);
  }
  if (!cause.empty()) {
    close(fd);
    refused_ = true;
    return cause;
  }
  size_ = static_cast<std::uintmax_t>(status.st_size);
  buffer_.Reset(fd);
  return "";
}
