#include "gamecore/Game.h"

int Game::Undo(int) { return 0; }
int Game::Redo(int) { return 0; }
void Game::Save(std::ostream&) {}
int Game::Load(std::istream&) { return 0; }
int Game::GetRows() const { return 1; }
int Game::GetCols() const { return 1; }

int Game::CanDiscard(int* answer) {
  if (answer != nullptr) *answer = 0;
  return 0;
}

void Game::Play(int) {}
