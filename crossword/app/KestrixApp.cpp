#include "crossword/app/KestrixApp.h"

#include <memory>

#include "crossword/app/KestrixDefaults.h"
#include "crossword/app/KestrixFrame.h"
#include "dictionary/Dictionary.h"
#include "gamewin/BackgroundSearch.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/IniFile.h"
#include "gamewin/UserPrompts.h"

bool KestrixApp::OnInit() {
  if (const std::string error = LoadDictionary(); !error.empty()) {
    Prompts().Message(wxString::FromUTF8(error), "Dictionary Load Error", wxOK | wxCENTRE, nullptr);
  }
  SetTopWindow(OpenMainFrame());
  Bind(wxEVT_IDLE, &KestrixApp::OnIdle, this);
  return true;
}

std::string KestrixApp::LoadDictionary() {
  auto fresh = std::make_unique<Dictionary>();
  std::string error = fresh->Load(KestrixDefaults::Read(IniFile(kKestrixIniFile)).dictionary);
  if (error.empty()) ReplaceDictionary(std::move(fresh));
  return error;
}

KestrixFrame* KestrixApp::OpenMainFrame() {
  auto* frame = new KestrixFrame;
  frame->CreateChildren();
  return frame;
}

void KestrixApp::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (CycleCallbacks.CountRegistered() == 0) return;
  RunCycleCallbacks();
  // More idle time only while a callback still waits for it.
  if (CycleCallbacks.CountRegistered() > 0) event.RequestMore();
}
