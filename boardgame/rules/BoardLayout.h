#pragma once

#include <string>
#include <string_view>

// A board layout is one text of square codes a row ("CaabaaaCaaabaaC":
// 'a' plain, 'b'-'d' letter, 'B'-'D' word multipliers, '@' unplayable), as
// the settings store it and the board reads it. Rows are 0-based here.

// What the rows a layout's stored section lacks start as: the built-in
// layout's rows (as every game reads them), or plain squares.
enum class LayoutStart { Standard, Plain };

// The row that row starts as on a layout cols wide: the built-in row of
// that number (Standard, where there is one), else cols plain squares.
std::string StartRow(LayoutStart start, int row, int cols);

// Exactly cols codes from a stored row: white space trimmed, cut to cols
// and padded with 'a'. "  aaCaa  " with 7 columns is "aaCaaaa".
std::string FitRow(std::string_view text, int cols);
