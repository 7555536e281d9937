// A recorded baseline compared on another dictionary than its own: guards
// against reporting a new word list as nothing but "line N differs" (or not
// at all), and against a dictionary line that misses a changed word list.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RecordFile.h"
#include "tests/support/TestDictionary.h"

namespace {

// The failure texts of ExpectMatchesRecord, one per failure.
std::vector<std::string> RecordFailures(const std::string& path, const std::string& dictionaryLine,
                                        const std::string& results) {
  ::testing::TestPartResultArray failures;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    ExpectMatchesRecord(path, dictionaryLine, results);
  }
  std::vector<std::string> texts;
  for (int i = 0; i < failures.size(); ++i)
    texts.push_back(failures.GetTestPartResult(i).message());
  return texts;
}

TEST(RecordFile, DictionaryLineNamesTheWordList) {
  const auto small = MakeTestDictionary({"CAT", "COT", "DOG"});
  const auto other = MakeTestDictionary({"CAT", "COT", "DOT"});
  const auto more = MakeTestDictionary({"CAT", "COT", "DOG", "DOGS"});
  const std::string line = DictionaryLine("small.dic", *small);
  EXPECT_EQ(line.rfind("dictionary small.dic words 3 digest ", 0), 0u) << line;
  EXPECT_EQ(DictionaryLine("small.dic", *MakeTestDictionary({"DOG", "COT", "CAT"})), line);
  EXPECT_NE(DictionaryLine("small.dic", *other), line);
  EXPECT_NE(DictionaryLine("small.dic", *more), line);
}

TEST(RecordFile, AnotherDictionaryIsReportedAsSuch) {
  TempDir dir;
  const std::string path = dir.Path("record.txt");
  const std::string recorded = DictionaryLine("small.dic", *MakeTestDictionary({"CAT", "COT"}));
  const std::string now = DictionaryLine("small.dic", *MakeTestDictionary({"CAT", "COT", "DOG"}));
  WriteBytes(path, recorded + "\nturn 1 CAT\nturn 2 COT\n");

  struct Case {
    const char* what;
    std::string dictionaryLine;
    std::string results;
    std::vector<std::string> texts;  // in the one failure; none when empty
  };
  const Case cases[] = {
      {"as recorded", recorded, "turn 1 CAT\nturn 2 COT\n", {}},
      // Other results on the same dictionary: the first line that differs.
      {"another result",
       recorded,
       "turn 1 CAT\nturn 2 DOG\n",
       {"differs at line 3", "recorded: turn 2 COT", "now:      turn 2 DOG"}},
      // Another word list: both identities, no line of results.
      {"another dictionary",
       now,
       "turn 1 DOG\nturn 2 COT\n",
       {"not recorded on this dictionary", "recorded: " + recorded, "now:      " + now}},
      {"another dictionary, same results",
       now,
       "turn 1 CAT\nturn 2 COT\n",
       {"not recorded on this dictionary"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> failures = RecordFailures(path, c.dictionaryLine, c.results);
    if (c.texts.empty()) {
      EXPECT_TRUE(failures.empty()) << failures.front();
      continue;
    }
    ASSERT_EQ(failures.size(), 1u);
    for (const std::string& text : c.texts)
      EXPECT_NE(failures[0].find(text), std::string::npos)
          << "no \"" << text << "\" in: " << failures[0];
    if (c.dictionaryLine != recorded) {
      EXPECT_EQ(failures[0].find("differs at line"), std::string::npos) << failures[0];
    }
  }
}

}  // namespace
