// The help book "winkx" that the build puts beside the program: every file
// it lists is there, every link of its own pages leads to a file, and no
// page is a placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/RunDir.h"

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> BookFiles() {
  std::ifstream in(RunDirFile("winkx.hhp"));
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

TEST(KestrixHelpBook, PagesAndLinksAreComplete) {
  const std::vector<std::string> files = BookFiles();
  ASSERT_GE(files.size(), 5u);
  const std::regex link("href=\"([^\"#]+)");
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string path = RunDirFile(file);
    ASSERT_TRUE(std::filesystem::exists(path));
    if (!file.starts_with("help/winkx/")) continue;
    const std::string page = FileText(path);
    EXPECT_EQ(page.find("<!--"), std::string::npos) << "a placeholder comment";
    for (std::sregex_iterator it(page.begin(), page.end(), link), end; it != end; ++it) {
      const std::filesystem::path target =
          std::filesystem::path(path).parent_path() / (*it)[1].str();
      EXPECT_TRUE(std::filesystem::exists(target)) << (*it)[1].str();
    }
  }
  for (const char* page : {"clues.html", "squares.html", "menus.html", "use.html"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), std::string("help/winkx/") + page), files.end())
        << page;
  }
}

}  // namespace

namespace {

// Fault: the help said an anagram the word's letters do not fit is removed
// for good; the program keeps it and leaves it out of the search.
TEST(KestrixHelpBook, ClueSettingsPageKeepsAnUnfitAnagram) {
  const std::string page = FileText(RunDirFile("help/winkx/clues.html"));
  EXPECT_EQ(page.find("for good"), std::string::npos);
  EXPECT_NE(page.find("left out of the search"), std::string::npos);
  EXPECT_NE(page.find("stays in the grid"), std::string::npos);
}

}  // namespace
