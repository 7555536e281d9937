#pragma once

#include <ctime>

// CPU time of the calling thread in milliseconds, for the per-call figures
// a benchmark times by hand; unlike the wall clock it leaves out the time
// other programs on a shared machine take.
inline double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
