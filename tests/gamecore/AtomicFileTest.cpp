#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "gamecore/AtomicFile.h"
#include "tests/support/TestDictionary.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& path, const std::string& text, mode_t mode) {
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, static_cast<fs::perms>(mode));
}

std::set<std::string> Names(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    names.insert(entry.path().filename().string());
  return names;
}

// The mode bits in octal, "600".
std::string Perms(const std::string& path) {
  std::ostringstream text;
  text << std::oct << static_cast<unsigned>(fs::status(path).permissions() & fs::perms::mask);
  return text.str();
}

// Runs a save in a child process whose file size limit kills it in the
// middle of the write, as a power cut or kill -9 would.
void KilledSave(const std::string& path) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const rlimit small{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    WriteFileAtomically(path, std::string(8192, 'x'));
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
}

}  // namespace

// A save replaced whatever stood at the path: links became files, modes
// were lost, write-protected files and device nodes were overwritten.
TEST(AtomicFileTest, SaveKeepsWhatStandsAtThePathOrRefusesIt) {
  const struct {
    const char* what;
    std::function<void(const TempDir&)> setUp;
    const char* saved;    // the path saved to
    const char* checked;  // the file that must hold text afterwards
    const char* text;
    fs::file_type type;  // what stands at the saved path afterwards
    const char* mode;    // of the checked file
    const char* error;   // "" when the save succeeds
  } cases[] = {
      {"a link is followed to its target",
       [](const TempDir& dir) {
         WriteText(dir.Path("target.gam"), "old", 0600);
         fs::create_symlink("target.gam", dir.Path("link.gam"));
       },
       "link.gam", "target.gam", "new", fs::file_type::symlink, "600", ""},
      {"a private file stays private",
       [](const TempDir& dir) { WriteText(dir.Path("private.gam"), "old", 0600); }, "private.gam",
       "private.gam", "new", fs::file_type::regular, "600", ""},
      {"a group-writable file stays so",
       [](const TempDir& dir) { WriteText(dir.Path("shared.gam"), "old", 0660); }, "shared.gam",
       "shared.gam", "new", fs::file_type::regular, "660", ""},
      {"a write-protected file is refused",
       [](const TempDir& dir) { WriteText(dir.Path("locked.gam"), "old", 0444); }, "locked.gam",
       "locked.gam", "old", fs::file_type::regular, "444", "Permission denied"},
      {"a link to a write-protected file is refused",
       [](const TempDir& dir) {
         WriteText(dir.Path("locked.gam"), "old", 0400);
         fs::create_symlink(dir.Path("locked.gam"), dir.Path("link.gam"));
       },
       "link.gam", "locked.gam", "old", fs::file_type::symlink, "400", "Permission denied"},
      {"a FIFO (as a device node would be) is refused",
       [](const TempDir& dir) { ASSERT_EQ(mkfifo(dir.Path("fifo.gam").c_str(), 0644), 0); },
       "fifo.gam", nullptr, nullptr, fs::file_type::fifo, nullptr, "not a regular file"},
      {"a folder is refused", [](const TempDir& dir) { fs::create_directory(dir.Path("dir.gam")); },
       "dir.gam", nullptr, nullptr, fs::file_type::directory, nullptr, "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    c.setUp(dir);
    const std::set<std::string> before = Names(dir);
    const std::string path = dir.Path(c.saved);
    const std::string error = WriteFileAtomically(path, std::string("new"));
    if (*c.error == '\0') {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_EQ(error, "Cannot save to " + path + ": " + c.error);
    }
    EXPECT_EQ(fs::symlink_status(path).type(), c.type);
    if (c.checked != nullptr) {
      EXPECT_EQ(FileText(dir.Path(c.checked)), c.text);
      EXPECT_EQ(Perms(dir.Path(c.checked)), c.mode);
    }
    EXPECT_EQ(Names(dir), before);
  }
}

// A new file gets the mode any new file of the user gets, not mkstemp's.
TEST(AtomicFileTest, ANewFileGetsTheUsualMode) {
  const TempDir dir;
  const mode_t mask = umask(022);
  const std::string path = dir.Path("new.gam");
  EXPECT_EQ(WriteFileAtomically(path, std::string("new")), "");
  umask(mask);
  EXPECT_EQ(FileText(path), "new");
  EXPECT_EQ(Perms(path), "644");
}

// A killed save left its temporary file for good; it goes with the next
// save of the same file, while another file's stays.
TEST(AtomicFileTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
  const TempDir dir;
  const std::string mine = dir.Path("mine.gam");
  WriteText(mine, "old", 0600);
  KilledSave(mine);
  KilledSave(dir.Path("other.gam"));
  EXPECT_EQ(FileText(mine), "old");
  const std::set<std::string> left = Names(dir);
  ASSERT_EQ(left.size(), 3u);

  EXPECT_EQ(WriteFileAtomically(mine, std::string("new")), "");
  EXPECT_EQ(FileText(mine), "new");
  std::set<std::string> othersLeft = left;
  for (const std::string& name : left) {
    if (name.find("mine.gam") != std::string::npos) othersLeft.erase(name);
  }
  ASSERT_EQ(othersLeft.size(), 1u);
  othersLeft.insert("mine.gam");
  EXPECT_EQ(Names(dir), othersLeft);
}

// A write that failed (here: past the file size limit) was reported
// without its cause.
TEST(AtomicFileTest, AFailedWriteNamesTheCauseAndKeepsTheOldFile) {
  const TempDir dir;
  const std::string path = dir.Path("kept.gam");
  WriteText(path, "old", 0600);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string error = WriteFileAtomically(path, std::string(8192, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(error, "Failed to write " + path + ": File too large");
  EXPECT_EQ(FileText(path), "old");
  EXPECT_EQ(Names(dir), std::set<std::string>{"kept.gam"});
}

// A write function that gives up leaves the old file and nothing else.
TEST(AtomicFileTest, AnAbandonedWriteKeepsTheOldFile) {
  const TempDir dir;
  const std::string path = dir.Path("kept.gam");
  WriteText(path, "old", 0600);
  const std::string error = WriteFileAtomically(path, [](std::ostream& out) {
    out << "half";
    return false;
  });
  EXPECT_EQ(error, "Failed to write " + path);
  EXPECT_EQ(FileText(path), "old");
  EXPECT_EQ(Names(dir), std::set<std::string>{"kept.gam"});
}
