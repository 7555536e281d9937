#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/timer.h>

class wxWindow;

// Pictures of what a program's windows show on the screen, for looking at
// them from a test or a script. The windows must be shown and painted.
//   SaveWindowShot(*frame, "frame.png", ShotArea::Client);

enum class ShotArea {
  Client,  // inside the menu bar and status line
  Whole,   // the window with its menu bar and status line
};

// The screen rectangle of the window as the shots take it.
wxRect ShotRect(const wxWindow& window, ShotArea area);
// What the shown top-level windows show within the rectangle of the
// screen, later windows over earlier ones; black where there is none.
wxImage CaptureScreen(const wxRect& rect);

// What the X server shows within the rectangle of the screen, windows that
// wx does not draw itself (the GTK file chooser, tooltips) included.
wxImage CaptureDisplay(const wxRect& rect);
bool SaveDisplayShot(const wxRect& rect, const wxString& path);
// How many pixels of two pictures differ; -1 when they are not of one
// size.
int PixelsDiffering(const wxImage& one, const wxImage& other);
// How many pixels of the window's client area the X server shows otherwise
// than the picture holds, e.g. a canvas's back buffer.
int PixelsShownOtherwise(const wxWindow& window, const wxImage& picture);
// The screen rectangle of the shown top-level window with that title as
// the X server has it (wx does not follow the GTK file chooser's); an
// empty one when there is none.
wxRect DisplayedWindowRect(const wxString& title);
// Asks the shown top-level window with that title to close, as a window
// manager's close button does (for boxes wx cannot end itself, such as
// GTK's message box). False when there is none.
bool CloseDisplayedWindow(const wxString& title);

bool SaveWindowShot(const wxWindow& window, const wxString& path, ShotArea area);
// A rectangle of the screen, e.g. a frame and a dialog beside it.
bool SaveScreenShot(const wxRect& rect, const wxString& path);

// The picture a program's screenshot helper takes, from its arguments:
//   winvl_screenshot shot.png            the frame at the size it opens with
//   winvl_screenshot --screen shot.png   the whole screen, the frame
//                                        filling it as maximising does
struct ProgramShot {
  wxString path;  // "" when the arguments are not understood
  bool wholeScreen = false;

  static ProgramShot FromArguments(int argc, const wxArrayString& argv);
  // Gives the frame the screen's work area when the whole screen is asked
  // for (there may be no window manager to maximise it); the frame lays
  // itself out again once the size reaches it.
  void SizeFrame(wxWindow& frame) const;
  bool Save(const wxWindow& frame) const;
};

// The application of a program's screenshot helper. Its OnInit reads the
// arguments, sets the program up and asks for the picture; the helper ends
// with status 0 only when the picture was saved.
class ProgramShotApp : public wxApp {
 public:
  int OnRun() override;

 protected:
  // False, with the usage on stderr, when the arguments are not understood.
  bool ReadArguments(const wxString& helper);
  const ProgramShot& Request() const { return request_; }
  // Takes the picture after milliseconds (the windows painted), then closes
  // the frame.
  void ShootAfter(wxWindow& frame, int milliseconds);

 private:
  ProgramShot request_;
  wxTimer shot_;
  bool ok_ = false;
};
