#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "gamewin/IniFile.h"
#include "tests/support/FileEvents.h"
#include "tests/support/TestDictionary.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mode_t ModeOf(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Waits until a change of the file after now would give it other times
// than it has: a moment where its times have fractions of a second, three
// seconds where they are whole (two-second file systems).
void WaitUntilTimesCanTell(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  std::this_thread::sleep_for(status.st_ctim.tv_nsec != 0 ? std::chrono::milliseconds(200)
                                                          : std::chrono::milliseconds(3100));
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
    ASSERT_EQ(ini_.WriteText("Misc", "Dictionary", text), "");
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
    EXPECT_EQ(ini_.WriteInt("Game1", "Bonus", 25), "") << text;
    EXPECT_EQ(ini_.WriteInt("Game1", "RackTiles", 6), "") << text;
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
  EXPECT_NE(unwritable.WriteInt("Grid", "Rows", 13), "");
  EXPECT_EQ(unwritable.ReadInt("Grid", "Rows", 15), 15);
}

// Faults: a write put a file of its own in the place of a linked ini, and
// gave it the default mode. The link stays, the file it names gets the
// value and keeps its mode.
TEST_F(IniFileTest, AWriteFollowsALinkAndKeepsTheMode) {
  const std::string real = dir_.Path("real.ini");
  WriteBytes(real, "[Grid]\nRows=9\n");
  ASSERT_EQ(chmod(real.c_str(), 0640), 0);
  ASSERT_EQ(symlink("real.ini", ini_.GetPath().c_str()), 0);
  ASSERT_EQ(ini_.WriteInt("Grid", "Cols", 11), "");
  EXPECT_TRUE(std::filesystem::is_symlink(ini_.GetPath()));
  EXPECT_EQ(FileText(real), "[Grid]\nRows=9\nCols=11\n");
  EXPECT_EQ(ModeOf(real), 0640u);
}

// Fault: a write-protected file was written over without a word. Mode
// 0444 is refused for root too, with the cause, and the file stays.
TEST_F(IniFileTest, AWriteProtectedFileIsRefusedAndKept) {
  WriteBytes(ini_.GetPath(), "[Grid]\nRows=9\n");
  ASSERT_EQ(chmod(ini_.GetPath().c_str(), 0444), 0);
  const std::string error = ini_.WriteInt("Grid", "Rows", 11);
  EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
  EXPECT_NE(error.find(ini_.GetPath()), std::string::npos) << error;
  EXPECT_EQ(FileText(ini_.GetPath()), "[Grid]\nRows=9\n");
  EXPECT_EQ(ini_.ReadInt("Grid", "Rows", 0), 9);
}

// Fault: a dialog's keys were written one save each, every save through a
// moment with no file. All changes go in one save, the file always there.
TEST_F(IniFileTest, ChangesGoInOneSaveThatNeverTakesTheFileAway) {
  WriteBytes(ini_.GetPath(), "; mine\n[Misc]\nNumPlayers=2\n");
  FileEvents events(dir_.Path(), "test.ini");
  IniFile::Changes changes;
  changes.SetInt("Misc", "NumPlayers", 3);
  changes.SetText("Misc", "Dictionary", "big\n.dic");
  changes.SetInt("Grid", "Rows", 9);
  ASSERT_EQ(ini_.Write(changes), "");
  const FileEvents::Counts counts = events.Count();
  EXPECT_EQ(counts.replaced, 1);
  EXPECT_EQ(counts.removed, 0);
  EXPECT_EQ(FileText(ini_.GetPath()),
            "; mine\n[Misc]\nNumPlayers=3\nDictionary=big .dic\n[Grid]\nRows=9\n");
}

// A file that could not be read is not written over: its keys would be
// lost. (Root reads any file, so the case needs an ordinary user.)
TEST_F(IniFileTest, AFileThatCannotBeReadIsNotWrittenOver) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 0200";
  WriteBytes(ini_.GetPath(), "[Grid]\nRows=9\n");
  ASSERT_EQ(chmod(ini_.GetPath().c_str(), 0200), 0);
  EXPECT_NE(ini_.WriteInt("Grid", "Cols", 11), "");
  ASSERT_EQ(chmod(ini_.GetPath().c_str(), 0600), 0);
  EXPECT_EQ(FileText(ini_.GetPath()), "[Grid]\nRows=9\n");
}

// Fault: every read read the whole file again to see whether it changed.
// A file last changed a while before is opened for its first read only,
// however many keys a dialog reads, and a write that follows reads it no
// more.
TEST_F(IniFileTest, AnUnchangedFileIsReadOnce) {
  WriteBytes(ini_.GetPath(), "[Grid]\nRows=9\nCols=11\n");
  WaitUntilTimesCanTell(ini_.GetPath());
  FileEvents events(dir_.Path(), "test.ini");
  EXPECT_EQ(ini_.ReadInt("Grid", "Rows", 0), 9);
  const int opened = events.Count().opened;
  EXPECT_GE(opened, 1);
  for (int read = 0; read < 50; ++read)
    EXPECT_EQ(IniFile(ini_.GetPath()).ReadInt("Grid", "Cols", 0), 11);
  EXPECT_EQ(events.Count().opened, opened);
  IniFile::Changes changes;
  changes.SetInt("Grid", "Rows", 10);
  changes.SetInt("Grid", "Cols", 12);
  ASSERT_EQ(ini_.Write(changes), "");
  EXPECT_EQ(events.Count().opened, opened);
  EXPECT_EQ(ini_.ReadInt("Grid", "Cols", 0), 12);
}

// Edits that keep the size and the modification time, made at once after
// a read or once the times can tell, are still seen: the stamp holds the
// change time too, and a file changed just before it was read is checked
// by its bytes until its times can tell.
TEST_F(IniFileTest, EditsOfTheSameSizeAndTimeAreSeen) {
  const std::string path = ini_.GetPath();
  WriteBytes(path, "[Grid]\nRows=15\n");
  struct stat first {};
  ASSERT_EQ(stat(path.c_str(), &first), 0);
  const timespec times[2] = {first.st_atim, first.st_mtim};
  const auto edit = [&](const char* text) {
    WriteBytes(path, text);
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  EXPECT_EQ(ini_.ReadInt("Grid", "Rows", 0), 15);
  edit("[Grid]\nRows=16\n");
  EXPECT_EQ(ini_.ReadInt("Grid", "Rows", 0), 16);
  WaitUntilTimesCanTell(path);
  EXPECT_EQ(ini_.ReadInt("Grid", "Rows", 0), 16);
  edit("[Grid]\nRows=17\n");
  EXPECT_EQ(ini_.ReadInt("Grid", "Rows", 0), 17);
}

// A FIFO named as the ini would block a reader for ever: it reads as no
// file, and a write is refused.
TEST_F(IniFileTest, AFifoReadsAsEmptyAndIsNotWritten) {
  ASSERT_EQ(mkfifo(ini_.GetPath().c_str(), 0600), 0);
  EXPECT_EQ(ini_.ReadInt("Grid", "Rows", 15), 15);
  EXPECT_FALSE(ini_.HasKey("Grid", "Rows"));
  EXPECT_NE(ini_.WriteInt("Grid", "Rows", 9), "");
}
