#pragma once

#include <string>
#include <string_view>

#include "gamecore/Direction.h"

// The kinds of move-record items, by their first character.
enum class MoveItemKind : char {
  Initial = 'I',   // a player's initial draw
  Draw = 'T',      // tiles drawn after a play
  Across = 'A',    // a word played across
  Down = 'D',      // a word played down
  Exchange = 'P',  // tiles put back into the pool; none for a pass
};

// One item of a move record, or a command text. A word item is the
// direction, the row and column letters of its first square ('A' for 1),
// the word and, in a record, the mask of its new tiles (bit 0 the first
// square) and its points: "AHDHEARTS 63 20", as a command "AHDHEARTS".
// The other items are their kind and a tile list: "TEQONI_", "PA[", "P".
// Other first characters are kept as they are.
struct MoveItem {
  MoveItemKind kind = MoveItemKind::Exchange;
  int row = 0;  // a word's first square, 1-based
  int col = 0;
  std::string text;  // the word, or the tiles
  int mask = 0;
  int score = 0;
  // A record's word item that holds both its numbers.
  bool numbered = false;

  static MoveItem Word(Line line, std::string_view word, int mask = 0, int score = 0);
  static MoveItem Tiles(MoveItemKind kind, std::string_view tiles);
  // A command as typed: a word runs to the end of the text.
  static MoveItem FromCommand(std::string_view command);
  // An item as a record holds it: a word's numbers follow its first blank.
  // An empty text gives an exchange of no tiles; records skip empty items.
  static MoveItem FromRecord(std::string_view item);

  bool IsWord() const { return kind == MoveItemKind::Across || kind == MoveItemKind::Down; }
  // A word item's line from its first square.
  Line Placement() const;
  // The command that plays the item: "AHDHEARTS", "PA[".
  std::string Command() const;
  // The item as the record holds it: "AHDHEARTS 63 20", "TEQONI_".
  std::string RecordText() const;
};
