// Multi-word anagrams side by side with the Debian anagram program
// `wordplay`, on the same word list in one run: CPU seconds (median of
// several runs) of ours in both forms and of wordplay, and their ratios;
// then a pattern with a fixed letter, its time against the same letters
// all open and its peak memory against the dictionary alone.
//
//   anagram_peer_bench [--install-wordplay] [--runs N] [--dictionary FILE] [--only TEXT]
//
// Ours loads the dictionary and writes its result lines to /dev/null; so
// does wordplay with the dictionary's words as its word list (-a repeated
// words, -v words without vowels, -i the input itself, -s plain lines, as
// our search finds them). --install-wordplay installs it with apt-get when
// it is missing; --only runs just the cases whose name holds TEXT.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "tests/support/RunDir.h"

namespace {

struct Case {
  const char* name;
  const char* letters;
  int maxWords;  // 0: no limit
};

const Case kCases[] = {
    {"\"dictionary engine\", at most 3 words", "dictionaryengine", 3},
    {"\"conversation\", no word limit", "conversation", 0},
    {"\"the countryside\", no word limit", "thecountryside", 0},
    // Hard: many distinct letters and few or no phrases, so that the same
    // letters left over turn up again and again.
    {"a to t, at most 3 words", "abcdefghijklmnopqrst", 3},
    {"a to t, at most 4 words", "abcdefghijklmnopqrst", 4},
    {"a to t, no word limit", "abcdefghijklmnopqrst", 0},
    {"\"the quick brown fox jump\", no limit", "thequickbrownfoxjump", 0},
    // Longer than 20 letters, up to the longest pattern.
    {"\"the quick brown fox jumps\", no limit", "thequickbrownfoxjumps", 0},
    {"\"conversationalists are\", at most 2", "conversationalistsare", 2},
    {"\"...fox jumps over\", at most 3 words", "thequickbrownfoxjumpsover", 3},
    {"\"...over the lazy\", at most 3 words", "thequickbrownfoxjumpsoverthelazy", 3},
};

// The fixed-letter case and the same letters all open.
constexpr const char* kFixedPattern = "dictionaryenginE";
constexpr const char* kOpenPattern = "dictionaryengine";

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Loads the dictionary and runs the search to its end, writing to
// /dev/null; returns the CPU seconds and the hits.
double RunOurs(const std::string& dictionaryPath, const char* pattern, int maxWords, bool resumable,
               long& hits) {
  const double start = CpuSeconds();
  Dictionary dictionary;
  if (!dictionary.Load(dictionaryPath).empty()) return -1;
  std::ofstream out("/dev/null");
  dictionary.SetOutput(&out);
  if (resumable) {
    dictionary.BeginSearch(pattern, SearchType::MultiWord, 0, 0, 0, maxWords);
    while (dictionary.ContinueSearch() == 0) {
    }
  } else {
    dictionary.Search(pattern, SearchType::MultiWord, 0, 0, 0, maxWords);
  }
  out.flush();
  hits = dictionary.GetMatchCount();
  return CpuSeconds() - start;
}

// A child must not write what the parent has buffered.
void FlushOutput() {
  std::cout.flush();
  std::fflush(nullptr);
}

// Runs body in a child process; returns its peak resident memory in KiB.
long PeakKib(const std::function<void()>& body) {
  FlushOutput();
  const pid_t child = fork();
  if (child == 0) {
    body();
    std::_Exit(0);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  return usage.ru_maxrss;
}

std::string FindWordplay() {
  for (const char* path : {"/usr/games/wordplay", "/usr/bin/wordplay"}) {
    if (access(path, X_OK) == 0) return path;
  }
  return "";
}

// Runs wordplay with its output to outPath; returns the child's CPU
// seconds (user and system), or -1.
double RunWordplay(const std::string& program, const Case& test, const std::string& wordList,
                   const char* outPath) {
  std::vector<std::string> args = {program, test.letters, "-s", "-a", "-v", "-i"};
  if (test.maxWords > 0) args.push_back("-d" + std::to_string(test.maxWords));
  args.insert(args.end(), {"-f", wordList});
  FlushOutput();
  const pid_t child = fork();
  if (child == 0) {
    if (std::freopen(outPath, "w", stdout) == nullptr) std::_Exit(127);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    std::_Exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return -1;
  }
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long CountLines(const std::string& path) {
  std::ifstream in(path);
  return static_cast<long>(
      std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

}  // namespace

int main(int argc, char** argv) {
  std::string dictionaryPath = RunDirFile("vlmed.dic");
  int runs = 7;
  bool install = false;
  std::string only;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--install-wordplay") {
      install = true;
    } else if (arg == "--runs" && k + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++k]));
    } else if (arg == "--dictionary" && k + 1 < argc) {
      dictionaryPath = argv[++k];
    } else if (arg == "--only" && k + 1 < argc) {
      only = argv[++k];
    } else {
      std::cerr << "Usage: anagram_peer_bench [--install-wordplay] [--runs N] [--dictionary FILE] "
                   "[--only TEXT]\n";
      return 2;
    }
  }

  Dictionary dictionary;
  if (const std::string error = dictionary.Load(dictionaryPath); !error.empty()) {
    std::cerr << error << "\n";
    return 1;
  }
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("anagram_bench." + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  const std::string wordList = (scratch / "words.txt").string();
  const std::string wordplayOut = (scratch / "wordplay.out").string();
  {
    std::ofstream words(wordList);
    dictionary.WriteWords(words);
  }

  std::string wordplay = FindWordplay();
  if (wordplay.empty() && install) {
    std::cout << "Installing wordplay with apt-get...\n";
    if (std::system("apt-get install -y -q wordplay > /dev/null") != 0) {
      std::system("apt-get update -q > /dev/null && apt-get install -y -q wordplay > /dev/null");
    }
    wordplay = FindWordplay();
  }
  if (wordplay.empty()) std::cout << "wordplay not found (--install-wordplay installs it)\n";

  std::printf("Word list: %s, median CPU seconds of %d runs (loading included)\n\n",
              dictionaryPath.c_str(), runs);
  std::printf("%-40s %9s %9s %9s %9s %9s %9s %9s\n", "case", "phrases", "ours", "resumable",
              "wordplay", "ratio", "res/rec", "peak MiB");
  bool allHalf = !wordplay.empty();
  for (const Case& test : kCases) {
    if (std::string(test.name).find(only) == std::string::npos) continue;
    std::vector<double> ours, resumable, theirs;
    long hits = 0;
    long wordplayLines = -1;
    for (int run = 0; run < runs; ++run) {
      ours.push_back(RunOurs(dictionaryPath, test.letters, test.maxWords, false, hits));
      resumable.push_back(RunOurs(dictionaryPath, test.letters, test.maxWords, true, hits));
      if (!wordplay.empty()) {
        theirs.push_back(RunWordplay(wordplay, test, wordList, wordplayOut.c_str()));
        wordplayLines = CountLines(wordplayOut);
      }
    }
    const double oursTime = Median(ours);
    const double resumableTime = Median(resumable);
    const double peakMib = static_cast<double>(PeakKib([&] {
                             long ignored = 0;
                             RunOurs(dictionaryPath, test.letters, test.maxWords, true, ignored);
                           })) /
                           1024.0;
    if (theirs.empty()) {
      std::printf("%-40s %9ld %9.4f %9.4f %9s %9s %9.2f %9.1f\n", test.name, hits, oursTime,
                  resumableTime, "-", "-", resumableTime / oursTime, peakMib);
      continue;
    }
    const double theirTime = Median(theirs);
    const double ratio = oursTime / theirTime;
    allHalf = allHalf && ratio <= 0.5 && resumableTime / theirTime <= 0.5;
    std::printf("%-40s %9ld %9.4f %9.4f %9.4f %9.2f %9.2f %9.1f\n", test.name, hits, oursTime,
                resumableTime, theirTime, ratio, resumableTime / oursTime, peakMib);
    if (wordplayLines != hits) {
      std::printf("  (wordplay wrote %ld phrases, ours %ld)\n", wordplayLines, hits);
    }
  }

  std::vector<double> fixed, open;
  long fixedHits = 0;
  long openHits = 0;
  for (int run = 0; run < runs; ++run) {
    fixed.push_back(RunOurs(dictionaryPath, kFixedPattern, 0, false, fixedHits));
    open.push_back(RunOurs(dictionaryPath, kOpenPattern, 0, false, openHits));
  }
  const long loadKib = PeakKib([&] {
    Dictionary loaded;
    loaded.Load(dictionaryPath);
  });
  const long fixedKib = PeakKib([&] {
    long ignored = 0;
    RunOurs(dictionaryPath, kFixedPattern, 0, true, ignored);
  });
  std::printf(
      "\n\"%s\" (fixed E): %ld phrases in %.4f s; all open \"%s\": %ld in %.4f s; "
      "ratio %.2f\n",
      kFixedPattern, fixedHits, Median(fixed), kOpenPattern, openHits, Median(open),
      Median(fixed) / Median(open));
  std::printf("Peak memory: %ld KiB searching, %ld KiB for the dictionary alone (%+ld KiB)\n",
              fixedKib, loadKib, fixedKib - loadKib);
  if (!wordplay.empty()) {
    std::printf("\nEvery ratio at most 0.5: %s\n", allHalf ? "yes" : "no");
  }
  std::filesystem::remove_all(scratch);
  return 0;
}
