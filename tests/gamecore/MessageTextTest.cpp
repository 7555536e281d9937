// Message texts for the boxes: a 3,000-character Dictionary= path made a
// box 24,003 px wide, and a 10 MB one laid out for minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "gamecore/MessageText.h"

namespace {

// Counts characters rather than bytes by skipping every continuation byte, one whose top two bits
// are 10. For example, the three bytes "\xE2\x80\xA6" count as 1, because only 0xE2 passes the
// test (0xE2 & 0xC0 is 0xC0).
std::size_t Characters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  }));
}

// Splits on each '\n' and keeps the empty pieces, so n newlines give n + 1 lines; "" gives one
// empty line. The 10 MB of newlines case depends on this, because each empty line counts against
// kMessageMaxLines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char ch : text) {
    if (ch == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += ch;
    }
  }
  return lines;
}

// Widths count characters, with the marker counted as one. For "abcdef" at width 4, the result is
// 1 start character, the marker and 2 end characters. For the path at width 20, it is "/home/ann"
// (9), the marker and "/large.dic" (10). Width 1 leaves only the marker, and width 0 leaves
// nothing.
TEST(MessageText, ShortenMiddleKeepsStartAndEnd) {
  struct Case {
    const char* text;
    std::size_t width;
    const char* shortened;
  };
  const Case cases[] = {
      {"/home/ann/words/english/large.dic", 20, "/home/ann\xE2\x80\xA6/large.dic"},
      {"/home/ann/words.dic", 19, "/home/ann/words.dic"},  // fits as it stands
      {"abcdef", 4,
       "a\xE2\x80\xA6"
       "ef"},
      {"abcdef", 1, "\xE2\x80\xA6"},
      {"abcdef", 0, ""},
      // Characters of several bytes are counted and kept whole.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, "\xC3\xA9\xE2\x80\xA6\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShortenMiddle(c.text, c.width), c.shortened);
  }
}

// The text is returned byte for byte, including an empty paragraph and a trailing newline.
TEST(MessageText, ShortMessagesStayAsTheyAre) {
  for (const char* text : {"", "Failed to open game file or replay moves!", "Discard current game?",
                           "Velloria for Windows\nv1.0\n", "Two\n\nparagraphs"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FitMessageText(text), text);
  }
}

// The path is one word too wide for a line. It gets a line of its own, shortened together with its
// trailing "!", and the space after "!" becomes the line break.
TEST(MessageText, ALongPathIsShortenedInItsMiddleAndTheLinesWrap) {
  const std::string path = "/home/ann/" + std::string(3000, 'x') + "/words.dic";
  const std::string fitted =
      FitMessageText("Failed to open dictionary " + path + "! No such file or directory");
  // The expected line is built with ShortenMiddle itself, so the test holds whatever value
  // kMessageLineWidth has.
  const std::string line = ShortenMiddle(path + "!", kMessageLineWidth);
  EXPECT_EQ(fitted, "Failed to open dictionary\n" + line + "\nNo such file or directory");
  EXPECT_TRUE(line.starts_with("/home/ann/xxx")) << line;
  EXPECT_TRUE(line.ends_with("xxx/words.dic!")) << line;
  EXPECT_EQ(Characters(line), kMessageLineWidth);
}

// Every line of any text fits the width, and a text of many lines keeps
// its first and its last ones.
TEST(MessageText, HugeTextsFitTheBox) {
  // About a million words, roughly 10 MB, built once and used for two checks.
  const std::string words = [] {
    std::string text;
    for (int i = 0; i < 1'000'000; ++i) text += "word" + std::to_string(i) + " ";
    return text;
  }();
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"10 MB path", "Failed to open dictionary " + std::string(10 << 20, 'a') + "!"},
      {"10 MB of words", words},
      {"10 MB of lines", std::string(10 << 20, '\n')},
      {"wide characters", std::string(3000, 'W') + " " + std::string(500, 'W')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> lines = Lines(FitMessageText(c.text));
    EXPECT_LE(lines.size(), kMessageMaxLines);
    for (const std::string& line : lines) EXPECT_LE(Characters(line), kMessageLineWidth) << line;
  }
  // With far more lines than fit, exactly kMessageMaxLines remain. The middle one is only the
  // marker, and the text before and after it comes from the start and the end.
  const std::vector<std::string> lines = Lines(FitMessageText(words));
  ASSERT_EQ(lines.size(), kMessageMaxLines);
  EXPECT_TRUE(lines.front().starts_with("word0 word1 ")) << lines.front();
  EXPECT_EQ(lines[(kMessageMaxLines - 1) / 2], "\xE2\x80\xA6");
  // The last line ends in the last word because the trailing space is dropped.
  EXPECT_TRUE(lines.back().ends_with("word999999")) << lines.back();
}

}  // namespace
