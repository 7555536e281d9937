#include <gtest/gtest.h>

#include <string>

#include "dictionary/LetterSet.h"

// Guards letter counting: both cases count alike, other characters never do,
// and old counts are cleared first.
TEST(LetterSet, CountLettersAndMask) {
  LetterCounts counts;
  counts.fill(7);
  CountLetters("aB-b", counts);
  LetterCounts expected{};
  expected[0] = 1;
  expected[1] = 2;
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(LetterMask(counts), 0x3u);

  CountLetters("Zz\x80\xFF@[`{", counts);
  EXPECT_EQ(counts[25], 2);
  EXPECT_EQ(LetterMask(counts), 1u << 25);

  CountLetters("", counts);
  EXPECT_EQ(counts, LetterCounts{});
  EXPECT_EQ(LetterMask(counts), 0u);
}

// Guards upper-casing: only ASCII lower-case letters change; null stays null.
TEST(LetterSet, UpperCase) {
  char text[] = "ab-Cz{\xE9";
  EXPECT_EQ(UpperCase(text), text);
  EXPECT_STREQ(text, "AB-CZ{\xE9");
  EXPECT_EQ(UpperCase(static_cast<char*>(nullptr)), nullptr);
  std::string word = "animal 12`";
  EXPECT_EQ(UpperCase(word), "ANIMAL 12`");
  EXPECT_EQ(word, "ANIMAL 12`");
}
