#include "crossword/app/KestrixApp.h"

#include <memory>
#include <utility>

#include "crossword/app/KestrixDefaults.h"
#include "crossword/app/KestrixFrame.h"
#include "dictionary/Dictionary.h"
#include "gamewin/BackgroundSearch.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/IniFile.h"
#include "gamewin/UserPrompts.h"

KestrixApp::KestrixApp() { Bind(wxEVT_IDLE, &KestrixApp::OnIdle, this); }

bool KestrixApp::OnInit() {
  SetTopWindow(StartUp());
  return true;
}

KestrixFrame* KestrixApp::StartUp() {
  if (const std::string error = LoadDictionary(); !error.empty()) {
    Prompts().Message(wxString::FromUTF8(error), "Dictionary Load Error", wxOK | wxCENTRE, nullptr);
  }
  return OpenMainFrame();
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

bool KestrixApp::RunIdleWork() {
  if (CycleCallbacks.CountRegistered() == 0) return false;
  RunCycleCallbacks();
  return CycleCallbacks.CountRegistered() > 0;
}

void KestrixApp::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (RunIdleWork()) event.RequestMore();
}
