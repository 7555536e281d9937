#pragma once

#include <string_view>

// The word lists hold letter plurals ("cs") and unit or chemistry
// abbreviations ("kb", "csch") among their words; no player accepts them.
// A word of a game dictionary is kept unless
// - it is the plural of a consonant letter: two letters, the second 's',
//   the first none of a, e, i, o, u ("cs", "ys"; "as", "is", "us" stay), or
// - it has no vowel (a, e, i, o, u, y) and is none of the few real
//   vowel-less words listed in GameWords.cpp ("hmm", "nth", "cwm").
// Upper and lower case count alike.
bool IsGameWord(std::string_view word);
