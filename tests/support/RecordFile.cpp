/*
 * Compares a test's results with a recorded file whose first line names the dictionary they were
 * made on, or rewrites the file when RECORD_FIXTURES is set. DictionaryLine builds that name from
 * the word count and a TextDigest of the dictionary's written words. ExpectMatchesRecord puts it
 * before the results and, on a mismatch, reports either another dictionary or the first differing
 * line.
 */
#include "tests/support/RecordFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "dictionary/Dictionary.h"
#include "tests/support/TextDigest.h"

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
    // Both texts ran out together yet were unequal, so they differ only in line ends, e.g. one
    // ends with a newline and the other does not.
    if (!moreWant && !moreGot) return "the texts differ only in their line ends";
    if (!moreWant) wantLine = "<end of record>";
    if (!moreGot) gotLine = "<end of output>";
    if (!moreWant || !moreGot || wantLine != gotLine)
      return "line " + std::to_string(line) + "\n  recorded: " + wantLine +
             "\n  now:      " + gotLine;
  }
}

// The text's first line, without its line end.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

std::string DictionaryLine(const std::string& name, const Dictionary& dictionary) {
  std::ostringstream words;
  dictionary.WriteWords(words);
  const std::string text = words.str();
  TextDigest digest;
  digest.Add(text);
  // WriteWords writes one word per line, so newlines count words: "a\ncat\nzebra\n" gives 3.
  const auto count = std::count(text.begin(), text.end(), '\n');
  return "dictionary " + name + " words " + std::to_string(count) + " digest " + digest.Hex();
}

void ExpectMatchesRecord(const std::string& path, const std::string& dictionaryLine,
                         const std::string& results) {
  const std::string actual = dictionaryLine + "\n" + results;
  // Recording skips the comparison, so a run with the variable set never fails on a difference.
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
  if (expected == actual) return;
  const std::string recordedLine = FirstLine(expected);
  // A differing first line means another word list, whose results differ throughout, so only the
  // two identities are reported, not a line of results.
  if (recordedLine != dictionaryLine) {
    ADD_FAILURE() << path << " was not recorded on this dictionary; its results cannot be "
                  << "compared:\n  recorded: " << recordedLine << "\n  now:      " << dictionaryLine
                  << "\nRecord it anew (RECORD_FIXTURES=1) if the new word list is meant.";
    return;
  }
  ADD_FAILURE() << path << " differs at " << FirstDifference(expected, actual);
}
