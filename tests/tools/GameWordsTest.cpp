#include <gtest/gtest.h>

#include "tools/GameWords.h"

// Guards the game dictionaries against letter plurals and abbreviations
// that a player would not accept, and against losing the real words
// among the vowel-less ones.
TEST(GameWordsTest, KeepsWordsAPlayerAccepts) {
  struct Case {
    const char* word;
    bool kept;
  };
  const Case cases[] = {
      // plurals of consonant letters, y among them, in any case
      {"cs", false},
      {"ks", false},
      {"qs", false},
      {"ss", false},
      {"ys", false},
      {"MS", false},
      // two-letter words that end in s on their own
      {"as", true},
      {"es", true},
      {"is", true},
      {"os", true},
      {"us", true},
      // unit, chemistry and other abbreviations without a vowel
      {"kb", false},
      {"mb", false},
      {"lm", false},
      {"ln", false},
      {"lx", false},
      {"mf", false},
      {"csc", false},
      {"CSCH", false},
      {"dkl", false},
      {"hhd", false},
      {"pht", false},
      {"ssh", false},
      {"pssts", false},
      // real words without a vowel, in any case
      {"brr", true},
      {"hmm", true},
      {"nth", true},
      {"psst", true},
      {"sh", true},
      {"shh", true},
      {"tsk", true},
      {"tsktsks", true},
      {"crwth", true},
      {"cwm", true},
      {"pfft", true},
      {"zzz", true},
      {"NTH", true},
      {"Cwm", true},
      // y counts as a vowel
      {"by", true},
      {"gym", true},
      {"rhythm", true},
      // words with a vowel, long or short
      {"ox", true},
      {"strengths", true},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(IsGameWord(test.word), test.kept) << test.word;
  }
}
