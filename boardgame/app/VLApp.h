#pragma once

#include <wx/app.h>

class VLFrame;

// The application object of winvl32: loads the dictionary that [Misc]
// "Dictionary" of "winvl.ini" names ("vlmed.dic" by default), opens the main
// frame without a game and lets the cycle timer run the computer's turns.
class VLApp : public wxApp {
 public:
  bool OnInit() override;

  // Everything OnInit does; a failed dictionary is reported in a
  // "Dictionary Load Error" box and the program goes on without words.
  static VLFrame* StartUp();
  // The cycle callback; data is the frame.
  static void TimerCallback(void* data);
};
