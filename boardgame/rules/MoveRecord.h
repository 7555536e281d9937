#pragma once

#include <string>
#include <string_view>
#include <vector>

// The record of the turn under way: comma-separated items (MoveItem) such
// as "AHDHEARTS 63 20,TEQONI_". Emptied at the start of a turn; the game
// copies it into its history when the turn ends.
extern std::string TheMoveRecord;

// Appends an item to TheMoveRecord, with a "," first when it is not empty.
void AppendMoveRecordItem(std::string_view item);

// The comma-separated items of a record, leading blanks dropped.
std::vector<std::string_view> SplitMoveRecord(std::string_view record);
