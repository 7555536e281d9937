/*
 * Gives a game with no rules do-nothing defaults. CanDiscard compares what Save writes now with
 * the copy MarkKept stored.
 */
#include "gamecore/Game.h"

#include <sstream>

int Game::Undo(int) { return 0; }
int Game::Redo(int) { return 0; }
void Game::Save(std::ostream&) {}
int Game::Load(std::istream&) { return 0; }
int Game::GetRows() const { return 1; }
int Game::GetCols() const { return 1; }

int Game::CanDiscard(int* answer) {
  // Before any MarkKept, kept_ is empty, so the answer is 0.
  const int discard = kept_ && *kept_ == Records() ? 1 : 0;
  if (answer != nullptr) *answer = discard;
  return discard;
}

void Game::MarkKept() { kept_ = Records(); }

void Game::Play(int) {}

std::string Game::Records() {
  std::ostringstream out;
  Save(out);
  return out.str();
}
