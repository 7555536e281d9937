#include "boardgame/app/VLApp.h"

#include <memory>

#include "boardgame/app/VLFrame.h"
#include "boardgame/app/VLSettings.h"
#include "dictionary/Dictionary.h"
#include "gamewin/BackgroundSearch.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/UserPrompts.h"

bool VLApp::OnInit() {
  SetTopWindow(StartUp());
  return true;
}

VLFrame* VLApp::StartUp() {
  if (const std::string error = LoadDictionary(); !error.empty()) {
    Prompts().Message(wxString::FromUTF8(error), "Dictionary Load Error", wxOK | wxCENTRE, nullptr);
  }
  auto* frame = new VLFrame;
  frame->CreateChildren();
  RegisterCycleCallback(&VLApp::TimerCallback, frame);
  return frame;
}

std::string VLApp::LoadDictionary() {
  auto dictionary = std::make_unique<Dictionary>();
  const std::string error = dictionary->Load(VLSettings().ReadMisc().dictionary);
  if (error.empty()) ReplaceDictionary(std::move(dictionary));
  return error;
}

void VLApp::TimerCallback(void* data) { static_cast<VLFrame*>(data)->ComputerTurn(); }
