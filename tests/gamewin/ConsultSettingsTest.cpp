/*
 * Checks how consult settings come back from an ini file and go into it. Loading gives the
 * defaults when nothing is stored and pulls hand-edited numbers back into range. It cuts long
 * texts at 255 bytes without splitting a UTF-8 character, and returns saved values unchanged.
 * Saving returns an empty string on success and a message when the file cannot be written. Each
 * test works in a fresh TempDir.
 */
#include <gtest/gtest.h>

#include <string>

#include "gamewin/ConsultSettings.h"
#include "gamewin/IniFile.h"
#include "tests/support/TestDictionary.h"

TEST(ConsultSettings, NoStoredSettingsGiveTheDefaults) {
  const TempDir dir;
  // The ini file is never written, so every field must come from the defaults rather than from the
  // file.
  const ConsultQuery query = LoadConsultSettings(IniFile(dir.Path("winvl.ini")));
  EXPECT_EQ(query.type, SearchType::Anagram);
  EXPECT_EQ(query.minLength, 0);
  EXPECT_EQ(query.maxLength, 0);
  EXPECT_EQ(query.minCount, 0);
  EXPECT_EQ(query.maxCount, 0);
  EXPECT_EQ(query.pattern, "");
  EXPECT_EQ(query.conceptKeys, "");
}

// A hand-edited ini file must not put a control out of its range.
TEST(ConsultSettings, OutOfRangeValuesGiveTheNearestAllowed) {
  const TempDir dir;
  const struct {
    const char* text;
    SearchType type;
    int minLength, maxLength, minCount, maxCount;
  } cases[] = {
      {"Type=3\nMinLen=12\nMaxLen=16\nMinCnt=10\nMaxCnt=25\n", SearchType::MultiWord, 12, 16, 10,
       25},
      {"Type=7\nMinLen=99\nMaxLen=17\nMinCnt=11\nMaxCnt=26\n", SearchType::Anagram, 12, 16, 10, 25},
      {"Type=-1\nMinLen=-4\nMaxLen=-1\nMinCnt=-9\nMaxCnt=abc\n", SearchType::Anagram, 0, 0, 0, 0},
      {"Type=2x\nMinLen=3\nMaxLen=5cm\n", SearchType::Suffix, 3, 5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case rewrites the whole file under a [Consult] header, so no key from an earlier case
    // carries over.
    WriteBytes(dir.Path("winvl.ini"), std::string("[Consult]\n") + c.text);
    const ConsultQuery query = LoadConsultSettings(IniFile(dir.Path("winvl.ini")));
    // The first case gives the highest values kept as stored (12, 16, 10, 25), and the second
    // shows that one more is pulled back to them; MinLen=99 becomes 12. Negative or unreadable
    // numbers give 0. "2x" still reads as Suffix and "5cm" as 5, so leading digits count and the
    // text after them is ignored.
    EXPECT_EQ(query.type, c.type);
    EXPECT_EQ(query.minLength, c.minLength);
    EXPECT_EQ(query.maxLength, c.maxLength);
    EXPECT_EQ(query.minCount, c.minCount);
    EXPECT_EQ(query.maxCount, c.maxCount);
  }
}

TEST(ConsultSettings, TextsAreCutAt255Bytes) {
  const TempDir dir;
  IniFile ini(dir.Path("winkx.ini"));
  // 300 one-byte characters: the cut keeps exactly the first 255.
  ini.WriteText(kConsultSection, "Pattern", std::string(300, 'a'));
  // 254 b's plus a two-byte character make 256 bytes. A cut at 255 would keep only the first byte
  // of that character, so the whole character has to go.
  ini.WriteText(kConsultSection, "Topic", std::string(254, 'b') + "\xC3\xA9");  // e acute
  const ConsultQuery query = LoadConsultSettings(ini);
  EXPECT_EQ(query.pattern, std::string(255, 'a'));
  EXPECT_EQ(query.conceptKeys, std::string(254, 'b'));  // no half character
  EXPECT_EQ(CutConsultText("cat"), "cat");
}

TEST(ConsultSettings, SavedSettingsLoadAgain) {
  const TempDir dir;
  IniFile ini(dir.Path("winkx.ini"));
  ConsultQuery query;
  query.type = SearchType::Prefix;
  query.pattern = "ret_";
  query.conceptKeys = "+BIG";
  query.minLength = 3;
  query.maxLength = 0;
  query.minCount = 0;
  query.maxCount = 2;
  // An empty string means the save succeeded; a failure returns a message instead.
  EXPECT_EQ(SaveConsultSettings(ini, query), "");
  const ConsultQuery loaded = LoadConsultSettings(ini);
  EXPECT_EQ(loaded.type, query.type);
  EXPECT_EQ(loaded.pattern, query.pattern);
  EXPECT_EQ(loaded.conceptKeys, query.conceptKeys);
  EXPECT_EQ(loaded.minLength, 3);
  EXPECT_EQ(loaded.maxCount, 2);
  // Limits of 0 are stored too, not left out.
  EXPECT_TRUE(ini.HasKey(kConsultSection, "MaxLen"));
  EXPECT_TRUE(ini.HasKey(kConsultSection, "MinCnt"));
}

TEST(ConsultSettings, AFailedSaveIsReported) {
  const TempDir dir;
  WriteBytes(dir.Path("plain"), "");
  // The parent of the ini path is an ordinary file, so the ini file cannot be created there.
  IniFile ini(dir.Path("plain/winkx.ini"));  // its directory is a file
  EXPECT_NE(SaveConsultSettings(ini, ConsultQuery{}), "");
}
