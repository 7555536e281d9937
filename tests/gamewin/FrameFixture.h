#pragma once

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include <memory>

#include "tests/gamewin/GuiTest.h"
#include "tests/gamewin/TestFrame.h"
#include "tests/support/TestDictionary.h"

// A shown TestFrame working in a directory of its own (its ini file lands
// there).
class FrameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = new TestFrame;
    frame_->CreateChildren();
    PumpUntil([this] { return frame_->IsShownOnScreen(); });
  }

  void TearDown() override {
    if (frame_) {
      frame_->Close(true);
      frame_ = nullptr;
    }
    PumpEvents(10);
  }

  // Sends a menu command as choosing it from the menu bar would.
  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame_.get());
    frame_->ProcessWindowEvent(event);
  }

  TempDir dir_;
  ScopedWorkingDirectory cwd_{dir_.Path()};
  wxWeakRef<TestFrame> frame_;
};
