// Files that a user or a setting names: a FIFO without a writer held a
// plain open for ever, and a device or a folder was read as a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <ostream>
#include <string>

#include "dictionary/Dictionary.h"
#include "dictionary/FileStreamBuf.h"
#include "dictionary/InputFile.h"
#include "tests/support/FifoWatchdog.h"
#include "tests/support/TestDictionary.h"

namespace {

// Guards each kind of name that is no regular file, and names that do not
// open at all.
TEST(InputFile, RefusesAnythingButARegularFileAtOnce) {
  const TempDir dir;
  FifoWatchdog fifo(dir.Path("fifo"));
  struct Case {
    const char* what;
    std::string path;
    const char* cause;
    bool refused;  // opened, then refused for what it is
  };
  const Case cases[] = {
      {"FIFO", fifo.Path(), "Is a FIFO, not a regular file", true},
      {"device", "/dev/null", "Is a device, not a regular file", true},
      {"folder", dir.Path(), "Is a directory", true},
      {"missing", dir.Path("none.gam"), "No such file or directory", false},
      {"too long", dir.Path(std::string(PATH_MAX, 'a')), "File name too long", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InputFile file;
    EXPECT_EQ(file.Open(c.path), c.cause);
    EXPECT_EQ(file.Refused(), c.refused);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Stream().get(), std::char_traits<char>::eof());
  }
  EXPECT_FALSE(fifo.Fired());
}

// Guards that a regular file reads whole through the descriptor, and that
// opening another one lets the first go.
TEST(InputFile, ReadsARegularFile) {
  const TempDir dir;
  const std::string bytes(200'000, 'x');
  WriteBytes(dir.Path("a.gam"), "1 2\n" + bytes);
  InputFile file;
  ASSERT_EQ(file.Open(dir.Path("a.gam")), "");
  EXPECT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Size(), bytes.size() + 4);
  std::string line;
  ASSERT_TRUE(std::getline(file.Stream(), line));
  EXPECT_EQ(line, "1 2");
  std::string rest;
  ASSERT_TRUE(std::getline(file.Stream(), rest));
  EXPECT_EQ(rest, bytes);

  EXPECT_EQ(file.Open(dir.Path("none.gam")), "No such file or directory");
  EXPECT_FALSE(file.IsOpen());
  WriteBytes(dir.Path("b.gam"), "2 1\n");
  ASSERT_EQ(file.Open(dir.Path("b.gam")), "");
  ASSERT_TRUE(std::getline(file.Stream(), line));
  EXPECT_EQ(line, "2 1");
}

// Guards that a write that fails is told, not lost: /dev/full takes no byte.
TEST(FileStreamBuf, WriteFailureIsKept) {
  const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  FileStreamBuf buffer(fd);
  std::ostream out(&buffer);
  out << "CAT\n";
  out.flush();
  EXPECT_FALSE(out);
  EXPECT_EQ(buffer.Error(), ENOSPC);
  EXPECT_EQ(buffer.Close(), ENOSPC);
  EXPECT_FALSE(buffer.IsOpen());
}

// Guards the dictionary: a FIFO or a device named as one is refused at once
// and the loaded words stay.
TEST(InputFile, DictionaryRefusesAFifoOrADevice) {
  const TempDir dir;
  Dictionary dictionary;
  ASSERT_EQ(WriteTestDictionary(dir.Path("small.dic"), {"BE", "CAT"}), "");
  ASSERT_EQ(dictionary.Load(dir.Path("small.dic")), "");
  FifoWatchdog fifo(dir.Path("words.dic"));
  EXPECT_EQ(dictionary.Load(fifo.Path()),
            "fstat failed on dictionary file " + fifo.Path() + "! Is a FIFO, not a regular file");
  EXPECT_TRUE(dictionary.IsWord("CAT"));
  EXPECT_EQ(dictionary.Load("/dev/zero"),
            "fstat failed on dictionary file /dev/zero! Is a device, not a regular file");
  EXPECT_TRUE(dictionary.IsWord("CAT"));
  EXPECT_FALSE(fifo.Fired());
}

// Guards a path setting longer than any path the system takes (a 10 MB
// Dictionary= value): refused as too long, the loaded words kept.
TEST(InputFile, DictionaryRefusesAPathTooLong) {
  const TempDir dir;
  Dictionary dictionary;
  ASSERT_EQ(WriteTestDictionary(dir.Path("small.dic"), {"BE", "CAT"}), "");
  ASSERT_EQ(dictionary.Load(dir.Path("small.dic")), "");
  const std::string path = std::string(10 << 20, 'a') + ".dic";
  const std::string error = dictionary.Load(path);
  EXPECT_TRUE(error.ends_with("! File name too long")) << error.substr(error.size() - 60);
  EXPECT_TRUE(dictionary.IsWord("CAT"));
}

// Guards "thes.dat": a FIFO in its place reads as no thesaurus at all.
TEST(InputFile, ThesaurusFifoIsNoThesaurus) {
  const TempDir dir;
  FifoWatchdog fifo(dir.Path("thes.dat"));
  Dictionary dictionary;
  dictionary.SetThesaurusPath(fifo.Path());
  std::vector<int> ids;
  EXPECT_EQ(dictionary.LookupConcepts("BIG", ids), 0);
  EXPECT_EQ(dictionary.CollectConceptWords({1}, 0, nullptr), nullptr);
  ConceptKeysReport report;
  EXPECT_EQ(dictionary.BuildConceptFilter("BIG", 0, nullptr, &report), nullptr);
  EXPECT_TRUE(report.Empty());
  EXPECT_FALSE(fifo.Fired());
}

}  // namespace
