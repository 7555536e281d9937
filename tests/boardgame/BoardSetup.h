#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boardgame/rules/GameRules.h"
#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/TavlorBoard.h"
#include "boardgame/rules/TurnState.h"
#include "dictionary/Dictionary.h"

// A layout of plain squares only, to be marked up by a test.
std::vector<std::string> PlainLayout(int rows, int cols);

// The board's tiles as text rows, row 1 first: '.' nothing, '@' blocked,
// 'A'-'Z' a tile, 'a'-'z' a blank tile playing that letter.
std::vector<std::string> TileRows(const TavlorBoard& board);

// The rules of a test board: the standard game, but a first word may go
// either way.
GameRules BoardTestRules();

// A dictionary, a turn state, a pool, a board with its cells reset, and
// players 0 and 1, both computer-controlled with an empty rack.
struct BoardSetup {
  explicit BoardSetup(const std::vector<std::string>& words,
                      const GameRules& rules = BoardTestRules());

  // Tiles from text rows, row 1 first: '.' or ' ' nothing, 'A'-'Z' a tile,
  // 'a'-'z' a blank tile playing that letter; placed for owner, taken from
  // the pool when it holds them.
  void PutTiles(const std::vector<std::string>& rows, int owner = 1);
  // Empties the rack of a type-0 player and puts these tiles on it ('_' a
  // blank), taken from the pool when it holds them.
  void SetRack(Player& player, const std::string& tiles);
  // The board's tiles as text rows in the PutTiles format, '@' blocked.
  std::vector<std::string> Tiles() const { return TileRows(board); }

  std::unique_ptr<Dictionary> dictionary;
  TurnState turn;
  LetterPool pool;
  TavlorBoard board;
  Player player;
  Player other;
};
