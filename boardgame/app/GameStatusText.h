#pragma once

#include <string>
#include <vector>

class VLGame;

// The texts the board game shows about a game; wx-free so they are
// checked without a window.

// The panel lines: "Round 2 Move 3", "Tiles left: 86", then one line a
// player: "Plyr 1:  20" while the game runs, "Plyr 1: 307 (312)" (score
// less the tiles left on the rack, then the score) once it is over.
std::vector<std::string> GameStatusLines(VLGame& game);

// The prompt of the status line, the first that applies: editing a
// layout, no game, game over, then "Player 1 make your move!" with the
// rack shown or "Player 1 get ready!" with it hidden.
std::string PromptText(bool editing, VLGame* game, bool racksShown);
