#pragma once

#include <string>

#include "gamecore/Direction.h"

// A doubt about a typed word that the user may overrule: the word is not
// in the dictionary, or a new tile of it makes a cross word that is not.
// The window side words the question; e.g. {BadCrossWord, "ON", {8, 10}}
// asks about the tile of ON on row 8, column 10.
struct OverrideQuestion {
  enum class Kind { UnknownWord, BadCrossWord };

  Kind kind = Kind::UnknownWord;
  std::string word;  // the typed word in upper case, blanks as their letters
  Square square;     // 1-based: the word's first square, or the new tile's

  friend bool operator==(const OverrideQuestion&, const OverrideQuestion&) = default;
};
