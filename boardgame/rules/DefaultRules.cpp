#include "boardgame/rules/DefaultRules.h"

const std::vector<std::string> DefaultLayoutRows = {
    "CaabaaaCaaabaaC", "aBaaacaaacaaaBa", "aaBaaababaaaBaa", "baaBaaabaaaBaab", "aaaaBaaaaaBaaaa",
    "acaaacaaacaaaca", "aabaaababaaabaa", "CaabaaaBaaabaaC", "aabaaababaaabaa", "acaaacaaacaaaca",
    "aaaaBaaaaaBaaaa", "baaBaaabaaaBaab", "aaBaaababaaaBaa", "aBaaacaaacaaaBa", "CaabaaaCaaabaaC"};

//                                       A  B  C  D  E  F  G  H  I  J  K  L  M
const LetterTable DefaultLetterScores = {1, 3, 3,  2, 1, 4, 2, 4, 1, 8, 5, 1,  3, 1,
                                         1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10, 0};
//                                       N  O  P  Q  R  S  T  U  V  W  X  Y  Z  blank

const LetterTable DefaultLetterCounts = {9, 2, 2, 4, 12, 2, 3, 2, 9, 1, 1, 4, 2, 6,
                                         8, 2, 1, 6, 4,  6, 4, 2, 2, 1, 2, 1, 2};
