/*
 * Owns the program's single repeating timer and its callback table. Registering creates the timer,
 * or restarts a stopped one. Each tick calls RunAll on the table. Stopping halts the timer and
 * empties the table.
 */
#include "gamewin/CycleTimer.h"

CycleCallbackTable CycleCallbacks;
std::unique_ptr<CycleTimer> TheCycleTimer;

CycleTimer::CycleTimer(int milliseconds) { Start(milliseconds, wxTIMER_CONTINUOUS); }

void CycleTimer::Notify() { RunCycleCallbacks(); }

int RegisterCycleCallback(CycleFunction function, void* data) {
  // A timer that StopCycleTimer left stopped is started again here, so registering after a stop
  // resumes the ticks.
  if (!TheCycleTimer) {
    TheCycleTimer = std::make_unique<CycleTimer>(kCyclePeriodMs);
  } else if (!TheCycleTimer->IsRunning()) {
    TheCycleTimer->Start(kCyclePeriodMs, wxTIMER_CONTINUOUS);
  }
  return CycleCallbacks.Register(function, data);
}

int UnregisterCycleCallback(CycleFunction function) { return CycleCallbacks.Unregister(function); }

int RunCycleCallback(CycleFunction function) { return CycleCallbacks.Run(function); }

void RunCycleCallbacks() { CycleCallbacks.RunAll(); }

void StopCycleTimer() {
  // Only stopped, not deleted: this may run inside the timer's own tick.
  if (TheCycleTimer) TheCycleTimer->Stop();
  CycleCallbacks.Clear();
}
