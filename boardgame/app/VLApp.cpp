/*
 * Starts the program: loads the dictionary named in the settings, creates the main frame and its
 * children, and ties the cycle timer to the frame's computer turn.
 */
#include "boardgame/app/VLApp.h"

#include "boardgame/app/VLFrame.h"
#include "boardgame/app/VLSettings.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/DictionarySwap.h"

bool VLApp::OnInit() {
  SetTopWindow(StartUp());
  return true;
}

VLFrame* VLApp::StartUp() {
  LoadTheDictionary(VLSettings().ReadMisc().dictionary, nullptr);
  auto* frame = new VLFrame;
  frame->CreateChildren();
  RegisterCycleCallback(&VLApp::TimerCallback, frame);
  return frame;
}

// The frame is registered as void* data, and this cast turns it back into the frame.
void VLApp::TimerCallback(void* data) { static_cast<VLFrame*>(data)->ComputerTurn(); }
