/*
 * Turns a placement result into the text shown to the player, filling the row, column or letter
 * its message takes.
 */
#include "boardgame/rules/PlaceResult.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

// Indexed by the result's number; "%d" takes the first row or column,
// "%c" the missing letter.
constexpr std::array<std::string_view, 12> kMessages = {
    "",
    "First word must cross row %d!\n",
    "Word not in dictionary!",
    "Word has no anchor square!",
    "Word conflicts with board!",
    "You don't have a blank!",
    "You don't have a [%c]!\n",
    "Bad cross word!",
    "Word can't end there!",
    "First word must cross col %d!\n",
    "Word can't start there!",
    "First word must go in other direction",
};

}  // namespace

std::string PlaceResultMessage(PlaceResult result, char missing, int firstRow, int firstCol) {
  const auto index = static_cast<std::size_t>(result);
  // A number past the table falls back to the ConflictsWithBoard text; Placed gives the empty
  // string.
  std::string text(index < kMessages.size()
                       ? kMessages[index]
                       : kMessages[static_cast<std::size_t>(PlaceResult::ConflictsWithBoard)]);
  if (const std::size_t at = text.find("%d"); at != std::string::npos) {
    // Only OffFirstCol takes the column: OffFirstCol with firstCol 8 gives "First word must cross
    // col 8!\n".
    text.replace(at, 2, std::to_string(result == PlaceResult::OffFirstCol ? firstCol : firstRow));
  }
  if (const std::size_t at = text.find("%c"); at != std::string::npos)
    text.replace(at, 2, 1, missing);
  return text;
}
