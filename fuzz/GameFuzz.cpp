// Fuzz target: a *.gam file loaded into a game on the small dictionary
// (its header's rule-set number picks the rules), then computer turns,
// Undo and Redo. The lines a loaded game saves must load again and
// save the same.
#include <cstdint>
#include <sstream>
#include <string>

#include "boardgame/rules/SavedGame.h"
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzSupport.h"

namespace {

void CheckReload(int number, VLGame& game) {
  const std::string saved = SavedText(game);
  const auto again = MakeFuzzGame(number, game.NumPlayers());
  if (LoadText(*again, saved) != 0) FuzzFailure("saved lines do not load:\n" + saved);
  if (SavedText(*again) != saved) FuzzFailure("saved lines load as others:\n" + saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  int number = 0;
  int players = 0;
  if (!ReadSavedGameHeader(in, number, players)) return 0;
  const auto game = MakeFuzzGame(number, players);
  if (game->Load(in) != 0) {
    if (game->MoveNumber() != 1 || !SavedText(*game).empty())
      FuzzFailure("a refused game was not reset");
    return 0;
  }
  CheckReload(number, *game);
  // A computer turn, replaced by the next-best one from the same hint list
  // (a second generation would double the cost of an input).
  if (game->PlayMove(1) == TurnEnd::GameGoesOn) game->NextAlternative();
  game->Undo(2);
  game->Redo(1);
  game->Undo(1);
  game->Redo(2);
  CheckReload(number, *game);
  return 0;
}
