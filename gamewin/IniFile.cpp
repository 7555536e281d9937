#include "gamewin/IniFile.h"

#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr long kStyle = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_NO_ESCAPE_CHARACTERS;

wxString ToWx(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

std::string FromWx(const wxString& text) { return std::string(text.utf8_str()); }

wxString EntryPath(std::string_view section, std::string_view key) {
  return "/" + ToWx(section) + "/" + ToWx(key);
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

// Opens the file as it stands on the disk now. A damaged line is skipped
// quietly: the reader's default then holds.
std::unique_ptr<wxFileConfig> OpenConfig(const std::string& path) {
  const wxLogNull quiet;
  const QuietAsserts merged;
  auto config = std::make_unique<wxFileConfig>("", "", ToWx(path), "", kStyle);
  config->SetExpandEnvVars(false);
  return config;
}

// The file's bytes; none when it cannot be read (missing, a directory).
std::string FileBytes(const std::string& path) {
  std::string bytes;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) return bytes;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  return bytes;
}

// The file as last parsed for reading, keyed on its bytes: a dialog reads
// dozens of keys, and parsing costs far more than reading the few bytes
// again. Any change on the disk, ours or a hand edit, gives other bytes and
// a fresh parse, so a read always sees the file as it stands.
class ReadCache {
 public:
  const wxFileConfig& For(const std::string& path) {
    std::string bytes = FileBytes(path);
    if (!config_ || path != path_ || bytes != bytes_) {
      config_ = OpenConfig(path);
      path_ = path;
      bytes_ = std::move(bytes);
    }
    return *config_;
  }

 private:
  std::string path_;
  std::string bytes_;
  std::unique_ptr<wxFileConfig> config_;
};

const wxFileConfig& ConfigForReading(const std::string& path) {
  static ReadCache cache;
  return cache.For(path);
}

std::optional<std::string> ReadValue(const std::string& path, std::string_view section,
                                     std::string_view key) {
  const wxFileConfig& config = ConfigForReading(path);
  wxString value;
  if (!config.Read(EntryPath(section, key), &value) || value.empty()) return std::nullopt;
  return FromWx(value);
}

bool WriteValue(const std::string& path, std::string_view section, std::string_view key,
                const wxString& value) {
  // Declared first, so that it also covers the flush when config goes.
  const wxLogNull quiet;
  const auto config = OpenConfig(path);
  return config->Write(EntryPath(section, key), value) && config->Flush();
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

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string IniFile::GetPath() const {
  wxFileName name(ToWx(fileName_));
  name.MakeAbsolute();
  return FromWx(name.GetFullPath());
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  return ConfigForReading(GetPath()).HasEntry(EntryPath(section, key));
}

int IniFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
  const auto value = ReadValue(GetPath(), section, key);
  return value ? ParseIniInt(*value, defaultValue) : defaultValue;
}

std::string IniFile::ReadText(std::string_view section, std::string_view key,
                              std::string_view defaultValue) const {
  return ReadValue(GetPath(), section, key).value_or(std::string(defaultValue));
}

bool IniFile::WriteInt(std::string_view section, std::string_view key, int value) {
  return WriteValue(GetPath(), section, key, wxString::Format("%d", value));
}

bool IniFile::WriteText(std::string_view section, std::string_view key, std::string_view value) {
  wxString text = ToWx(value);
  text.Replace("\r", " ");
  text.Replace("\n", " ");
  return WriteValue(GetPath(), section, key, text);
}
