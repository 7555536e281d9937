#pragma once

#include <string>
#include <vector>

class VLGame;
struct RescoredTurn;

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

// The rules a loaded game was replayed under: those its file holds, or,
// for a file without rule lines, the current settings.
enum class ReplayedUnder { SavedRules, CurrentSettings };

// The warning after a Load whose replayed words scored otherwise than
// saved (a file replayed under changed settings, or records edited by
// hand): "Scores differ from the saved game, replayed under the current
// settings: turn 1 scores 10 (saved 6)." Five turns at most are named.
std::string RescoredText(const std::vector<RescoredTurn>& turns, ReplayedUnder rules);
