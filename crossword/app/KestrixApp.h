#pragma once

#include <wx/app.h>

#include <string>

class KestrixFrame;

// The crossword program: loads the dictionary named by [Misc] Dictionary
// of "winkx.ini", opens the main frame without a grid, and runs the cycle
// callbacks (a background consult search) whenever the event loop is idle
// as well as on the timer.
class KestrixApp : public wxApp {
 public:
  KestrixApp();

  bool OnInit() override;

  // Loads the ini's dictionary into a new object that becomes TheDictionary
  // when it loaded; "" or the error text (TheDictionary then stays as it
  // was).
  static std::string LoadDictionary();
  // Start-up: the dictionary (a failure shown in a "Dictionary Load Error"
  // box; the program goes on with the words it has), then the frame.
  static KestrixFrame* StartUp();
  // The main frame, built and shown, without a grid.
  static KestrixFrame* OpenMainFrame();
  // The idle work: one run of the registered cycle callbacks. True while a
  // callback is still registered, so the loop asks for more idle time only
  // then and does not spin.
  static bool RunIdleWork();

 private:
  void OnIdle(wxIdleEvent& event);
};
