// Temporary files written through the descriptor that made them: reopened
// by name, with truncation and without O_NOFOLLOW, a link put in the
// file's place under a shared temporary folder truncated another file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "gamecore/TempFile.h"
#include "tests/gamewin/ScopedTmpDir.h"
#include "tests/support/ScopedFileSizeLimit.h"
#include "tests/support/TestDictionary.h"

namespace {

class TempFileTest : public ::testing::Test {
 protected:
  TempDir dir_;
  ScopedTmpDir tmpDir_{dir_.Path()};
};

TEST_F(TempFileTest, WritesReachTheFileByItsDescriptor) {
  TempFile file;
  ASSERT_EQ(file.Create("matches"), "");
  EXPECT_EQ(std::filesystem::path(file.GetPath()).parent_path(), dir_.Path());
  struct stat info {};
  ASSERT_EQ(stat(file.GetPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  file.Stream() << "1     CAT\n";
  ASSERT_EQ(file.Flush(), "");
  EXPECT_EQ(ReadBytes(file.GetPath()), "1     CAT\n");

  // Moved, it goes on writing into the same file, and removes it once.
  TempFile moved = std::move(file);
  EXPECT_EQ(file.GetPath(), "");
  moved.Stream() << "2     DOG\n";
  ASSERT_EQ(moved.Flush(), "");
  EXPECT_EQ(ReadBytes(moved.GetPath()), "1     CAT\n2     DOG\n");
  const std::string path = moved.GetPath();
  moved.Remove();
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_NE(moved.Flush(), "");
}

// Guards against writing through a link that took the file's name.
TEST_F(TempFileTest, ALinkInTheFilesPlaceLeadsNoWriteElsewhere) {
  const std::string victim = dir_.Path("victim.txt");
  WriteBytes(victim, "keep me\n");
  TempFile file;
  ASSERT_EQ(file.Create("consult"), "");
  ASSERT_EQ(unlink(file.GetPath().c_str()), 0);
  ASSERT_EQ(symlink(victim.c_str(), file.GetPath().c_str()), 0);
  file.Stream() << "Looking for words that are single word anagrams of cat\n";
  EXPECT_EQ(file.Flush(), "");
  EXPECT_EQ(ReadBytes(victim), "keep me\n");
}

// Guards a write that fails (a full disk): told, never silent.
TEST_F(TempFileTest, AFailedWriteIsReported) {
  TempFile file;
  ASSERT_EQ(file.Create("matches"), "");
  const ScopedFileSizeLimit limit(4);
  file.Stream() << "1     CAT\n";
  EXPECT_EQ(file.Flush(), "Cannot write " + file.GetPath() + ": File too large");
}

TEST_F(TempFileTest, AFolderThatIsNotThereIsReported) {
  const ScopedTmpDir missing(dir_.Path("no/such/dir"));
  TempFile file;
  EXPECT_EQ(file.Create("matches"), "No temporary directory: No such file or directory");
  EXPECT_EQ(file.GetPath(), "");
}

}  // namespace
