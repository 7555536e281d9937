/*
 * Joins items into a comma-separated move record and splits a record back into views of its items.
 */
#include "boardgame/rules/MoveRecord.h"

#include "boardgame/rules/SavedGame.h"

void AppendMoveRecordItem(std::string& record, std::string_view item) {
  if (!record.empty()) record += ',';
  record += item;
}

std::vector<std::string_view> SplitMoveRecord(std::string_view record) {
  std::vector<std::string_view> items;
  for (;;) {
    const std::size_t comma = record.find(',');
    // Each comma gives an item, so an empty record or a trailing comma yields an empty item.
    items.push_back(SkipBlanks(record.substr(0, comma)));
    if (comma == std::string_view::npos) return items;
    record.remove_prefix(comma + 1);
  }
}
