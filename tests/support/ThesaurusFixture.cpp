/*
 * Writes the encoded records through WriteBytes, which reports write failures.
 */
#include "tests/support/ThesaurusFixture.h"

#include "tests/support/TestDictionary.h"

void WriteThesaurus(const std::string& path, const std::vector<ThesaurusRecord>& records) {
  WriteBytes(path, EncodeThesaurus(records));
}
