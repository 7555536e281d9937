#include "ThesaurusFixture.h"

#include "TestDictionary.h"

void WriteThesaurus(const std::string& path, const std::vector<ThesaurusRecord>& records) {
  WriteBytes(path, EncodeThesaurus(records));
}
