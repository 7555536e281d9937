#include "tests/support/RecordFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Line number (1-based) and both lines at the first difference.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream want(expected);
  std::istringstream got(actual);
  std::string wantLine;
  std::string gotLine;
  for (int line = 1;; ++line) {
    const bool moreWant = static_cast<bool>(std::getline(want, wantLine));
    const bool moreGot = static_cast<bool>(std::getline(got, gotLine));
    if (!moreWant && !moreGot) return "the texts differ only in their line ends";
    if (!moreWant) wantLine = "<end of record>";
    if (!moreGot) gotLine = "<end of output>";
    if (!moreWant || !moreGot || wantLine != gotLine)
      return "line " + std::to_string(line) + "\n  recorded: " + wantLine +
             "\n  now:      " + gotLine;
  }
}

}  // namespace

void ExpectMatchesRecord(const std::string& path, const std::string& actual) {
  if (std::getenv("RECORD_FIXTURES") != nullptr) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << actual;
    out.flush();
    ASSERT_TRUE(out.good()) << "cannot write " << path;
    std::printf("recorded %s (%zu bytes)\n", path.c_str(), actual.size());
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.is_open()) << "no record " << path << ": run with RECORD_FIXTURES=1 to make it";
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (expected != actual)
    ADD_FAILURE() << path << " differs at " << FirstDifference(expected, actual);
}
