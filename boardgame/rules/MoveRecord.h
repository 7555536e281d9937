#pragma once

#include <string>
#include <string_view>

// The record of the turn under way: comma-separated items such as
// "AHDHEARTS 63 20,TEQONI_". Emptied at the start of a turn; the game copies
// it into its history when the turn ends.
extern std::string TheMoveRecord;

// Appends an item to TheMoveRecord, with a "," first when it is not empty.
void AppendMoveRecordItem(std::string_view item);

// The item of a word played, typed or generated: the command (direction,
// row letter, column letter, word), the mask of its new tiles (bit 0 the
// first square) and its points, e.g. "AHDHEARTS 63 20".
std::string WordItem(std::string_view command, int mask, int score);
