/*
 * Times the computer player's move generation with Google Benchmark. LoadDictionary keeps each
 * dictionary loaded for every case. A case builds a BenchGame, plays it forward to a set turn, may
 * change the mover's rack, and then Generate times GenerateMoves on that one position, once per
 * iteration. BM_SelfPlayGames instead plays whole seeded games in each iteration and reports
 * statistics over every move's thread CPU time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "bench/PeakMemory.h"
#include "bench/ThreadCpuTime.h"
#include "boardgame/rules/DefaultRules.h"
#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/TavlorBoard.h"
#include "boardgame/rules/TurnState.h"
#include "dictionary/Dictionary.h"
#include "tests/support/RunDir.h"

namespace {

// The benchmarks' dict argument indexes this array, so it takes only 0 or 1.
const char* const kDictionaries[] = {"vlmed.dic", "vllarge.dic"};

// The shipped dictionaries, loaded once; null when missing.
Dictionary* LoadDictionary(benchmark::State& state, int which) {
  // The static map keeps each dictionary for the rest of the run; loaded[which] makes an empty
  // slot on first use, so a failed load leaves it null and the next case tries the load again.
  static std::map<int, std::unique_ptr<Dictionary>> loaded;
  auto& slot = loaded[which];
  if (!slot) {
    const std::string path = RunDirFile(kDictionaries[which]);
    auto dictionary = std::make_unique<Dictionary>();
    if (!std::filesystem::exists(path) || !dictionary->Load(path).empty()) {
      state.SkipWithError((path + " is missing: build the dictionary_data target").c_str());
      return nullptr;
    }
    slot = std::move(dictionary);
  }
  return slot.get();
}

// Two computer players on the standard board (or a 21 x 21 one, plain
// beyond the standard layout), playing turns seeded with seed.
struct BenchGame {
  // Members are built in declaration order (turnState, pool, board, players), so pool exists
  // before board is built and all three exist before the players are built; the board's start
  // square is (size + 1) / 2 in both axes, 8 for 15 and 11 for 21.
  BenchGame(Dictionary& dictionary, int size, std::uint32_t seed)
      : pool(&DefaultLetterCounts, &DefaultLetterScores),
        board(dictionary, pool, size, size, (size + 1) / 2, (size + 1) / 2, FirstDirection::Across,
              50, 7, DefaultLayoutRows, FreeFormRule::TouchTiles, HotSquaresRule::NewTilesOnly),
        players{{0, 0, dictionary, board, pool, turnState, 7, nullptr},
                {1, 0, dictionary, board, pool, turnState, 7, nullptr}} {
    turnState.random.Seed(seed);
    board.ResetCells();
    for (Player& player : players) player.SetRackType(RackType::Own);
  }

  // Plays turns until turn number turns is due or the game stalls.
  void PlayTo(int turns) {
    // Six turns in a row that place no word end play; a Word result resets the count. PlayTo(5)
    // plays turns 0 to 4, so player 1 (5 % 2) is the mover afterwards.
    while (this->turn < turns && passes < 6) {
      Player& player = players[this->turn % 2];
      turnState.TheMoveRecord.clear();
      passes = player.ComputerMove(firstMove, 0) == TurnResult::Word ? 0 : passes + 1;
      // A zero from Refill stops play before turn advances, so Mover stays the player who just
      // moved.
      if (player.Refill() == 0) break;
      ++this->turn;
    }
  }

  Player& Mover() { return players[turn % 2]; }

  // Puts blanks on the mover's rack in place of its first tiles.
  void GiveBlanks(int blanks) {
    TileRack& rack = *Mover().Rack();
    // Tiles are swapped one at a time from the lowest letter index up. A rack holding two tiles at
    // index 0, given 2 blanks, ends with both turned into blanks; a rack with fewer non-blank
    // tiles than blanks gets fewer.
    for (int i = 0; i < kBlankIndex && blanks > 0; ++i) {
      while (rack.Count(i) > 0 && blanks > 0) {
        rack.Return(i, 1);
        rack.Add(kBlankIndex, 1);
        --blanks;
      }
    }
  }

  TurnState turnState;
  LetterPool pool;
  TavlorBoard board;
  Player players[2];
  int firstMove = 1;
  int turn = 0;
  int passes = 0;
};

// Every iteration regenerates moves for the same position. candidates adds up over all iterations
// for the rate, while the plain counter keeps only the last run's count.
void Generate(benchmark::State& state, BenchGame& game) {
  const PeakMemory memory;
  Player& player = game.Mover();
  long candidates = 0;
  for (auto _ : state) {
    player.GenerateMoves(game.firstMove);
    candidates += player.Generator().CandidateCount();
    benchmark::DoNotOptimize(player.Best().score);
  }
  state.counters["candidates"] =
      benchmark::Counter(static_cast<double>(player.Generator().CandidateCount()));
  state.counters["candidates/s"] =
      benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
  memory.Report(state);
}

// Args: dictionary (0 vlmed, 1 vllarge), turn of the position, blanks on the rack.
void BM_RackMove(benchmark::State& state) {
  // Loading and playing to the position happen before Generate's loop, so only move generation is
  // timed.
  Dictionary* dictionary = LoadDictionary(state, static_cast<int>(state.range(0)));
  if (dictionary == nullptr) return;
  BenchGame game(*dictionary, 15, 2024);
  game.PlayTo(static_cast<int>(state.range(1)));
  game.GiveBlanks(static_cast<int>(state.range(2)));
  Generate(state, game);
}
// 2 × 4 × 3 gives 24 cases.
BENCHMARK(BM_RackMove)
    ->ArgsProduct({{0, 1}, {0, 5, 10, 20}, {0, 1, 2}})
    ->ArgNames({"dict", "turn", "blanks"})
    ->Unit(benchmark::kMillisecond);

// Rack types 1 (the pool's letters) and 2 (every letter) on a 21 x 21 board.
// Args: dictionary, rack type, turn of the position.
void BM_OpenRackMove(benchmark::State& state) {
  Dictionary* dictionary = LoadDictionary(state, static_cast<int>(state.range(0)));
  if (dictionary == nullptr) return;
  BenchGame game(*dictionary, 21, 77);
  game.PlayTo(static_cast<int>(state.range(2)));
  // The rack type changes only after PlayTo, so the turns played before it used each player's own
  // rack.
  game.Mover().SetRackType(static_cast<RackType>(state.range(1)));
  Generate(state, game);
}
BENCHMARK(BM_OpenRackMove)
    ->ArgsProduct({{0, 1}, {1, 2}, {0, 5, 10, 20}})
    ->ArgNames({"dict", "type", "turn"})
    ->Unit(benchmark::kMillisecond);

// Whole seeded games of rack-type-0 players: the mean, median and slowest
// computer move (thread CPU time) of every turn played.
void BM_SelfPlayGames(benchmark::State& state) {
  Dictionary* dictionary = LoadDictionary(state, static_cast<int>(state.range(0)));
  if (dictionary == nullptr) return;
  const PeakMemory memory;
  std::vector<double> times;
  int seed = 1;
  for (auto _ : state) {
    // seed runs 1, 2, 3 and on, so the 20 iterations play 20 different games, and times gathers
    // the moves of all of them.
    BenchGame game(*dictionary, 15, static_cast<std::uint32_t>(seed++));
    while (game.passes < 6) {
      Player& player = game.Mover();
      game.turnState.TheMoveRecord.clear();
      const double start = ThreadCpuMs();
      const TurnResult result = player.ComputerMove(game.firstMove, 0);
      times.push_back(ThreadCpuMs() - start);
      game.passes = result == TurnResult::Word ? 0 : game.passes + 1;
      if (player.Refill() == 0) break;
      ++game.turn;
    }
  }
  std::sort(times.begin(), times.end());
  state.counters["turns"] = benchmark::Counter(static_cast<double>(times.size()));
  state.counters["mean_ms"] = benchmark::Counter(std::accumulate(times.begin(), times.end(), 0.0) /
                                                 static_cast<double>(times.size()));
  state.counters["median_ms"] = benchmark::Counter(times[times.size() / 2]);
  // Index times.size() * 99 / 100: 250 turns give index 247 of the sorted times.
  state.counters["p99_ms"] = benchmark::Counter(times[times.size() * 99 / 100]);
  state.counters["max_ms"] = benchmark::Counter(times.back());
  memory.Report(state);
}
BENCHMARK(BM_SelfPlayGames)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("dict")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
