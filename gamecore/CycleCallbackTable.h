#pragma once

#include <array>
#include <vector>

// A periodic callback and the data word it was registered with.
using CycleFunction = void (*)(void* data);

// The eight periodic callbacks that the cycle timer runs on every tick, in
// table order. A callback is never re-entered: a tick that comes while one
// runs (inside a message box it opened, say) is skipped.
class CycleCallbackTable {
 public:
  static constexpr int kSize = 8;

  // Stores the pair in the first free entry: 0, or -1 when all are in use.
  // The same function may be registered more than once.
  int Register(CycleFunction function, void* data);
  // Frees the first entry holding function: 0, or -1 when none does.
  int Unregister(CycleFunction function);
  // Calls the first entry holding function once, now: 0, or -1 when none
  // holds it or that function is already running.
  int Run(CycleFunction function);
  // One tick: every filled entry from 0 to 7. An entry is read when the walk
  // reaches it, so a callback may unregister itself or another.
  void RunAll();

  bool IsRunning() const { return !running_.empty(); }
  int CountRegistered() const;
  void Clear();

 private:
  struct Entry {
    CycleFunction function = nullptr;
    void* data = nullptr;
  };

  void Call(Entry entry);
  bool IsRunning(CycleFunction function) const;

  std::array<Entry, kSize> entries_{};
  std::vector<CycleFunction> running_;  // the callbacks on the call stack
};
