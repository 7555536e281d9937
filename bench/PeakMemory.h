#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

// Peak resident memory of one benchmark case (Linux). Made when the case
// starts, it resets the process's high-water mark (clear_refs), so that
// peak_MB is the highest resident set during the case, the dictionaries
// already loaded included, and growth_MB how far it rose above the resident
// set at the start. Where the mark cannot be reset, peak_MB is the
// process's peak so far (ru_maxrss). For figures that do not depend on the
// cases run before, run a case alone (--benchmark_filter).
class PeakMemory {
 public:
  PeakMemory() : reset_(ResetHighWater()), startKb_(StatusKb("VmRSS:")) {}

  void Report(benchmark::State& state) const {
    double peakKb = reset_ ? StatusKb("VmHWM:") : MaxRssKb();
    if (peakKb < startKb_) peakKb = startKb_;
    state.counters["peak_MB"] = peakKb / 1024;
    state.counters["growth_MB"] = (peakKb - startKb_) / 1024;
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
};
