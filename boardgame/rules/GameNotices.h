#pragma once

#include <string>

#include "boardgame/rules/OverrideQuestion.h"

// What the rules ask of the window side while a game runs. The window's game
// class implements it for the user; tests implement it with scripted answers.
class GameNotices {
 public:
  virtual ~GameNotices() = default;

  // The board, a rack or the turn changed; player (0-based) is to move.
  // A non-zero flag asks for an update that shows the squares one by one.
  virtual void ShowPlayer(int player, int flag) = 0;

  // A typed word failed the dictionary or a cross word; non-zero lets it
  // stand.
  virtual int ConfirmOverride(const OverrideQuestion& question) = 0;

  // The count tiles to draw, letters 'A'-'Z' and '_' for a blank, e.g.
  // "AB_" for 3. message is empty on the first call, else why the last
  // answer was refused. An empty answer cancels: the tiles are drawn at
  // random.
  virtual std::string PickTiles(int count, const std::string& message) = 0;
};
