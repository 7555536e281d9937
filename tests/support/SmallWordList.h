#pragma once

#include <string>
#include <vector>

// A few hundred common words of 2 to 5 letters: fast games that still end,
// for tests, benchmarks and fuzz targets alike.
const std::vector<std::string>& SmallWordList();
