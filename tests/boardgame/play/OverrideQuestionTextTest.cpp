// The words of the "Override" question, made on the window side from the
// rules' typed question: they must read as they always have.

#include <gtest/gtest.h>

#include "boardgame/play/OverrideQuestionText.h"
#include "boardgame/rules/OverrideQuestion.h"

namespace {

TEST(OverrideQuestionTextTest, ReadsAsBefore) {
  using Kind = OverrideQuestion::Kind;
  const struct {
    OverrideQuestion question;
    const char* text;
  } cases[] = {
      {{Kind::UnknownWord, "HEARTZ", {8, 4}}, "HEARTZ is not in the dictionary!"},
      // The square of an unknown word is not named.
      {{Kind::UnknownWord, "ZZZ", {1, 1}}, "ZZZ is not in the dictionary!"},
      {{Kind::BadCrossWord, "ON", {8, 10}}, "Bad Kestrix at H J!"},
      // Row before column; the corners of the largest board.
      {{Kind::BadCrossWord, "ON", {21, 1}}, "Bad Kestrix at U A!"},
      {{Kind::BadCrossWord, "ON", {1, 21}}, "Bad Kestrix at A U!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(OverrideQuestionText(c.question), c.text);
  }
}

}  // namespace
