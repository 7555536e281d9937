/*
 * Builds the status panel lines, the status line prompt and the warning about a rescored load as
 * plain strings from a VLGame. Every number goes into its text through Format.
 */
#include "boardgame/play/GameStatusText.h"

#include <cstdint>
#include <cstdio>

#include "boardgame/rules/VLGame.h"

namespace {

// Any text longer than 63 characters is cut short by snprintf, since the buffer holds 64 bytes
// with the terminator. The format's conversions must match the argument types.
template <typename... Values>
std::string Format(const char* format, Values... values) {
  char text[64];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// How many rescored turns are spelled out; the rest are only counted.
constexpr std::size_t kNamedTurns = 5;

}  // namespace

std::vector<std::string> GameStatusLines(VLGame& game) {
  std::vector<std::string> lines = {
      Format("Round %d Move %d", game.Round(), game.MoveNumber()),
      Format("Tiles left: %d", game.GetPool().Total()),
  };
  const bool over = game.IsOver() != 0;
  for (int i = 0; i < game.NumPlayers(); ++i) {
    const Player& player = game.GetPlayer(i);
    // Once the game is over, the first number is AddPoints of the score and the negated rack
    // value, and the raw score follows in brackets.
    lines.push_back(over ? Format("Plyr %d: %3d (%d)", i + 1,
                                  AddPoints(player.Score(), -std::int64_t{player.RackValue()}),
                                  player.Score())
                         : Format("Plyr %d: %3d", i + 1, player.Score()));
  }
  return lines;
}

std::string PromptText(bool editing, VLGame* game, bool racksShown) {
  // The checks run in this order, so editing wins even when there is a game and it is over.
  if (editing) return "Edit the board layout.";
  if (game == nullptr) return "No game.";
  if (game->IsOver() != 0) return "Game over.";
  return Format(racksShown ? "Player %d make your move!" : "Player %d get ready!",
                game->CurrentPlayer() + 1);
}

std::string RescoredText(const std::vector<RescoredTurn>& turns, ReplayedUnder rules) {
  std::string text = "Scores differ from the saved game, replayed under ";
  text +=
      rules == ReplayedUnder::SavedRules ? "the rules saved with it: " : "the current settings: ";
  // Bounded by both the list size and kNamedTurns.
  for (std::size_t i = 0; i < turns.size() && i < kNamedTurns; ++i) {
    if (i > 0) text += ", ";
    text +=
        Format("turn %d scores %d (saved %d)", turns[i].turn, turns[i].replayed, turns[i].saved);
  }
  // With 8 rescored turns, five are named and " and 3 more turns" follows.
  if (turns.size() > kNamedTurns) {
    text += Format(" and %zu more turns", turns.size() - kNamedTurns);
  }
  return text + ".";
}
