#pragma once

// Rule codes as the settings file and the rule dialogs store them; the
// numbers are the stored values.

// Where a player's letters come from.
enum class RackType : int {
  Own = 0,        // the tiles on its own rack
  Pool = 1,       // any letter the shared pool still holds
  Unlimited = 2,  // every letter, always, from no rack at all
};

// The direction the first word must take.
enum class FirstDirection : int { Across = 0, Down = 1, Either = 2 };

// Which empty squares a new word may be built from (its anchors).
enum class FreeFormRule : int {
  TouchTiles = 0,    // next to a tile on the board
  NearOwnTiles = 1,  // near one of the player's own tiles
  Anywhere = 2,      // every empty square
};

// When a premium square counts.
enum class HotSquaresRule : int {
  NewTilesOnly = 0,  // only under a tile placed this turn
  MainWord = 1,      // also under old tiles, in the move's main word
  EveryWord = 2,     // under every tile of every word
};
