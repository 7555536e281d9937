#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dictionary/InputFile.h"

// Reads the records of a "thes.dat" one after another. A record is the word,
// NUL, a pad byte when the word's length is even, 16-bit little-endian ids
// and a 16-bit 0: "CAT\0" 0C 00 97 01 00 00 is CAT with the ids 12 and 407.
// Every record is read through to its 0, so a damaged record never shifts the
// ones after it.
class ThesaurusReader {
 public:
  static constexpr std::size_t kMaxWordLength = 33;
  static constexpr std::size_t kMaxIds = 128;
  static constexpr int kMaxId = 0x7FFF;

  struct Entry {
    std::string word;
    // The ids 1 to kMaxId in file order, the first kMaxIds of them; others
    // of the record are skipped.
    std::vector<int> ids;
    // False when the word is empty, too long or holds anything but 'A'-'Z':
    // such a record matches no key and goes into no filter.
    bool usable = false;
  };

  // A file that cannot be read, or that is no regular file, reads as none.
  explicit ThesaurusReader(const std::string& path);

  bool IsOpen() const { return file_.IsOpen(); }
  // Reads the next record into entry (its buffers are reused); false at the
  // end of the file or inside a word cut off by it.
  bool Next(Entry& entry);

 private:
  InputFile file_;
};
