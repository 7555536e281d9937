// Fuzz target: a *.gam file loaded into a game on the small dictionary
// (the file's rule lines give the rules; without them its header's
// rule-set number picks them), then computer turns, Undo and Redo. The
// file a loaded game saves must load again and save the same, with the
// same pass count.
#include <cstdint>
#include <sstream>
#include <string>

#include "boardgame/rules/SavedGame.h"
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzSupport.h"

namespace {

void CheckReload(int number, VLGame& game) {
  std::ostringstream out;
  game.WriteSavedGame(out, number);
  const std::string saved = out.str();
  std::istringstream in(saved);
  SavedGameStart start;
  if (ReadSavedGameStart(in, start) != LoadFailure::None || !start.rules)
    FuzzFailure("saved rules do not read:\n" + saved);
  if (*start.rules != game.Rules()) FuzzFailure("saved rules read as others:\n" + saved);
  const auto again = MakeFuzzGame(*start.rules);
  if (again->LoadSaved(in, start) != LoadFailure::None)
    FuzzFailure("saved lines do not load:\n" + saved);
  if (SavedText(*again) != SavedText(game)) FuzzFailure("saved lines load as others:\n" + saved);
  if (again->Passes() != game.Passes()) FuzzFailure("the pass count loads as another:\n" + saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  SavedGameStart start;
  if (ReadSavedGameStart(in, start) != LoadFailure::None) return 0;
  const int number = start.gameNumber;
  const auto game =
      start.rules ? MakeFuzzGame(*start.rules) : MakeFuzzGame(number, start.numPlayers);
  if (game->LoadSaved(in, start) != LoadFailure::None) {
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
