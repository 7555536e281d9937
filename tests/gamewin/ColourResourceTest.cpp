/*
 * Checks that a ColourResource loads a colour index from the ini file only when it names an entry
 * of ColourNames, and otherwise falls back to its default; a missing key keeps the current colour.
 * Save only gathers Changes, which reach the file through IniFile::Write. Also checks the stored
 * order of the colour names and how '@'-separated button names are split.
 */
#include <gtest/gtest.h>

#include "gamewin/ColourNames.h"
#include "gamewin/ColourResource.h"
#include "gamewin/GamePanel.h"
#include "gamewin/IniFile.h"
#include "tests/support/TestDictionary.h"

TEST(ColourResource, LoadReadsTheIndexAndRefusesOthers) {
  const TempDir dir;
  WriteBytes(dir.Path("winvl.ini"),
             "[Colours]\nCanvasBackground=13\nNormalSquare=19\nCursor=-1\nBypass=blue\n");
  const IniFile ini(dir.Path("winvl.ini"));
  const struct {
    const char* key;
    int defaultColour;
    int expected;
  } cases[] = {
      {"CanvasBackground", kWhite, 13},
      {"NormalSquare", 5, 5},  // 19 is past the last name: the default
      {"Cursor", 7, 7},        // so is -1
      {"Bypass", 0, 0},        // no number reads as 0, which is Black
      {"RackBase", 6, 6},      // missing: unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case makes a fresh resource, so its default is also its starting colour.
    ColourResource resource("Label", c.key, c.defaultColour);
    resource.Load(ini);
    EXPECT_EQ(resource.GetColour(), c.expected);
  }
}

TEST(ColourResource, MissingKeyKeepsTheCurrentColourAndSaveWritesIt) {
  const TempDir dir;
  IniFile ini(dir.Path("winkx.ini"));
  ColourResource resource("Cursor", "Cursor", 7);
  // Setting 18 before Load shows that a missing key keeps the current colour, not the default 7.
  resource.SetColour(18);
  resource.Load(ini);
  EXPECT_EQ(resource.GetColour(), 18);
  // An index past the names resets the colour to the default 7 rather than keeping 18.
  resource.SetColour(99);
  EXPECT_EQ(resource.GetColour(), 7);
  resource.SetColour(2);
  IniFile::Changes changes;
  // Nothing reaches the file until Write, which returns "" on success.
  resource.Save(changes);
  EXPECT_EQ(ini.Write(changes), "");
  EXPECT_EQ(ini.ReadInt(kColoursSection, "Cursor", -1), 2);
}

// Stored values are indices into this table, so its order must not change.
TEST(ColourNames, NineteenNamesInStoredOrder) {
  EXPECT_EQ(ColourNames.size(), 19u);
  EXPECT_STREQ(ColourNames[0], "Black");
  EXPECT_STREQ(ColourNames[10], "Medium Slate Blue");
  EXPECT_STREQ(ColourNames[kWhite], "White");
  EXPECT_STREQ(ColourNames[18], "Yellow");
}

TEST(SplitButtonNames, SkipsEmptyPiecesAndKeepsNamesAsWritten) {
  using Names = std::vector<std::string_view>;
  EXPECT_EQ(SplitButtonNames("Pass@Done@Auto"), (Names{"Pass", "Done", "Auto"}));
  // Empty pieces between or around the '@' signs are dropped, spaces are kept as written, and an
  // empty string yields no names.
  EXPECT_EQ(SplitButtonNames("Pass@@Done"), (Names{"Pass", "Done"}));
  EXPECT_EQ(SplitButtonNames("@Run@"), (Names{"Run"}));
  EXPECT_EQ(SplitButtonNames(" Stop @Undo"), (Names{" Stop ", "Undo"}));
  EXPECT_TRUE(SplitButtonNames("").empty());
}
