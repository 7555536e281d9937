// The help books that the build puts beside the programs: every file a book
// lists is there, every link of its own pages and of its contents and index
// leads to a file and to a place named in it, and no page is a
// placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/RunDir.h"
#include "tests/support/TestDictionary.h"

namespace {

std::vector<std::string> BookFiles(const std::string& book) {
  std::ifstream in(RunDirFile(book + ".hhp"));
  std::vector<std::string> files;
  bool inFiles = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("[")) {
      inFiles = line == "[FILES]";
    } else if (inFiles && line.starts_with("help/")) {
      files.push_back(line);
    }
  }
  return files;
}

// Each link of the file at path (a page, or a contents or index file) that
// pattern finds, taken from directory: "use.html#cursor" needs use.html
// with a place named "cursor", and "#end" a place of the file itself.
void ExpectLinksLead(const std::filesystem::path& path, const std::regex& pattern,
                     const std::filesystem::path& directory) {
  const std::string text = ReadBytes(path.string());
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    const std::string link = (*it)[1].str();
    SCOPED_TRACE(link);
    const std::string::size_type hash = link.find('#');
    const std::filesystem::path target = hash == 0 ? path : directory / link.substr(0, hash);
    ASSERT_TRUE(std::filesystem::exists(target));
    if (hash == std::string::npos) continue;
    const std::string name = "name=\"" + link.substr(hash + 1) + "\"";
    EXPECT_NE(ReadBytes(target.string()).find(name), std::string::npos) << "no " << name;
  }
}

struct Book {
  const char* name;
  std::vector<const char*> pages;  // of its own, beside index.html
};

void PrintTo(const Book& book, std::ostream* out) { *out << book.name; }

class HelpBookTest : public ::testing::TestWithParam<Book> {};

TEST_P(HelpBookTest, PagesAndLinksAreComplete) {
  const Book& book = GetParam();
  const std::vector<std::string> files = BookFiles(book.name);
  ASSERT_GE(files.size(), 5u);
  const std::string own = std::string("help/") + book.name + "/";
  const std::regex href("href=\"([^\"]+)\"");
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string path = RunDirFile(file);
    ASSERT_TRUE(std::filesystem::exists(path));
    if (!file.starts_with(own)) continue;
    const std::string page = ReadBytes(path);
    EXPECT_EQ(page.find("<!--"), std::string::npos) << "a placeholder comment";
    ExpectLinksLead(path, href, std::filesystem::path(path).parent_path());
  }
  for (const char* page : book.pages) {
    EXPECT_NE(std::find(files.begin(), files.end(), own + page), files.end()) << page;
  }
  const std::regex local("name=\"Local\" value=\"([^\"]+)\"");
  for (const char* ext : {".hhc", ".hhk"}) {
    SCOPED_TRACE(ext);
    ExpectLinksLead(RunDirFile(book.name + std::string(ext)), local, TEST_RUN_DIR);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, HelpBookTest,
    ::testing::Values(Book{"winkx", {"clues.html", "squares.html", "menus.html", "use.html"}},
                      Book{"winvl", {"play.html", "menus.html", "edit.html", "settings.html"}}),
    [](const ::testing::TestParamInfo<Book>& info) { return std::string(info.param.name); });

// Fault: the help said an anagram the word's letters do not fit is removed
// for good; the program keeps it and leaves it out of the search.
TEST(KestrixHelpBook, ClueSettingsPageKeepsAnUnfitAnagram) {
  const std::string page = ReadBytes(RunDirFile("help/winkx/clues.html"));
  EXPECT_EQ(page.find("for good"), std::string::npos);
  EXPECT_NE(page.find("left out of the search"), std::string::npos);
  EXPECT_NE(page.find("stays in the grid"), std::string::npos);
}

}  // namespace
