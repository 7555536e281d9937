#pragma once

#include <memory>

class ConsultSearch;

// The one background consult search of the program, advanced a slice at a
// time by ConsultTick on the cycle timer. When it ends (all done, or
// StopRequested) its results open in a "Search Results" browser and the
// result file is removed.

// Begins the search and registers ConsultTick; the busy cursor stays on
// until the search ends. A pending search is finished first.
void StartBackgroundSearch(std::unique_ptr<ConsultSearch> search);
bool BackgroundSearchPending();
// The cycle callback: one slice of the pending search, or its end.
void ConsultTick(void* data);
// Stops a pending search at once and shows what it found, with
// "INTERRUPTED!" (a new consult dialog does this first).
void FinishPendingSearch();
// Drops a pending search without showing it; the main frame calls it when
// it closes.
void AbandonPendingSearch();
