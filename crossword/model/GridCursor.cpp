/*
 * Moves the cursor one square at a time inside the grid, and after each key steps on in the typing
 * direction or turns to the other direction when it cannot go on.
 */
#include "crossword/model/GridCursor.h"

void GridCursor::MoveUp() {
  if (square_.row > 0) --square_.row;
}

void GridCursor::MoveLeft() {
  if (square_.col > 0) --square_.col;
}

void GridCursor::MoveOn(Direction dir) {
  const Square next = Line{square_, dir}.At(1);
  if (grid_.Contains(next)) square_ = next;
  if (automove_ == Other(dir)) automove_ = dir;
}

void GridCursor::AutoMove(bool locked) {
  if (!automove_) return;
  const Direction dir = *automove_;
  const Direction other = Other(dir);
  // Locked: the grid's Ends test decides; unlocked: only stepping off the grid ends the run.
  const bool atEnd = locked ? grid_.Ends(square_, dir) : !grid_.Contains(Line{square_, dir}.At(1));
  if (!atEnd) {
    MoveOn(dir);
  } else if (!locked || !grid_.Ends(square_, other)) {
    MoveOn(other);
  }
}
