#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Message texts cut to what a message box shows on any screen. A count of
// characters is one of UTF-8 code points; no character is cut in two.

// Characters of a message line; a word longer than this (a long path) is
// cut in its middle.
inline constexpr std::size_t kMessageLineWidth = 64;
// Lines of a message; the ones beyond give way to "…" in their middle.
inline constexpr std::size_t kMessageMaxLines = 16;

// The text itself when it has at most width characters, else its start and
// its end around "…", width characters in all:
//   ShortenMiddle("/home/ann/words/english/large.dic", 20) == "/home/ann…/large.dic"
std::string ShortenMiddle(std::string_view text, std::size_t width);

// The text as a message box shows it: every word longer than a line
// shortened in its middle, lines wrapped at blanks to at most
// kMessageLineWidth characters, and of more than kMessageMaxLines lines the
// first and the last ones around a line "…". Line breaks of the text stay.
//   FitMessageText("Failed to open dictionary /home/ann/<3,000 characters>.dic! No such file")
//   == "Failed to open dictionary\n/home/ann/aaaa…aaaa.dic!\nNo such file"
std::string FitMessageText(std::string_view text);
