#pragma once

#include <string>
#include <string_view>
#include <vector>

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
// needed. A read sees the file as it stands on the disk: the parse is kept
// while the file's identity, size and times stay the same (and, for a file
// changed too recently for its times to tell, its bytes), so several
// IniFile objects on one file never lose each other's writes, and a dialog
// that reads dozens of keys parses the file once. Values are stored
// verbatim: no escape characters, no expansion of $ or %. Keys match
// without regard to case. A file that is not a regular file (a FIFO, a
// folder) reads as empty.
class IniFile {
 public:
  // Values to set, gathered so that a dialog's OK saves all its keys in one
  // write: {"Misc", "NumPlayers", "3"}.
  class Changes {
   public:
    struct Change {
      std::string section;
      std::string key;
      std::string value;
    };

    // Integers are stored as decimal text. Line breaks in a text become
    // blanks, so that the file keeps one key a line.
    void SetInt(std::string_view section, std::string_view key, int value);
    void SetText(std::string_view section, std::string_view key, std::string_view value);

    const std::vector<Change>& List() const { return changes_; }

   private:
    std::vector<Change> changes_;
  };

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

  // Writes every change in one save of the file, as saved games are
  // written (WriteFileAtomically): a link is followed, the file keeps its
  // mode and is on the disk when this returns, and a file that may not be
  // written, or could not be read, is refused and left as it was. Returns
  // "" on success, else why ("Cannot save to /home/ann/winvl.ini:
  // Permission denied").
  std::string Write(const Changes& changes);
  // One key written alone, the same way.
  std::string WriteInt(std::string_view section, std::string_view key, int value);
  std::string WriteText(std::string_view section, std::string_view key, std::string_view value);

 private:
  std::string fileName_;
};
