#pragma once

class GridCursor;

// What a key code of the grid view does. wx 3.2 names the cursor keys
// (WXK_LEFT is 314, not a character); only character keys
// (IsCharacterKey) are typed into the grid.
enum class GridKey {
  Ignored,  // any other special key
  Top,      // Page Up: row 0
  Bottom,   // Page Down: the last row
  Home,     // column 0
  End,      // the last column
  Left,
  Up,
  Right,      // also turns a down typing direction across
  Down,       // also turns an across typing direction down
  Character,  // goes to CrossWord::KeyIn
};

GridKey ClassifyGridKey(int keyCode);
// Moves a grid's cursor for the eight cursor keys; false (and nothing
// done) for any other.
bool MoveCursorByKey(GridCursor& cursor, GridKey key);
