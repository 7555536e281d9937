/*
 * Builds the Override question's text. It names an unknown word, or a bad square whose row and
 * column are each shown as a letter by adding kUpperOffset.
 */
#include "boardgame/play/OverrideQuestionText.h"

#include "boardgame/rules/OverrideQuestion.h"
#include "dictionary/LetterSet.h"

std::string OverrideQuestionText(const OverrideQuestion& question) {
  if (question.kind == OverrideQuestion::Kind::UnknownWord)
    return question.word + " is not in the dictionary!";
  return std::string("Bad Kestrix at ") + static_cast<char>(question.square.row + kUpperOffset) +
         " " + static_cast<char>(question.square.col + kUpperOffset) + "!";
}
