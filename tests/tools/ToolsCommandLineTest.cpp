#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "dictionary/Dictionary.h"
#include "tests/support/TestDictionary.h"

namespace {

// The exit status of a tool run through the shell, its output discarded;
// -1 when it did not exit normally.
int ExitStatus(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Guards the tools' exit status: every failure, a usage error included,
// ends with status 1, so scripts see one failure code.
TEST(ToolsCommandLineTest, FailuresEndWithStatusOne) {
  const TempDir dir;
  const std::string out = dir.Path("out.dic");
  struct Case {
    const char* tool;
    std::string arguments;
    int status;
  };
  const Case cases[] = {
      {MAKEDIC_PATH, "--help", 0},
      {MAKEDIC_PATH, "", 1},                                   // no files
      {MAKEDIC_PATH, out, 1},                                  // no input
      {MAKEDIC_PATH, "--bogus - " + out, 1},                   // unknown option
      {MAKEDIC_PATH, "--min-length x - " + out, 1},            // not a number
      {MAKEDIC_PATH, "--min-length", 1},                       // no number
      {MAKEDIC_PATH, dir.Path("missing.txt") + " " + out, 1},  // input cannot be opened
      {MAKEDIC_PATH, "- " + dir.Path("no/such/dir.dic") + " </dev/null", 1},  // cannot write
      {MAKETHES_PATH, "--help", 0},
      {MAKETHES_PATH, "", 1},             // no output
      {MAKETHES_PATH, "--bogus", 1},      // unknown option
      {MAKETHES_PATH, "a.dat b.dat", 1},  // two outputs
      {MAKETHES_PATH, "--wordnet " + dir.Path("none") + " " + dir.Path("thes.dat"),
       1},  // no WordNet
  };
  for (const Case& test : cases) {
    const std::string command = std::string(test.tool) + " " + test.arguments;
    EXPECT_EQ(ExitStatus(command), test.status) << command;
  }
}

// Guards the build's word rule as makedic applies it: --game-words drops
// letter plurals and vowel-less abbreviations, keeps real words, and
// nothing is dropped without it.
TEST(ToolsCommandLineTest, GameWordsOptionFiltersTheList) {
  const TempDir dir;
  const std::string list = dir.Path("words.txt");
  std::ofstream(list) << "cat\ncs\nkb\nhmm\ncwm\nys\nby\n";
  struct Case {
    const char* options;
    std::vector<const char*> in;
    std::vector<const char*> out;
  };
  const Case cases[] = {
      {"--game-words", {"CAT", "HMM", "CWM", "BY"}, {"CS", "KB", "YS"}},
      {"", {"CAT", "CS", "KB", "HMM", "CWM", "YS", "BY"}, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.options);
    const std::string path = dir.Path("words.dic");
    const std::string command =
        std::string(MAKEDIC_PATH) + " " + test.options + " " + list + " " + path;
    ASSERT_EQ(ExitStatus(command), 0) << command;
    Dictionary dictionary;
    ASSERT_EQ(dictionary.Load(path), "");
    for (const char* word : test.in) EXPECT_TRUE(dictionary.IsWord(word)) << word;
    for (const char* word : test.out) EXPECT_FALSE(dictionary.IsWord(word)) << word;
  }
}
