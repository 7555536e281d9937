/*
 * Builds, runs and inspects ScriptedGame instances for tests. MakeGame constructs and seeds a
 * game, PlayedGame starts it and plays turns, and LoadedGame replays saved history through
 * LoadText. SavedText and LoadText route Save and Load through string streams. TakeState collects
 * a comparable snapshot that includes the saved text, and operator<< prints it in failure
 * messages. CountTiles totals the tiles across pool, racks and board.
 */
#include "tests/boardgame/GameFixture.h"

#include <gtest/gtest.h>

#include <sstream>

std::unique_ptr<ScriptedGame> MakeGame(Dictionary& dictionary, const GameRules& rules,
                                       std::uint32_t seed) {
  auto game = std::make_unique<ScriptedGame>(rules, dictionary);
  // Seeding before Start draws anything makes a given seed yield the same racks and computer turns
  // every run.
  game->Turn().random.Seed(seed);
  for (int i = 0; i < rules.numPlayers; ++i) game->GetPlayer(i).SetRackType(rules.rackType);
  return game;
}

std::unique_ptr<ScriptedGame> PlayedGame(Dictionary& dictionary, const GameRules& rules,
                                         std::uint32_t seed, int turns) {
  auto game = MakeGame(dictionary, rules, seed);
  game->Start();
  // Every turn is played through PlayMove(1) and its result is not checked.
  for (int turn = 0; turn < turns; ++turn) game->PlayMove(1);
  return game;
}

std::string SavedText(VLGame& game) {
  std::ostringstream out;
  game.Save(out);
  return out.str();
}

int LoadText(VLGame& game, const std::string& text) {
  std::istringstream in(text);
  return game.Load(in);
}

GameState TakeState(VLGame& game) {
  GameState state;
  const TavlorBoard& board = game.GetBoard();
  state.board = TileRows(board);
  // Board rows and columns run from 1 to Rows and Cols inclusive. Each row becomes one string
  // where an occupied square holds '0' plus its owner's number and an empty one '.'; owner 1 gives
  // '1'.
  for (int r = 1; r <= board.Rows(); ++r) {
    std::string owners;
    for (int c = 1; c <= board.Cols(); ++c) {
      owners += board.HasTile(r, c) ? static_cast<char>('0' + board.Owner(r, c)) : '.';
    }
    state.owners.push_back(owners);
  }
  for (int i = 0; i < game.NumPlayers(); ++i) {
    state.racks.push_back(game.GetPlayer(i).GetRack().Counts());
    state.scores.push_back(game.GetPlayer(i).Score());
  }
  state.pool = game.GetPool().Counts();
  state.current = game.CurrentPlayer();
  state.moveNumber = game.MoveNumber();
  state.firstMove = game.IsFirstMove();
  // Because the saved text is part of the state, two states compare equal only if their recorded
  // histories match as well.
  state.saved = SavedText(game);
  return state;
}

namespace {

std::string TilesText(const LetterTable& counts) {
  std::string text;
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    // Negative counts are clamped to zero before the cast to size_t, so they add nothing. A count
    // of 2 appends TileChar(letter) twice.
    text.append(static_cast<std::size_t>(std::max(counts[letter], 0)), TileChar(letter));
  }
  return text;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const GameState& state) {
  out << "\nmove " << state.moveNumber << ", player " << state.current << " to move, first move "
      << state.firstMove << ", pool " << TilesText(state.pool) << "\n";
  for (std::size_t i = 0; i < state.racks.size(); ++i) {
    out << "player " << i << ": score " << state.scores[i] << ", rack " << TilesText(state.racks[i])
        << "\n";
  }
  for (std::size_t r = 0; r < state.board.size(); ++r) {
    out << state.board[r] << "  " << state.owners[r] << "\n";
  }
  // The history comes last so a failed comparison also shows the record that led to the position.
  return out << state.saved;
}

LetterTable CountTiles(const VLGame& game) {
  LetterTable counts = game.GetPool().Counts();
  for (int i = 0; i < game.NumPlayers(); ++i) {
    const LetterTable& rack = game.GetPlayer(i).GetRack().Counts();
    for (int letter = 0; letter < kLetterKinds; ++letter) counts[letter] += rack[letter];
  }
  const TavlorBoard& board = game.GetBoard();
  for (int r = 1; r <= board.Rows(); ++r) {
    for (int c = 1; c <= board.Cols(); ++c) {
      // A blank on the board counts under kBlankIndex, not under the letter it stands for, so it
      // adds up with the pool's and racks' blanks.
      if (board.HasTile(r, c))
        ++counts[board.IsBlankTile(r, c) ? kBlankIndex : board.LetterIndex(r, c)];
    }
  }
  return counts;
}

std::unique_ptr<ScriptedGame> LoadedGame(Dictionary& dictionary, const GameRules& rules,
                                         const std::string& history) {
  auto game = MakeGame(dictionary, rules);
  // With EXPECT rather than ASSERT, a nonzero Load result fails the test but the game is still
  // returned. The message prints the refused history.
  EXPECT_EQ(LoadText(*game, history), 0) << "history:\n" << history;
  // Dropping the notices raised while loading leaves only those from later calls for the test to
  // check.
  game->shown.clear();
  return game;
}
