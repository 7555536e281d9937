#pragma once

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
