#pragma once

#include <string>
#include <string_view>

// Reads an ini integer as such files have always been read: the leading
// decimal number with an optional sign ("12abc" is 12), 0 when there is
// none ("abc"), clamped to the int range. An empty text is no value: the
// caller's default holds.
int ParseIniInt(std::string_view text, int defaultValue);

// The text cut to at most maxBytes bytes, never cutting a UTF-8 character
// in two: how a stored text is held to the size its readers keep.
std::string CutText(std::string text, std::size_t maxBytes);

// A program's ini file ("winvl.ini", "winkx.ini") in the working
// directory, read and written through wxFileConfig at the moment a value is
// needed; a read sees the file as it stands on the disk (a parse is reused
// only while the file's bytes are the same), so several IniFile objects on
// one file never lose each other's writes. Values are stored verbatim: no escape
// characters, no expansion of $ or %. Keys match without regard to case.
// Every write goes to the disk at once.
class IniFile {
 public:
  explicit IniFile(std::string fileName);

  const std::string& GetFileName() const { return fileName_; }
  // The file the name stands for now: relative names are taken from the
  // working directory.
  std::string GetPath() const;

  bool HasKey(std::string_view section, std::string_view key) const;
  // A missing key or an empty value gives the default.
  int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;
  std::string ReadText(std::string_view section, std::string_view key,
                       std::string_view defaultValue) const;

  // Integers are stored as decimal text. Line breaks in a text become blanks
  // so that the file keeps one key a line. False when the file could not be
  // written.
  bool WriteInt(std::string_view section, std::string_view key, int value);
  bool WriteText(std::string_view section, std::string_view key, std::string_view value);

 private:
  std::string fileName_;
};
