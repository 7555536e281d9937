#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "boardgame/play/OverrideQuestionText.h"
#include "boardgame/rules/GameRules.h"
#include "boardgame/rules/VLGame.h"
#include "dictionary/Dictionary.h"
#include "tests/boardgame/BoardSetup.h"
#include "tests/support/SmallWordList.h"

// A game whose notices answer from scripts and remember what they were told.
class ScriptedGame : public VLGame {
 public:
  using VLGame::VLGame;

  void ShowPlayer(int player, int flag) override { shown.emplace_back(player, flag); }
  int ConfirmOverride(const OverrideQuestion& question) override {
    asked.push_back(question);
    questions.push_back(OverrideQuestionText(question));
    return overrideAnswer;
  }
  // The next scripted answer; "" (a cancel) once the script has run out.
  std::string PickTiles(int count, const std::string& message) override {
    pickCounts.push_back(count);
    pickMessages.push_back(message);
    if (picks.empty()) return "";
    std::string answer = std::move(picks.front());
    picks.pop_front();
    return answer;
  }

  int overrideAnswer = 0;
  std::deque<std::string> picks;
  std::vector<OverrideQuestion> asked;
  std::vector<std::string> questions;  // as the Override question words them
  std::vector<std::string> pickMessages;
  std::vector<int> pickCounts;
  std::vector<std::pair<int, int>> shown;
};

// The game as the application builds it: each player's rack type set; the
// random numbers seeded. Not started.
std::unique_ptr<ScriptedGame> MakeGame(Dictionary& dictionary, const GameRules& rules,
                                       std::uint32_t seed = 1);

// MakeGame, started, after turns computer turns.
std::unique_ptr<ScriptedGame> PlayedGame(Dictionary& dictionary, const GameRules& rules,
                                         std::uint32_t seed, int turns);

// The history lines that Save writes.
std::string SavedText(VLGame& game);
// Load from text; its result.
int LoadText(VLGame& game, const std::string& text);

// Everything a player can see of a game, for comparisons.
struct GameState {
  std::vector<std::string> board;  // as TileRows gives them
  std::vector<std::string> owners;
  std::vector<LetterTable> racks;
  std::vector<int> scores;
  LetterTable pool{};
  int current = 0;
  int moveNumber = 0;
  int firstMove = 0;
  std::string saved;

  bool operator==(const GameState&) const = default;
};
GameState TakeState(VLGame& game);
std::ostream& operator<<(std::ostream& out, const GameState& state);

// Tiles of every letter in the pool, on the racks and on the board (blank
// tiles count as blanks); with rack type 0 they always add up to the
// initial counts.
LetterTable CountTiles(const VLGame& game);

// A game of these rules replaying history (saved-game lines); a refused
// history fails the current test.
std::unique_ptr<ScriptedGame> LoadedGame(Dictionary& dictionary, const GameRules& rules,
                                         const std::string& history);
