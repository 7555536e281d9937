/*
 * Wires up the crossword program: start-up loads the ini's dictionary and opens the main frame,
 * and idle events drive the registered cycle callbacks.
 */
#include "crossword/app/KestrixApp.h"

#include "crossword/app/KestrixDefaults.h"
#include "crossword/app/KestrixFrame.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/DictionarySwap.h"
#include "gamewin/IniFile.h"

namespace {

// The ini is read again on each call, so LoadDictionary picks up a dictionary name changed since
// start-up.
std::string IniDictionary() { return KestrixDefaults::Read(IniFile(kKestrixIniFile)).dictionary; }

}  // namespace

KestrixApp::KestrixApp() { Bind(wxEVT_IDLE, &KestrixApp::OnIdle, this); }

bool KestrixApp::OnInit() {
  SetTopWindow(StartUp());
  return true;
}

KestrixFrame* KestrixApp::StartUp() {
  LoadTheDictionary(IniDictionary(), nullptr);
  return OpenMainFrame();
}

std::string KestrixApp::LoadDictionary() { return SwapInDictionary(IniDictionary()); }

KestrixFrame* KestrixApp::OpenMainFrame() {
  auto* frame = new KestrixFrame;
  frame->CreateChildren();
  return frame;
}

bool KestrixApp::RunIdleWork() {
  if (CycleCallbacks.CountRegistered() == 0) return false;
  RunCycleCallbacks();
  // Callbacks may unregister while they run, so the count is taken again after the run.
  return CycleCallbacks.CountRegistered() > 0;
}

void KestrixApp::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (RunIdleWork()) event.RequestMore();
}
