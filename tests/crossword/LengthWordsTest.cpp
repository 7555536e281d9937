// The bit sets over the words of one length: narrowing by the letters kept
// or by those dropped, counting and stepping through the set, across the
// 64-word blocks and the last, part-filled one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crossword/model/LengthWords.h"

namespace {

LetterSet Letters(std::string_view text) {
  LetterSet set = 0;
  for (const char ch : text) set |= LetterSet{1} << (ch - 'A');
  return set;
}

// The words a set holds, in order, found by stepping through it.
std::vector<std::string> WordsOf(const LengthWords& all, const LengthWords::Bits& set) {
  std::vector<std::string> words;
  for (std::size_t index = all.Next(set, 0); index < all.Count(); index = all.Next(set, index + 1))
    words.emplace_back(all.Word(index));
  return words;
}

// The same by looking at every word.
std::vector<std::string> WordsFitting(const LengthWords& all, LetterSet first, LetterSet second) {
  std::vector<std::string> words;
  for (std::size_t index = 0; index < all.Count(); ++index) {
    const std::string_view word = all.Word(index);
    if ((first & Letters(word.substr(0, 1))) != 0 && (second & Letters(word.substr(1, 1))) != 0)
      words.emplace_back(word);
  }
  return words;
}

TEST(LengthWords, NarrowedSetsHoldTheWordsThatFit) {
  // "AA" to "EZ": 130 words, three blocks, the last one part-filled.
  std::vector<char> letters;
  for (char first = 'A'; first <= 'E'; ++first) {
    for (char second = 'A'; second <= 'Z'; ++second) {
      letters.push_back(first);
      letters.push_back(second);
    }
  }
  const LengthWords all(2, letters);
  ASSERT_EQ(all.Count(), 130u);
  const LetterSet any = Letters("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(LengthWords::CountOf(all.All()), 130u);
  EXPECT_EQ(WordsOf(all, all.All()), WordsFitting(all, any, any));
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"few letters kept", "BE", "Z"},
      {"few letters dropped", "ABCD", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
      {"a letter no word has there", "F", "A"},
      {"the last word alone", "E", "Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LengthWords::Bits set = all.All();
    all.Narrow(set, 0, any, Letters(c.first));
    all.Narrow(set, 1, any, Letters(c.second));
    const std::vector<std::string> want = WordsFitting(all, Letters(c.first), Letters(c.second));
    EXPECT_EQ(WordsOf(all, set), want);
    EXPECT_EQ(LengthWords::CountOf(set), want.size());
    for (int letter = 0; letter < 26; ++letter) {
      bool has = false;
      for (const std::string& word : want) has = has || word[1] - 'A' == letter;
      EXPECT_EQ(all.AnyWith(set, 1, letter), has) << letter;
    }
  }
}

}  // namespace
