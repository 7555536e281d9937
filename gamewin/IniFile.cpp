#include "gamewin/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include "gamecore/AtomicFile.h"

namespace {

constexpr long kStyle = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_NO_ESCAPE_CHARACTERS;
// How long after a change another change may get the same times: a clock
// tick where times have fractions of a second, else up to two seconds
// (FAT), each with room to spare.
constexpr std::int64_t kFineTimesNs = 100'000'000;
constexpr std::int64_t kCoarseTimesNs = 3'000'000'000;

wxString ToWx(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

std::string FromWx(const wxString& text) { return std::string(text.utf8_str()); }

wxString EntryPath(std::string_view section, std::string_view key) {
  return "/" + ToWx(section) + "/" + ToWx(key);
}

std::string ErrorText(const char* what, const std::string& path, int error) {
  return std::string(what) + " " + path + ": " + std::strerror(error);
}

// wx's assertions held off for a while: wxFileConfig asserts on a section
// header that a file holds twice (a section pasted in by hand), then merges
// the two sections, which is what a reader wants.
class QuietAsserts {
 public:
  QuietAsserts() : previous_(wxSetAssertHandler(nullptr)) {}
  ~QuietAsserts() { wxSetAssertHandler(previous_); }
  QuietAsserts(const QuietAsserts&) = delete;
  QuietAsserts& operator=(const QuietAsserts&) = delete;

 private:
  wxAssertHandler_t previous_;
};

std::int64_t Nanoseconds(const timespec& time) {
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

std::int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

// What tells one state of a file from another without reading it: which
// file it is, its size and its times to the nanosecond.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  mode_t type = 0;
  off_t size = 0;
  std::int64_t modified = 0;
  std::int64_t changed = 0;

  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const struct stat& status) {
  return {true,
          status.st_dev,
          status.st_ino,
          status.st_mode & S_IFMT,
          status.st_size,
          Nanoseconds(status.st_mtim),
          Nanoseconds(status.st_ctim)};
}

FileStamp StampOf(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? StampOf(status) : FileStamp{};
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }

  int Get() const { return fd_; }

 private:
  int fd_;
};

// The file as read through one descriptor, opened without blocking: a FIFO
// or a folder reads as no bytes.
struct Snapshot {
  Descriptor file;
  FileStamp stamp;
  std::string bytes;
  // Why a file that is there could not be read.
  std::string error;
  // Whether any later change will show in the stamp: the file was last
  // changed well before it was read, so a change after it gets other times.
  bool settled = true;
};

Snapshot TakeSnapshot(const std::string& path) {
  Snapshot shot;
  const std::int64_t started = Now();
  shot.file = Descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat before {};
  if (shot.file.Get() < 0 || fstat(shot.file.Get(), &before) != 0) {
    const int error = errno;
    shot.stamp = StampOf(path);
    if (shot.stamp.exists) shot.error = ErrorText("Cannot read", path, error);
  } else if (S_ISREG(before.st_mode)) {
    char buffer[65536];
    ssize_t got = 0;
    while ((got = read(shot.file.Get(), buffer, sizeof buffer)) != 0) {
      if (got > 0) {
        shot.bytes.append(buffer, static_cast<std::size_t>(got));
      } else if (errno != EINTR && errno != EAGAIN) {
        shot.error = ErrorText("Cannot read", path, errno);
        break;
      }
    }
    struct stat after {};
    shot.stamp = fstat(shot.file.Get(), &after) == 0 ? StampOf(after) : FileStamp{};
    if (!(StampOf(before) == shot.stamp)) shot.settled = false;
  } else {
    shot.stamp = StampOf(before);
  }
  // The change time, which no one can set back, of a change after the read
  // would differ from the stamp's once the stamp is old enough.
  const std::int64_t changed = shot.stamp.changed;
  const std::int64_t wait = changed % 1'000'000'000 != 0 ? kFineTimesNs : kCoarseTimesNs;
  if (shot.stamp.exists && changed > started - wait) shot.settled = false;
  return shot;
}

std::size_t Hash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

// The snapshot parsed. wx reads the file by the descriptor's own name, so
// that the parse is of the very file the stamp describes; the config has
// no file of its own to flush to when it has none.
std::unique_ptr<wxFileConfig> Parse(const Snapshot& shot, const std::string& path) {
  const wxLogNull quiet;
  const QuietAsserts merged;
  std::unique_ptr<wxFileConfig> config;
  if (shot.bytes.empty()) {
    wxMemoryInputStream nothing("", 0);
    config = std::make_unique<wxFileConfig>(nothing);
    config->SetStyle(kStyle);
  } else {
    const std::string own = "/proc/self/fd/" + std::to_string(shot.file.Get());
    const std::string& name = access(own.c_str(), R_OK) == 0 ? own : path;
    config = std::make_unique<wxFileConfig>("", "", ToWx(name), "", kStyle);
  }
  config->SetExpandEnvVars(false);
  return config;
}

// The file as wx writes it: UTF-8, one line a key. Saving also tells the
// config that nothing is left to flush.
std::string FileText(wxFileConfig& config) {
  wxMemoryOutputStream out;
  config.Save(out, wxConvUTF8);
  std::string bytes(out.GetLength(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// The file as last parsed, keyed on its path and stamp: a dialog reads
// dozens of keys, and a parse of a large file takes seconds. A changed
// stamp, ours or a hand edit's, gives a fresh parse; while the stamp could
// still miss a change, the bytes are read again and compared by hash.
class ReadCache {
 public:
  wxFileConfig& For(const std::string& path) {
    if (config_ && path == path_ && StampOf(path) == stamp_) {
      if (settled_) return *config_;
      Snapshot shot = TakeSnapshot(path);
      if (shot.stamp == stamp_ && shot.error == error_ && Hash(shot.bytes) == hash_) {
        settled_ = shot.settled;
        return *config_;
      }
      Keep(path, shot);
      return *config_;
    }
    Keep(path, TakeSnapshot(path));
    return *config_;
  }

  // Why the file of the last For could not be read; "" when it could.
  const std::string& ReadError() const { return error_; }

  // The parse now stands for bytes, just written to path.
  void Wrote(const std::string& path, std::string_view bytes) {
    stamp_ = StampOf(path);
    hash_ = Hash(bytes);
    settled_ = false;
  }

  void Forget() { config_.reset(); }

 private:
  void Keep(const std::string& path, const Snapshot& shot) {
    config_ = Parse(shot, path);
    path_ = path;
    stamp_ = shot.stamp;
    hash_ = Hash(shot.bytes);
    settled_ = shot.settled;
    error_ = shot.error;
  }

  std::string path_;
  FileStamp stamp_;
  std::size_t hash_ = 0;
  bool settled_ = false;
  std::string error_;
  std::unique_ptr<wxFileConfig> config_;
};

ReadCache& Cache() {
  static ReadCache cache;
  return cache;
}

std::optional<std::string> ReadValue(const std::string& path, std::string_view section,
                                     std::string_view key) {
  const wxFileConfig& config = Cache().For(path);
  wxString value;
  if (!config.Read(EntryPath(section, key), &value) || value.empty()) return std::nullopt;
  return FromWx(value);
}

}  // namespace

int ParseIniInt(std::string_view text, int defaultValue) {
  if (text.empty()) return defaultValue;
  std::size_t pos = 0;
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  long long value = 0;
  for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
    if (value <= INT_MAX) value = value * 10 + (text[pos] - '0');
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string CutText(std::string text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t end = maxBytes;
  // Back up over continuation bytes to the start of the cut character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

void IniFile::Changes::SetInt(std::string_view section, std::string_view key, int value) {
  changes_.push_back({std::string(section), std::string(key), std::to_string(value)});
}

void IniFile::Changes::SetText(std::string_view section, std::string_view key,
                               std::string_view value) {
  std::string text(value);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  changes_.push_back({std::string(section), std::string(key), std::move(text)});
}

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string IniFile::GetPath() const {
  wxFileName name(ToWx(fileName_));
  name.MakeAbsolute();
  return FromWx(name.GetFullPath());
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  return Cache().For(GetPath()).HasEntry(EntryPath(section, key));
}

int IniFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
  const auto value = ReadValue(GetPath(), section, key);
  return value ? ParseIniInt(*value, defaultValue) : defaultValue;
}

std::string IniFile::ReadText(std::string_view section, std::string_view key,
                              std::string_view defaultValue) const {
  return ReadValue(GetPath(), section, key).value_or(std::string(defaultValue));
}

std::string IniFile::Write(const Changes& changes) {
  const std::string path = GetPath();
  ReadCache& cache = Cache();
  wxFileConfig& config = cache.For(path);
  // Writing over keys that could not be read would lose them.
  if (!cache.ReadError().empty()) return cache.ReadError();
  bool set = true;
  {
    const wxLogNull quiet;
    for (const Changes::Change& change : changes.List()) {
      set = config.Write(EntryPath(change.section, change.key), ToWx(change.value)) && set;
    }
  }
  const std::string bytes = FileText(config);
  const std::string error = set ? WriteFileAtomically(path, bytes) : "Cannot save to " + path;
  if (error.empty()) {
    cache.Wrote(path, bytes);
  } else {
    cache.Forget();
  }
  return error;
}

std::string IniFile::WriteInt(std::string_view section, std::string_view key, int value) {
  Changes changes;
  changes.SetInt(section, key, value);
  return Write(changes);
}

std::string IniFile::WriteText(std::string_view section, std::string_view key,
                               std::string_view value) {
  Changes changes;
  changes.SetText(section, key, value);
  return Write(changes);
}
