#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text split into lines, each with its "\n": the result lines of a
// search, e.g. {"1     CAT\n", "2     COT\n"}.
std::vector<std::string> SplitLines(std::string_view text);
