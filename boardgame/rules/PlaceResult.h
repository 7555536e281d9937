#pragma once

#include <string>

#include "boardgame/rules/Move.h"

// What TavlorBoard::PlaceWord made of a typed or replayed word; the
// numbers are the codes the rules have always used.
enum class PlaceResult : int {
  Placed = 0,
  OffFirstRow = 1,  // a first word across off the first row
  NotInDictionary = 2,
  NoAnchor = 3,
  ConflictsWithBoard = 4,  // a letter differs from the tile there, or a blocked square
  NoBlank = 5,
  MissingLetter = 6,  // the player lacks a letter
  BadCrossWord = 7,
  CantEnd = 8,          // a tile right after the word
  OffFirstCol = 9,      // a first word down off the first column
  CantStart = 10,       // a tile right before the word
  WrongDirection = 11,  // a first word in the forbidden direction
};

// A typed or replayed word as TavlorBoard::PlaceWord left it.
struct PlacedWord {
  PlaceResult result = PlaceResult::Placed;
  char missing = 0;  // the letter of MissingLetter
  Move move;         // the word, its line, pattern and points once placed
};

// The text the player is shown for a refusal; missing is the letter of
// MissingLetter, firstRow and firstCol the board's first square.
std::string PlaceResultMessage(PlaceResult result, char missing, int firstRow, int firstCol);
