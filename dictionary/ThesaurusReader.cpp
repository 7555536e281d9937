#include "dictionary/ThesaurusReader.h"

ThesaurusReader::ThesaurusReader(const std::string& path) {
  file_.open(path, std::ios::in | std::ios::binary);
}

bool ThesaurusReader::Next(Entry& entry) {
  using Traits = std::filebuf::traits_type;
  entry.word.clear();
  entry.ids.clear();
  entry.usable = true;

  std::size_t length = 0;
  for (;;) {
    const int ch = file_.sbumpc();
    if (ch == Traits::eof()) return false;
    if (ch == 0) break;
    ++length;
    if (ch < 'A' || ch > 'Z' || length > kMaxWordLength) {
      entry.usable = false;
    } else {
      entry.word.push_back(static_cast<char>(ch));
    }
  }
  if (length == 0) entry.usable = false;
  if (length % 2 == 0) file_.sbumpc();  // the pad byte

  for (;;) {
    const int low = file_.sbumpc();
    if (low == Traits::eof()) break;
    const int high = file_.sbumpc();
    if (high == Traits::eof()) break;
    const int id = low | high << 8;
    if (id == 0) break;
    if (id <= kMaxId && entry.ids.size() < kMaxIds) entry.ids.push_back(id);
  }
  return true;
}
