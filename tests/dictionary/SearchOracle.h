#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Dictionary.h"

// A brute-force pattern search over a plain word list (no graph), for
// checking the engine: every word, and every sequence of words, is tried
// against the pattern directly.
//
// It returns the result lines the engine should write ("1     CAT\n"):
// single words alphabetically per length pass; phrases each once, in the
// order of the first word sequence (by its text, "DOG ACT") that makes them.
// words must be upper case, sorted and without duplicates.
std::vector<std::string> OracleSearch(const std::vector<std::string>& words,
                                      std::string_view pattern, SearchType type, int minLength,
                                      int maxLength, int minCount, int maxCount);

// For patterns of pool elements only: the phrases of the rising rule, which
// walks the same sequences and writes a phrase only when its sorted text is
// above the last one written.
std::vector<std::string> OracleRisingPhrases(const std::vector<std::string>& words,
                                             std::string_view pattern, int minLength, int maxLength,
                                             int minCount, int maxCount);

// For patterns of pool tiles only (no wildcards, no fixed positions): the
// phrases of at least minCount words, each tried once with its words in
// rising order, the lowest first; the engine writes these lines for such a
// pattern without a word limit. Walks far fewer sequences than the above.
std::vector<std::string> OracleTilePhrases(const std::vector<std::string>& words,
                                           std::string_view pattern, int minCount);
