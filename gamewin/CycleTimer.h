#pragma once

#include <wx/timer.h>

#include <memory>

#include "gamecore/CycleCallbackTable.h"

// The one 100 ms timer that runs the periodic callbacks (computer moves, a
// background consult search). Ticks also arrive inside modal dialogs and
// message boxes, though under wxGTK not inside one that a tick opened.
class CycleTimer : public wxTimer {
 public:
  // Starts at once, repeating every milliseconds.
  explicit CycleTimer(int milliseconds);
  void Notify() override;
};

inline constexpr int kCyclePeriodMs = 100;

// The program's callback table and its timer; the timer is made by the
// first registration and runs until StopCycleTimer.
extern CycleCallbackTable CycleCallbacks;
extern std::unique_ptr<CycleTimer> TheCycleTimer;

// As CycleCallbackTable::Register, starting TheCycleTimer when it is not
// running. 0, or -1 when all 8 entries are in use.
int RegisterCycleCallback(CycleFunction function, void* data);
int UnregisterCycleCallback(CycleFunction function);
int RunCycleCallback(CycleFunction function);
// One tick; also the crossword program's idle work.
void RunCycleCallbacks();
// Stops the timer and empties the table: the main frame calls it when it
// closes, so no callback outlives the windows it works on.
void StopCycleTimer();
