#include "boardgame/rules/MoveRecord.h"

std::string TheMoveRecord;

std::string WordItem(std::string_view command, int mask, int score) {
  std::string item(command);
  item += ' ';
  item += std::to_string(mask);
  item += ' ';
  item += std::to_string(score);
  return item;
}

void AppendMoveRecordItem(std::string_view item) {
  if (!TheMoveRecord.empty()) TheMoveRecord += ',';
  TheMoveRecord += item;
}
