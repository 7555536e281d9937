/*
 * Turns a wx key code into a grid action and carries out the cursor ones. ClassifyGridKey maps
 * each cursor key and its keypad twin to the same GridKey. MoveCursorByKey then calls the matching
 * GridCursor move and leaves Character and Ignored to the caller.
 */
#include "crossword/app/GridKeys.h"

#include <wx/defs.h>

#include "crossword/model/GridCursor.h"
#include "gamecore/CharacterKey.h"

GridKey ClassifyGridKey(int keyCode) {
  switch (keyCode) {
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
      return GridKey::Top;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
      return GridKey::Bottom;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
      return GridKey::Home;
    case WXK_END:
    case WXK_NUMPAD_END:
      return GridKey::End;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
      return GridKey::Left;
    case WXK_UP:
    case WXK_NUMPAD_UP:
      return GridKey::Up;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
      return GridKey::Right;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
      return GridKey::Down;
    default:
      // Every key not listed above is either typed into the grid or ignored.
      return IsCharacterKey(keyCode) ? GridKey::Character : GridKey::Ignored;
  }
}

bool MoveCursorByKey(GridCursor& cursor, GridKey key) {
  switch (key) {
    case GridKey::Top:
      cursor.Top();
      return true;
    case GridKey::Bottom:
      cursor.Bottom();
      return true;
    case GridKey::Home:
      cursor.Home();
      return true;
    case GridKey::End:
      cursor.End();
      return true;
    case GridKey::Left:
      cursor.MoveLeft();
      return true;
    case GridKey::Up:
      cursor.MoveUp();
      return true;
    case GridKey::Right:
      cursor.MoveRight();
      return true;
    case GridKey::Down:
      cursor.MoveDown();
      return true;
    case GridKey::Ignored:
    case GridKey::Character:
      // These two leave the cursor alone; false tells the caller to handle the key itself.
      break;
  }
  return false;
}
