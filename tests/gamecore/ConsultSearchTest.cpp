/*
 * Checks ConsultSearch, which writes a query's header, its hit lines and a footer with the match
 * count to a private result file. A search runs either at once with Run, or in slices with Begin,
 * then Step until it returns true, then Finish. Each fixture test gets its own TempDir, a
 * three-word dictionary and a ScopedTmpDir on that directory, so result files land where the test
 * can list them. Most paths also check that the dictionary's output is back to nullptr afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gamecore/ConsultSearch.h"
#include "tests/gamewin/ScopedTmpDir.h"
#include "tests/support/TestDictionary.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ConsultQuery AnagramsOf(const std::string& pattern) {
  ConsultQuery query;
  query.pattern = pattern;
  return query;
}

// The header ConsultSearch writes for AnagramsOf("cat"): the anagram label, the four limits left
// at 0 and an empty concept list.
const char kHeader[] =
    "Looking for words that are single word anagrams of cat\n"
    "Min Length: 0\n"
    "Max Length: 0\n"
    "Min Count:  0\n"
    "Max Count:  0\n"
    "Concept constraints: \n";

// The result files of each test go to a directory of its own.
class ConsultSearchTest : public ::testing::Test {
 protected:
  bool DirIsEmpty() const { return std::filesystem::is_empty(dir_.Path()); }

  std::unique_ptr<ConsultSearch> Create(Dictionary& dictionary, const ConsultQuery& query) {
    std::string error;
    auto search = ConsultSearch::Create(dictionary, query, error);
    EXPECT_TRUE(search) << error;
    return search;
  }

  // dir_ is declared before tmpDir_, so it exists when tmpDir_ is built from its path and is
  // destroyed after it.
  TempDir dir_;
  std::unique_ptr<Dictionary> dictionary_ = MakeTestDictionary({"ACT", "CAT", "DOG"});
  ScopedTmpDir tmpDir_{dir_.Path()};
};

}  // namespace

TEST(ConsultText, HeaderAndFooterLines) {
  ConsultQuery query;
  query.type = SearchType::MultiWord;
  query.pattern = "ab c";
  query.conceptKeys = "+BIG,CAT";
  query.minLength = 2;
  query.maxLength = 16;
  query.minCount = 1;
  query.maxCount = 25;
  std::ostringstream out;
  WriteConsultHeader(out, query);
  // An interrupted end puts INTERRUPTED! before the count line, and the footer ends with the count
  // line followed by three empty lines.
  WriteConsultFooter(out, 12, SearchEnd::Interrupted);
  EXPECT_EQ(out.str(),
            "Looking for words that are multi-word anagrams of ab c\n"
            "Min Length: 2\n"
            "Max Length: 16\n"
            "Min Count:  1\n"
            "Max Count:  25\n"
            "Concept constraints: +BIG,CAT\n"
            "INTERRUPTED!\n"
            "12 matches found\n\n\n\n");
  EXPECT_STREQ(ConsultTypeLabel(SearchType::Prefix), "single word prefixes");
  EXPECT_STREQ(ConsultTypeLabel(SearchType::Suffix), "single word suffixes");
}

TEST_F(ConsultSearchTest, RunWritesTheWholeResultFile) {
  auto search = Create(*dictionary_, AnagramsOf("cat"));
  ASSERT_TRUE(search);
  search->Run();
  EXPECT_TRUE(search->IsFinished());
  EXPECT_EQ(FileText(search->GetPath()),
            std::string(kHeader) + "1     ACT\n2     CAT\n2 matches found\n\n\n\n");
  EXPECT_EQ(dictionary_->GetOutput(), nullptr);
}

TEST_F(ConsultSearchTest, ResumableSearchGivesTheSameFile) {
  auto search = Create(*dictionary_, AnagramsOf("cat"));
  ASSERT_TRUE(search);
  search->Begin();
  int slices = 1;
  while (!search->Step()) ++slices;
  search->Finish();
  EXPECT_LT(slices, 10);
  EXPECT_EQ(FileText(search->GetPath()),
            std::string(kHeader) + "1     ACT\n2     CAT\n2 matches found\n\n\n\n");
}

TEST_F(ConsultSearchTest, AStoppedSearchSaysInterrupted) {
  auto search = Create(*dictionary_, AnagramsOf("cat"));
  ASSERT_TRUE(search);
  search->Begin();
  // With StopRequested set, the first Step ends the search and the footer reports 0 matches.
  StopRequested = true;
  EXPECT_TRUE(search->Step());
  search->Finish();
  EXPECT_EQ(FileText(search->GetPath()),
            std::string(kHeader) + "INTERRUPTED!\n0 matches found\n\n\n\n");
}

// A dictionary that failed to load must not keep a search pending forever.
TEST_F(ConsultSearchTest, ADictionaryWithoutNodesEndsAtTheFirstSlice) {
  // A default Dictionary has no nodes, so both forms must end at once with 0 matches.
  Dictionary empty;
  auto search = Create(empty, AnagramsOf("cat"));
  ASSERT_TRUE(search);
  search->Begin();
  EXPECT_TRUE(search->Step());
  search->Finish();
  EXPECT_NE(FileText(search->GetPath()).find("\n0 matches found\n\n\n\n"), std::string::npos);

  auto atOnce = Create(empty, AnagramsOf("cat"));
  ASSERT_TRUE(atOnce);
  atOnce->Run();
  EXPECT_EQ(FileText(atOnce->GetPath()), std::string(kHeader) + "0 matches found\n\n\n\n");
}

// Result files are private to the user and never left behind.
TEST_F(ConsultSearchTest, ResultFileIsPrivateAndRemovedWithTheSearch) {
  auto search = Create(*dictionary_, AnagramsOf("cat"));
  ASSERT_TRUE(search);
  const std::string path = search->GetPath();
  EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(dir_.Path()));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The permission bits must be exactly owner read and write.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  search->Begin();
  // Dropping the search after Begin without Finish must still remove its file and give the
  // dictionary its output back.
  search.reset();  // abandoned half-way
  EXPECT_TRUE(DirIsEmpty());
  EXPECT_EQ(dictionary_->GetOutput(), nullptr);
}

TEST_F(ConsultSearchTest, AFileThatCannotBeMadeIsReported) {
  // TMPDIR names a directory that does not exist, so the result file cannot be made and Create
  // returns null with a message.
  setenv("TMPDIR", dir_.Path("no/such/dir").c_str(), 1);
  std::string error;
  EXPECT_FALSE(ConsultSearch::Create(*dictionary_, AnagramsOf("cat"), error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dictionary_->GetOutput(), nullptr);
}

// A malformed set or a pattern of too many positions found nothing and
// said nothing; it is refused before a file is made, with why.
TEST_F(ConsultSearchTest, ARefusedPatternMakesNoFile) {
  const struct {
    std::string pattern;
    std::string error;
  } cases[] = {
      {"ca[t", "The set \"[t\" has no closing \"]\"."},
      {std::string(33, 'a'), "The pattern has 33 positions; a search takes at most 32."},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.pattern);
    // Both search types must refuse the pattern with the same message and make no file.
    for (const SearchType type : {SearchType::Anagram, SearchType::MultiWord}) {
      ConsultQuery query = AnagramsOf(test.pattern);
      query.type = type;
      std::string error;
      EXPECT_FALSE(ConsultSearch::Create(*dictionary_, query, error));
      EXPECT_EQ(error, test.error);
      EXPECT_TRUE(DirIsEmpty());
      EXPECT_EQ(dictionary_->GetOutput(), nullptr);
    }
  }
  // 32 positions, the limit itself, is accepted, one below the 33 refused above.
  EXPECT_TRUE(Create(*dictionary_, AnagramsOf(std::string(32, 'a'))));
}

// Guards the size of a result file: a search with more hits than the cap
// stops there, in both forms, and the file says so after the last hit.
TEST_F(ConsultSearchTest, AResultFileStopsAtTheCap) {
  std::vector<std::string> words;
  // Every five-letter string over these 11 letters, 161051 words, all of which the pattern of five
  // ':' matches.
  const std::string letters = "ABCDEFGHIJK";  // 11^5 words, above the cap
  for (const char a : letters)
    for (const char b : letters)
      for (const char c : letters)
        for (const char d : letters)
          for (const char e : letters) words.push_back({a, b, c, d, e});
  const auto many = MakeTestDictionary(words);
  for (const bool resumable : {false, true}) {
    SCOPED_TRACE(resumable ? "resumable" : "at once");
    auto search = Create(*many, AnagramsOf(":::::"));
    ASSERT_TRUE(search);
    if (resumable) {
      search->Begin();
      while (!search->Step()) {
      }
      search->Finish();
    } else {
      search->Run();
    }
    const std::string text = FileText(search->GetPath());
    // The last hit is numbered with the cap itself and is followed by the stop notice and the
    // usual footer.
    const std::string lastHit = std::to_string(kResultLineCap) + " GJBEJ\n";
    const std::string end = lastHit + "The search stopped here, at " +
                            std::to_string(kResultLineCap) + " matches.\n" +
                            std::to_string(kResultLineCap) + " matches found\n\n\n\n";
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    // The cap's hit lines, the six header lines, and five closing lines: the stop notice, the
    // count line and three empty lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kResultLineCap + 6 + 5);
  }
  // The cap is the consult search's own: a plain search finds all.
  many->Search(":::::", SearchType::Anagram, 0, 0, 0, 0);
  EXPECT_EQ(many->GetMatchCount(), 161051);
}
