#include "MoveRecord.h"

std::string TheMoveRecord;

void AppendMoveRecordItem(std::string_view item) {
  if (!TheMoveRecord.empty()) TheMoveRecord += ',';
  TheMoveRecord += item;
}
