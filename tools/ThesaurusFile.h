#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One record of "thes.dat": a word and the ids of the concepts it is filed
// under, e.g. {"CAT", {12, 407}}.
struct ThesaurusRecord {
  std::string word;
  std::vector<int> ids;
};

// Limits of a record that readers rely on.
inline constexpr std::size_t kMaxThesaurusWordLength = 33;
inline constexpr std::size_t kMaxThesaurusIds = 128;
inline constexpr int kMaxConceptId = 32767;

// Appends the record's bytes: the word, NUL, a pad byte when the word's
// length is even, each id as 16-bit little-endian, then a 16-bit 0.
// Writes what it is given, unchecked, so tests can make odd records too.
void AppendThesaurusRecord(std::string& out, const ThesaurusRecord& record);

// The whole file of records, in the given order.
std::string EncodeThesaurus(const std::vector<ThesaurusRecord>& records);
