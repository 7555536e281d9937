#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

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
  // Usage text for a helper of that name.
  static wxString Usage(const wxString& helper);
  // Gives the frame the screen's work area when the whole screen is asked
  // for (there may be no window manager to maximise it); the frame lays
  // itself out again once the size reaches it.
  void SizeFrame(wxWindow& frame) const;
  bool Save(const wxWindow& frame) const;
};
