// The defaults in "winkx.ini": out-of-range sizes and symmetry types of an
// edited file are brought back into range.
#include <gtest/gtest.h>

#include "crossword/app/KestrixDefaults.h"
#include "gamewin/IniFile.h"
#include "tests/support/TestDictionary.h"

namespace {

// A fresh directory holds no winkx.ini, so every key is missing and Read falls back to 15 x 15, no
// symmetry and vlmed.dic.
TEST(KestrixDefaults, MissingKeysGiveTheDefaults) {
  TempDir dir;
  const KestrixDefaults values = KestrixDefaults::Read(IniFile(dir.Path("winkx.ini")));
  EXPECT_EQ(values.rows, 15);
  EXPECT_EQ(values.cols, 15);
  EXPECT_EQ(values.symmetry, GridSymmetry::None);
  EXPECT_EQ(values.dictionary, "vlmed.dic");
  EXPECT_EQ(KestrixAboutText(), "Kestrix for Windows v2.0");
}

TEST(KestrixDefaults, StoredValuesAreClamped) {
  TempDir dir;
  struct Case {
    const char* stored;
    int wantSize;
    GridSymmetry wantSymmetry;
  };
  // The same text goes into Rows, Cols and Symmetry. Sizes end within 7..25: "3", "-1" and "abc"
  // give 7, while "40" and "99999999999", too big for an int, give 25. Symmetries 0..4 stand, 5
  // and -1 give None, and "1x" reads as 1.
  const Case cases[] = {
      {"12", 12, GridSymmetry::None},          {"3", 7, GridSymmetry::Quadrants},
      {"4", 7, GridSymmetry::MirrorAndFlip},   {"5", 7, GridSymmetry::None},
      {"-1", 7, GridSymmetry::None},           {"40", 25, GridSymmetry::None},
      {"99999999999", 25, GridSymmetry::None}, {"1x", 7, GridSymmetry::MirrorLeftToRight},
      {"abc", 7, GridSymmetry::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    IniFile ini(dir.Path("winkx.ini"));
    ASSERT_EQ(ini.WriteText("Grid", "Rows", c.stored), "");
    ASSERT_EQ(ini.WriteText("Grid", "Cols", c.stored), "");
    ASSERT_EQ(ini.WriteText("Grid", "Symmetry", c.stored), "");
    const KestrixDefaults values = KestrixDefaults::Read(ini);
    EXPECT_EQ(values.rows, c.wantSize);
    EXPECT_EQ(values.cols, c.wantSize);
    EXPECT_EQ(values.symmetry, c.wantSymmetry);
  }
}

TEST(KestrixDefaults, WrittenValuesReadBack) {
  TempDir dir;
  IniFile ini(dir.Path("winkx.ini"));
  KestrixDefaults values;
  values.rows = 9;
  values.cols = 21;
  values.symmetry = GridSymmetry::MirrorTopToBottom;
  // The $HOME and %1 in the path must come back as written, not expanded.
  values.dictionary = "/data/$HOME/big%1.dic";
  ASSERT_EQ(values.Write(ini), "");
  const KestrixDefaults read = KestrixDefaults::Read(ini);
  EXPECT_EQ(read.rows, 9);
  EXPECT_EQ(read.cols, 21);
  EXPECT_EQ(read.symmetry, GridSymmetry::MirrorTopToBottom);
  EXPECT_EQ(read.dictionary, "/data/$HOME/big%1.dic");
  // The symmetry is stored as its number, 2 for MirrorTopToBottom.
  EXPECT_EQ(ini.ReadInt("Grid", "Symmetry", -1), 2);
}

}  // namespace
