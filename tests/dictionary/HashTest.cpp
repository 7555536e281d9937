#include <gtest/gtest.h>

#include <string>

#include "dictionary/Hash.h"

// Guards the word hash: base 26 with A = 0, the reduction modulo 0xFFFFFFFE
// and 2^32, and character codes taken as signed bytes.
TEST(Hash, Index) {
  struct Case {
    std::string word;
    int bitCount;
    std::uint32_t index;
  };
  const Case cases[] = {
      {"A", 65536, 0},
      {"AA", 65536, 0},
      {"B", 65536, 1},
      {"BA", 65536, 26},
      {"HELLO", 65536, 72},
      {"ZZZZZZZZ", 65536, 8447},         // wraps modulo 2^32
      {"ZZZZZZZZZZZZZZ", 65536, 16383},  // wraps many times
      {"?", 65536, 0},                   // 0xFFFFFFFE reduces to 0
      {"@", 65536, 1},                   // 0xFFFFFFFF reduces to 1
      {"\x80", 65536, 65343},            // -128 - 65 as unsigned
      {"BA", 100, 26},                   // 100 bits round up to 112
      {"HELLO", 100, 88},
      {"\x80", 100, 63},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.word + " / " + std::to_string(test.bitCount));
    EXPECT_EQ(Hash(test.bitCount).Index(test.word), test.index);
  }
}

// Guards what passes: everything while empty or cleared, only the added
// words otherwise, and nothing at all after PassNothing. Fault: a word on
// the bit of an added word passed (AA beside A, LOVE beside TASK), so a
// concept search listed words of other meanings.
TEST(Hash, Contains) {
  Hash hash(65536);
  EXPECT_TRUE(hash.IsEmpty());
  EXPECT_TRUE(hash.Contains("ANYTHING"));
  hash.Add("A");
  EXPECT_FALSE(hash.IsEmpty());
  EXPECT_TRUE(hash.Contains("A"));
  EXPECT_EQ(hash.Index("AA"), hash.Index("A"));
  EXPECT_FALSE(hash.Contains("AA"));
  EXPECT_FALSE(hash.Contains("B"));
  hash.Add("CAT");
  EXPECT_TRUE(hash.Contains("CAT"));
  EXPECT_FALSE(hash.Contains("AACAT"));
  EXPECT_FALSE(hash.Contains("DOG"));
  hash.Add("TASK");
  EXPECT_EQ(hash.Index("LOVE"), hash.Index("TASK"));
  EXPECT_FALSE(hash.Contains("LOVE"));
  EXPECT_FALSE(hash.Contains("TAS"));
  EXPECT_FALSE(hash.Contains("TASKS"));
  hash.Add("AA");
  EXPECT_TRUE(hash.Contains("AA"));
  EXPECT_TRUE(hash.Contains("A"));

  hash.Clear();
  EXPECT_TRUE(hash.IsEmpty());
  EXPECT_TRUE(hash.Contains("DOG"));

  hash.PassNothing();
  EXPECT_FALSE(hash.IsEmpty());
  for (const char* word : {"A", "CAT", "DOG", ""}) EXPECT_FALSE(hash.Contains(word)) << word;
  hash.Add("DOG");
  EXPECT_TRUE(hash.Contains("DOG"));
  EXPECT_FALSE(hash.Contains("CAT"));
  hash.Add("LOVE");  // on the bit of TASK, which the set held before
  EXPECT_TRUE(hash.Contains("LOVE"));
  EXPECT_FALSE(hash.Contains("TASK"));
}
