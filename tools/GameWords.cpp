#include "tools/GameWords.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace {

// Real words without a vowel that the source lists hold, in lower case.
// Left out on purpose: "pht" and "phpht" (rare spellings that read as
// abbreviations), "ssh" (best known as a program's name), and the plurals
// "psts" and "pssts" of calls that take none.
constexpr std::string_view kVowellessWords[] = {
    "brr",   "brrr",                         // a shiver
    "crwth", "crwths",                       // a Welsh lyre
    "cwm",   "cwms",                         // a mountain hollow
    "hmm",                                   // a pause in thought
    "nth",                                   // the last of a series
    "pfft",                                  // a sound of dismissal
    "psst",  "pst",                          // a call for attention
    "pwn",   "pwns",                         // to defeat utterly (players' slang)
    "sh",    "shh",                          // a call for silence
    "tsk",   "tsks",   "tsktsk", "tsktsks",  // to click the tongue
    "zzz",                                   // sleep
};

bool IsIn(std::string_view letters, char c) { return letters.find(c) != std::string_view::npos; }

bool IsVowel(char c) { return IsIn("aeiouy", c); }

// "cs", "ys": plurals of letters; "as", "is", "us" are words of their own.
bool IsConsonantPlural(std::string_view word) {
  return word.size() == 2 && word[1] == 's' && !IsIn("aeiou", word[0]);
}

}  // namespace

bool IsGameWord(std::string_view word) {
  std::string lower(word);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (IsConsonantPlural(lower)) return false;
  return std::any_of(lower.begin(), lower.end(), IsVowel) ||
         std::find(std::begin(kVowellessWords), std::end(kVowellessWords), lower) !=
             std::end(kVowellessWords);
}
