#include "gamecore/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The temporary file of a save of "dir/name" is "dir/.name.XXXXXX.saving":
// hidden, and found again by its name when a killed save left it.
constexpr std::string_view kTempSuffix = ".saving";
constexpr std::size_t kRandomLength = 6;
constexpr int kMaxLinks = 40;

std::string ErrorText(const char* what, const std::string& path, const std::string& cause) {
  return std::string(what) + " " + path + ": " + cause;
}

// The file a save of a path replaces, links followed, and the mode the new
// file gets; or why the path may not be saved to.
struct Target {
  std::string path;
  mode_t mode = 0;
  std::string error;
};

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

Target Refusal(const std::string& path, const std::string& cause) {
  return {path, 0, ErrorText("Cannot save to", path, cause)};
}

Target FindTarget(const std::string& path) {
  Target target{path, 0, ""};
  for (int links = 0;; ++links) {
    struct stat status {};
    if (lstat(target.path.c_str(), &status) != 0) {
      if (errno != ENOENT) return Refusal(path, std::strerror(errno));
      target.mode = NewFileMode();
      return target;
    }
    if (S_ISLNK(status.st_mode)) {
      if (links == kMaxLinks) return Refusal(path, std::strerror(ELOOP));
      std::error_code error;
      const fs::path next = fs::read_symlink(target.path, error);
      if (error) return Refusal(path, error.message());
      target.path = (fs::path(target.path).parent_path() / next).string();
      continue;
    }
    if (!S_ISREG(status.st_mode)) return Refusal(path, "not a regular file");
    // A write-protected file stays so even for a user whom access() lets by.
    if ((status.st_mode & 0222) == 0) return Refusal(path, std::strerror(EACCES));
    if (access(target.path.c_str(), W_OK) != 0) return Refusal(path, std::strerror(errno));
    target.mode = status.st_mode & 07777;
    return target;
  }
}

bool IsTempFileName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kRandomLength + kTempSuffix.size()) return false;
  if (!name.starts_with(prefix) || !name.ends_with(kTempSuffix)) return false;
  const std::string_view random = name.substr(prefix.size(), kRandomLength);
  return std::all_of(random.begin(), random.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes what killed saves of the same file left: regular files of ours
// that no running save holds locked.
void RemoveStaleTempFiles(const fs::path& dir, std::string_view prefix) {
  DIR* const stream = opendir(dir.c_str());
  if (stream == nullptr) return;
  while (const dirent* entry = readdir(stream)) {
    if (!IsTempFileName(entry->d_name, prefix)) continue;
    const std::string file = (dir / entry->d_name).string();
    const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0) {
      unlink(file.c_str());
    }
    close(fd);
  }
  closedir(stream);
}

// 0, or the errno of the first write that failed.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// 0, or the errno of a folder that could not be synced; a file system that
// cannot sync folders at all is no failure.
int SyncDirectory(const fs::path& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  close(fd);
  return error;
}

// Writes bytes to a new temporary file beside target, syncs it, renames it
// over target and syncs the folder. path is the name the user gave.
std::string ReplaceFile(const std::string& path, const Target& target, std::string_view bytes) {
  const fs::path file(target.path);
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::string prefix = file.filename().string();
  prefix.insert(prefix.begin(), '.');
  prefix.push_back('.');
  RemoveStaleTempFiles(dir, prefix);

  std::string tempPath =
      (dir / (prefix + std::string(kRandomLength, 'X') + std::string(kTempSuffix))).string();
  const int fd = mkstemps(tempPath.data(), static_cast<int>(kTempSuffix.size()));
  if (fd < 0) return ErrorText("Cannot create a temporary file for", path, std::strerror(errno));
  // Held until the rename, so that no other save takes this file for stale.
  flock(fd, LOCK_EX | LOCK_NB);
  int error = fchmod(fd, target.mode) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (error != 0) {
    unlink(tempPath.c_str());
    close(fd);
    return ErrorText("Failed to write", path, std::strerror(error));
  }
  if (rename(tempPath.c_str(), target.path.c_str()) != 0) {
    error = errno;
    unlink(tempPath.c_str());
    close(fd);
    return ErrorText("Cannot replace", path, std::strerror(error));
  }
  close(fd);
  if (const int syncError = SyncDirectory(dir); syncError != 0)
    return ErrorText("Failed to write", path, std::strerror(syncError));
  return "";
}

}  // namespace

std::string WriteFileAtomically(const std::string& path,
                                const std::function<bool(std::ostream&)>& write) {
  std::ostringstream out;
  if (!write(out) || !out) return "Failed to write " + path;
  return WriteFileAtomically(path, out.view());
}

std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const Target target = FindTarget(path);
  if (!target.error.empty()) return target.error;
  return ReplaceFile(path, target, bytes);
}
