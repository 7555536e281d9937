#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "bench/HeapCount.h"

// Peak resident memory of one benchmark case (Linux). Made when the case
// starts, it resets the process's high-water mark (clear_refs), so that
// peak_MB is the highest resident set during the case, the dictionaries
// already loaded included, and growth_MB how far it rose above the resident
// set at the start. Where the mark cannot be reset, peak_MB is the
// process's peak so far (ru_maxrss). For figures that do not depend on the
// cases run before, run a case alone (--benchmark_filter).
// The resident set also holds the program's code and libraries, which
// differ between builds of the same source; data_MB is the part that is
// not (heap, static data and stacks, resident at the end), and heap_KB the
// most heap the case held above what it held at its start.
class PeakMemory {
 public:
  PeakMemory()
      : reset_(ResetHighWater()), startKb_(StatusKb("VmRSS:")), startHeap_(HeapLiveBytes()) {
    ResetHeapPeak();
  }

  void Report(benchmark::State& state) const {
    // Read before the counters below take heap of their own.
    const double heapKb = static_cast<double>(HeapPeakBytes() - startHeap_) / 1024;
    double peakKb = reset_ ? StatusKb("VmHWM:") : MaxRssKb();
    if (peakKb < startKb_) peakKb = startKb_;
    const double dataKb = StatusKb("RssAnon:");
    state.counters["peak_MB"] = peakKb / 1024;
    state.counters["growth_MB"] = (peakKb - startKb_) / 1024;
    state.counters["data_MB"] = dataKb / 1024;
    state.counters["heap_KB"] = heapKb;
  }

 private:
  static bool ResetHighWater() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return out.good();
  }
  // A "kB" field of /proc/self/status, 0 when missing.
  static double StatusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size()));
    }
    return 0;
  }
  static double MaxRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
  }

  bool reset_;
  double startKb_;
  std::size_t startHeap_;
};
