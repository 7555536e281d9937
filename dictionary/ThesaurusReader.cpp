/*
 * Reads one record per Next call from the file's stream buffer: the word up to its NUL, the pad
 * byte when the word's length is even, then id pairs up to a zero id.
 */
#include "dictionary/ThesaurusReader.h"

ThesaurusReader::ThesaurusReader(const std::string& path) { file_.Open(path); }

bool ThesaurusReader::Next(Entry& entry) {
  using Traits = std::streambuf::traits_type;
  std::streambuf& records = file_.Buffer();
  entry.word.clear();
  entry.ids.clear();
  entry.usable = true;

  std::size_t length = 0;
  for (;;) {
    const int ch = records.sbumpc();
    if (ch == Traits::eof()) return false;
    if (ch == 0) break;
    ++length;
    // Rejected bytes still count, so the pad test below sees the word's true byte length.
    if (ch < 'A' || ch > 'Z' || length > kMaxWordLength) {
      entry.usable = false;
    } else {
      entry.word.push_back(static_cast<char>(ch));
    }
  }
  if (length == 0) entry.usable = false;
  if (length % 2 == 0) records.sbumpc();  // the pad byte

  for (;;) {
    const int low = records.sbumpc();
    if (low == Traits::eof()) break;
    const int high = records.sbumpc();
    if (high == Traits::eof()) break;
    const int id = low | high << 8;
    if (id == 0) break;
    if (id <= kMaxId && entry.ids.size() < kMaxIds) entry.ids.push_back(id);
  }
  return true;
}
