/*
 * Keeps a fixed table of eight callback entries, where an entry with a null function is free. The
 * running_ stack records the callbacks now being called, so that Run and RunAll can refuse to
 * re-enter.
 */
#include "gamecore/CycleCallbackTable.h"

#include <algorithm>

int CycleCallbackTable::Register(CycleFunction function, void* data) {
  for (Entry& entry : entries_) {
    if (entry.function == nullptr) {
      entry = {function, data};
      return 0;
    }
  }
  return -1;
}

int CycleCallbackTable::Unregister(CycleFunction function) {
  for (Entry& entry : entries_) {
    if (entry.function == function) {
      entry = {};
      return 0;
    }
  }
  return -1;
}

int CycleCallbackTable::Run(CycleFunction function) {
  // A null function is refused because null is what marks a free entry.
  if (function == nullptr || IsRunning(function)) return -1;
  for (const Entry& entry : entries_) {
    if (entry.function == function) {
      Call(entry);
      return 0;
    }
  }
  return -1;
}

void CycleCallbackTable::RunAll() {
  // Any callback still on the stack skips the whole tick, not only a second call of that same
  // callback.
  if (IsRunning()) return;
  for (const Entry& entry : entries_) {
    if (entry.function != nullptr) Call(entry);
  }
}

int CycleCallbackTable::CountRegistered() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) {
    return entry.function != nullptr;
  }));
}

void CycleCallbackTable::Clear() { entries_.fill({}); }

void CycleCallbackTable::Call(Entry entry) {
  // A copy: the callback may free its own slot.
  struct Guard {
    std::vector<CycleFunction>& running;
    ~Guard() { running.pop_back(); }
  };
  running_.push_back(entry.function);
  // The guard pops the stack even when the callback throws, so the table is not left marked as
  // running.
  const Guard guard{running_};
  entry.function(entry.data);
}

bool CycleCallbackTable::IsRunning(CycleFunction function) const {
  return std::find(running_.begin(), running_.end(), function) != running_.end();
}
