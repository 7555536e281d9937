#include "tools/ThesaurusFile.h"

namespace {

void AppendUint16(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

}  // namespace

void AppendThesaurusRecord(std::string& out, const ThesaurusRecord& record) {
  out += record.word;
  out.push_back('\0');
  // Word, NUL and pad make an even count, so the ids stay 16-bit aligned.
  if (record.word.size() % 2 == 0) out.push_back('\0');
  for (int id : record.ids) AppendUint16(out, id);
  AppendUint16(out, 0);
}

std::string EncodeThesaurus(const std::vector<ThesaurusRecord>& records) {
  std::string out;
  for (const ThesaurusRecord& record : records) AppendThesaurusRecord(out, record);
  return out;
}
