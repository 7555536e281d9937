#pragma once

#include <compare>
#include <set>
#include <string>
#include <vector>

#include "boardgame/rules/Move.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/TavlorBoard.h"

// One word placement: direction, first square and the word, upper case for
// tiles (those already on the board included) and lower case where a new
// blank plays the letter.
struct Placement {
  Direction dir = Direction::Across;
  int row = 0;
  int col = 0;
  std::string word;

  auto operator<=>(const Placement&) const = default;
};

// A generated candidate in Placement form.
Placement ToPlacement(const Move& move);
std::string Describe(const Placement& placement);

// Brute force over every line, span and word of the list: the placements
// that the computer's move generator must find for the player (without
// AnchorSkip and Fudge), by its rules:
// - the word is in the list and every square lies on the board, none
//   blocked; tiles on the board are kept, at least the last square is new
//   (no word ends on a tile), and no tile stands right before or after it;
// - every new letter makes a listed word with the tiles beside it across
//   the line, and comes off the player's letters left to right, a blank
//   only once no tile of that letter is left;
// - it covers an anchor (first move: the first square, in the first
//   direction; FreeForm 0 next to a tile, 1 next to the player's own tile
//   or in the middle third of the board while it has none, else any empty
//   square), and the squares before its first anchor are all tiles or all
//   new.
std::set<Placement> FindPlacements(const TavlorBoard& board, const Player& player,
                                   const std::set<std::string>& words, int firstMove);
