#pragma once

#include <string>
#include <string_view>
#include <vector>

// Appends an item to a move record such as "AHDHEARTS 63 20,TEQONI_",
// with a "," first when it is not empty.
void AppendMoveRecordItem(std::string& record, std::string_view item);

// The comma-separated items of a record, leading blanks dropped.
std::vector<std::string_view> SplitMoveRecord(std::string_view record);
