// The settings file of 20 MB that a user can end up with (sections of junk
// left by hand or by another program, then the real keys): what a read of
// one key, the reads of a dialog and a dialog's OK cost. A case starts on a
// file changed a while ago, as a program finds it at start-up; the bytes
// differ from those of the case before, so nothing of that case's parse
// can stand.
#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench/PeakMemory.h"
#include "boardgame/app/VLSettings.h"
#include "tests/support/TestDictionary.h"

namespace {

constexpr std::size_t kJunkBytes = 20 << 20;
constexpr int kJunkKeys = 200;

// The junk, then the sections a new game and the dialogs read.
std::string IniText(char variant) {
  std::string text;
  for (int section = 0; text.size() < kJunkBytes; ++section) {
    text += "[Junk" + std::to_string(section) + "]\n";
    for (int key = 0; key < kJunkKeys; ++key) {
      text += "Key" + std::to_string(key) + "=" + std::string(40 + key % 40, variant) + "\n";
    }
  }
  text +=
      "[Misc]\nNumPlayers=3\nHideRacks=0\nShowRacks=1\nShowOwners=1\nDictionary=vlmed.dic\n"
      "[Game1]\nName=Standard\nBoard=1\nPool=1\nRackTiles=7\nBonus=50\n"
      "[Strategy1]\nMinScore=5\nMaxScore=80\n";
  return text;
}

// A fresh winvl.ini of 20 MB in a folder of its own, last changed a while
// before the case reads it (long enough for its times to tell a change on
// a file system with fractions of a second).
class BigIni {
 public:
  BigIni() : path_(dir_.Path(kVLIniFile)) {}

  void Refresh() {
    const std::string temp = path_ + ".new";
    {
      std::ofstream out(temp, std::ios::binary);
      out << IniText(++variant_ % 2 == 0 ? 'x' : 'y');
    }
    std::rename(temp.c_str(), path_.c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }

  const std::string& Path() const { return path_; }

 private:
  TempDir dir_;
  std::string path_;
  int variant_ = 0;
};

BigIni& Ini() {
  static BigIni ini;
  return ini;
}

template <typename Step>
void RunOnFreshFile(benchmark::State& state, Step step) {
  const PeakMemory memory;
  VLSettings settings{IniFile(Ini().Path())};
  for (auto _ : state) {
    state.PauseTiming();
    Ini().Refresh();
    state.ResumeTiming();
    step(settings);
  }
  memory.Report(state);
  state.counters["file_MB"] =
      static_cast<double>(std::filesystem::file_size(Ini().Path())) / (1 << 20);
}

// One key: what a parse of the file costs.
void BM_ReadOneKey(benchmark::State& state) {
  RunOnFreshFile(state, [](VLSettings& settings) {
    benchmark::DoNotOptimize(settings.Read(VLKeys::kMisc, VLKeys::NumPlayers));
  });
}
BENCHMARK(BM_ReadOneKey)->Unit(benchmark::kMillisecond)->Iterations(3);

// Game Defaults opening: the five keys of [Misc].
void BM_GameDefaultsReads(benchmark::State& state) {
  RunOnFreshFile(state,
                 [](VLSettings& settings) { benchmark::DoNotOptimize(settings.ReadMisc()); });
}
BENCHMARK(BM_GameDefaultsReads)->Unit(benchmark::kMillisecond)->Iterations(3);

// A new game: the rule set, its layout's 15 rows, its pool's 54 letter keys
// and the names the rule-set dialog lists, about 120 keys.
void BM_NewGameReads(benchmark::State& state) {
  RunOnFreshFile(state, [](VLSettings& settings) {
    benchmark::DoNotOptimize(settings.ReadNames(VLKeys::kGame, kUnnamedRuleSet));
    benchmark::DoNotOptimize(settings.ReadChoosableNames(VLKeys::kBoard));
    benchmark::DoNotOptimize(settings.ReadChoosableNames(VLKeys::kPool));
    benchmark::DoNotOptimize(settings.ReadGameRules(1, 2));
    benchmark::DoNotOptimize(settings.ReadStrategy(1));
  });
}
BENCHMARK(BM_NewGameReads)->Unit(benchmark::kMillisecond)->Iterations(3);

// Game Defaults, OK: its five keys written.
void BM_GameDefaultsOk(benchmark::State& state) {
  MiscSettings misc;
  misc.numPlayers = 4;
  RunOnFreshFile(
      state, [&misc](VLSettings& settings) { benchmark::DoNotOptimize(settings.WriteMisc(misc)); });
}
BENCHMARK(BM_GameDefaultsOk)->Unit(benchmark::kMillisecond)->Iterations(3);

// Auto Player Levels, OK: the twelve keys of a strategy written.
void BM_StrategyOk(benchmark::State& state) {
  RunOnFreshFile(state, [](VLSettings& settings) {
    benchmark::DoNotOptimize(settings.WriteStrategy(1, Strategy{}));
  });
}
BENCHMARK(BM_StrategyOk)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  const wxInitializer wx;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
