// Fuzz target: a *.gam file loaded into a game on the small dictionary
// (its header's rule-set number picks the rules), then a few computer
// turns, Undo and Redo. The lines a loaded game saves must load again and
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
  for (int turn = 0; turn < 2; ++turn) {
    if (game->PlayMove(1) == TurnEnd::GameOver) break;
  }
  game->Undo(2);
  game->Redo(1);
  game->NextAlternative();
  game->Undo(1);
  game->Redo(2);
  CheckReload(number, *game);
  return 0;
}
