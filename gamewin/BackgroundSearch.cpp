/*
 * Holds at most one pending ConsultSearch at namespace scope. StartBackgroundSearch begins it and
 * registers ConsultTick, which calls Step on each cycle until Step returns true. EndPendingSearch
 * then unregisters the tick, ends the busy cursor, finishes the search and, when asked, opens its
 * results.
 */
#include "gamewin/BackgroundSearch.h"

#include <wx/utils.h>

#include <utility>

#include "dictionary/Dictionary.h"
#include "gamecore/ConsultSearch.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/FileBrowser.h"

namespace {

std::unique_ptr<ConsultSearch> PendingSearch;

void EndPendingSearch(bool show) {
  if (!PendingSearch) return;
  // Moving the search out first leaves PendingSearch null during Finish and OpenFileBrowser, so a
  // tick or a new start during them sees nothing pending.
  const std::unique_ptr<ConsultSearch> search = std::move(PendingSearch);
  UnregisterCycleCallback(ConsultTick);
  wxEndBusyCursor();
  search->Finish();
  if (show) OpenFileBrowser("Search Results", search->GetPath());
}

}  // namespace

void StartBackgroundSearch(std::unique_ptr<ConsultSearch> search) {
  FinishPendingSearch();
  search->Begin();
  wxBeginBusyCursor();
  PendingSearch = std::move(search);
  if (RegisterCycleCallback(ConsultTick, nullptr) != 0) {
    // No free entry: run it to the end now rather than never.
    while (!PendingSearch->Step()) {
    }
    EndPendingSearch(true);
  }
}

bool BackgroundSearchPending() { return PendingSearch != nullptr; }

void ConsultTick(void*) {
  // A tick with nothing pending unregisters itself rather than firing on every cycle.
  if (!PendingSearch) {
    UnregisterCycleCallback(ConsultTick);
    return;
  }
  if (PendingSearch->Step()) EndPendingSearch(true);
}

void FinishPendingSearch() {
  if (!PendingSearch) return;
  StopRequested = true;
  EndPendingSearch(true);
}

void AbandonPendingSearch() {
  if (!PendingSearch) return;
  StopRequested = true;
  EndPendingSearch(false);
}
