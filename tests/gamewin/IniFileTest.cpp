#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gamewin/IniFile.h"
#include "tests/support/TestDictionary.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test works on an ini file in its own directory.
class IniFileTest : public ::testing::Test {
 protected:
  TempDir dir_;
  IniFile ini_{dir_.Path("test.ini")};
};

}  // namespace

TEST(ParseIniInt, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {
      {"12", 12},
      {"12abc", 12},  // the leading number counts
      {"abc", 0},     // no number at all reads as 0
      {"-7", -7},
      {"+3", 3},
      {" 42", 42},
      {"-", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseIniInt(c.text, 5), c.expected);
  }
  EXPECT_EQ(ParseIniInt("", 5), 5);
}

TEST_F(IniFileTest, MissingOrEmptyValuesGiveTheDefault) {
  WriteBytes(ini_.GetPath(), "[Misc]\nNumPlayers=\nDictionary=\nBonus=abc\n");
  EXPECT_EQ(ini_.ReadInt("Misc", "NumPlayers", 2), 2);
  EXPECT_EQ(ini_.ReadInt("Misc", "Absent", 7), 7);
  EXPECT_EQ(ini_.ReadInt("Nowhere", "Absent", 7), 7);
  EXPECT_EQ(ini_.ReadInt("Misc", "Bonus", 50), 0);
  EXPECT_EQ(ini_.ReadText("Misc", "Dictionary", "vlmed.dic"), "vlmed.dic");
  EXPECT_TRUE(ini_.HasKey("Misc", "NumPlayers"));
  EXPECT_FALSE(ini_.HasKey("Misc", "Absent"));
}

// Paths with backslashes, $ and % must come back as typed.
TEST_F(IniFileTest, TextIsStoredVerbatim) {
  const std::string texts[] = {R"(C:\words\vlmed.dic)", "$HOME/words.dic", "%WORDS%\\big.dic",
                               "a=b;c#d", "\"quoted\""};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(ini_.WriteText("Misc", "Dictionary", text));
    EXPECT_EQ(ini_.ReadText("Misc", "Dictionary", ""), text);
    EXPECT_NE(FileText(ini_.GetPath()).find("Dictionary=" + text + "\n"), std::string::npos);
  }
}

TEST_F(IniFileTest, LineBreaksInTextBecomeBlanks) {
  ini_.WriteText("Consult", "Pattern", "ab\ncd\r\nef");
  EXPECT_EQ(ini_.ReadText("Consult", "Pattern", ""), "ab cd  ef");
  EXPECT_EQ(ini_.ReadInt("Consult", "Other", 1), 1);
}

// Settings must be on the disk at once: the program may end any time.
TEST_F(IniFileTest, EveryWriteReachesTheFile) {
  ini_.WriteInt("Colours", "NormalSquare", 5);
  EXPECT_NE(FileText(ini_.GetPath()).find("[Colours]\nNormalSquare=5\n"), std::string::npos);
  ini_.WriteInt("Colours", "NormalSquare", -3);
  EXPECT_EQ(IniFile(ini_.GetPath()).ReadInt("Colours", "NormalSquare", 0), -3);
}

TEST_F(IniFileTest, KeysMatchWithoutRegardToCase) {
  WriteBytes(ini_.GetPath(), "[Grid]\nRows=17\n");
  EXPECT_EQ(ini_.ReadInt("grid", "ROWS", 15), 17);
}

// A file edited by hand between two reads, to the same size within the
// same instant, must be read anew: settings are never read stale.
TEST_F(IniFileTest, ReadsSeeTheFileAsItStandsNow) {
  WriteBytes(ini_.GetPath(), "[Grid]\nRows=15\n");
  EXPECT_EQ(ini_.ReadInt("Grid", "Rows", 0), 15);
  WriteBytes(ini_.GetPath(), "[Grid]\nRows=17\n");
  EXPECT_EQ(ini_.ReadInt("Grid", "Rows", 0), 17);
  std::filesystem::remove(ini_.GetPath());
  EXPECT_EQ(ini_.ReadInt("Grid", "Rows", 0), 0);
}

// Two dialogs writing the same file must not undo each other's settings.
TEST_F(IniFileTest, TwoObjectsOnOneFileKeepEachOthersWrites) {
  IniFile other(ini_.GetPath());
  ini_.WriteInt("Grid", "Rows", 9);
  other.WriteInt("Grid", "Cols", 11);
  ini_.WriteText("Misc", "Dictionary", "small.dic");
  EXPECT_EQ(other.ReadInt("Grid", "Rows", 0), 9);
  EXPECT_EQ(ini_.ReadInt("Grid", "Cols", 0), 11);
  EXPECT_EQ(other.ReadText("Misc", "Dictionary", ""), "small.dic");
}

TEST_F(IniFileTest, KeepsCommentsAndOtherSections) {
  WriteBytes(ini_.GetPath(), "; settings\n[Game1]\nName=Standard\n[Misc]\nNumPlayers=3\n");
  ini_.WriteInt("Misc", "NumPlayers", 4);
  const std::string text = FileText(ini_.GetPath());
  EXPECT_NE(text.find("; settings"), std::string::npos);
  EXPECT_NE(text.find("Name=Standard"), std::string::npos);
  EXPECT_EQ(ini_.ReadInt("Misc", "NumPlayers", 0), 4);
}

// A section pasted in twice by hand reads as one, with no wx assertion
// (the test environment fails a test on one), and writes keep both parts.
TEST_F(IniFileTest, ASectionHeldTwiceReadsAsOne) {
  for (const char* text : {"[Game1]\nName=Standard\n[Game1]\nRackTiles=5\n",
                           "[Game1]\nName=Standard\n[Misc]\n[Game1]\nRackTiles=5"}) {
    WriteBytes(ini_.GetPath(), text);
    EXPECT_EQ(ini_.ReadText("Game1", "Name", ""), "Standard") << text;
    EXPECT_EQ(ini_.ReadInt("Game1", "RackTiles", 7), 5) << text;
    EXPECT_TRUE(ini_.WriteInt("Game1", "Bonus", 25)) << text;
    EXPECT_TRUE(ini_.WriteInt("Game1", "RackTiles", 6)) << text;
    EXPECT_EQ(ini_.ReadText("Game1", "Name", ""), "Standard") << text;
    EXPECT_EQ(ini_.ReadInt("Game1", "RackTiles", 7), 6) << text;
    EXPECT_EQ(ini_.ReadInt("Game1", "Bonus", 50), 25) << text;
  }
}

TEST_F(IniFileTest, RelativeNamesAreTakenFromTheWorkingDirectory) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir_.Path());
  IniFile relative("winkx.ini");
  relative.WriteInt("Grid", "Rows", 13);
  std::filesystem::current_path(previous);
  EXPECT_EQ(IniFile(dir_.Path("winkx.ini")).ReadInt("Grid", "Rows", 0), 13);
}

TEST_F(IniFileTest, AFailedWriteIsReported) {
  IniFile unwritable(dir_.Path("missing/dir/test.ini"));
  EXPECT_FALSE(unwritable.WriteInt("Grid", "Rows", 13));
  EXPECT_EQ(unwritable.ReadInt("Grid", "Rows", 15), 15);
}
