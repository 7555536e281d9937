#pragma once

#include <wx/gdicmn.h>

#include <vector>

class wxWindow;

// Where a new top-level window goes so that it hides nothing the user still
// needs to see, e.g. a result window beside the main frame, or a question
// off the word it asks about. Rectangles are in screen coordinates.

// The usable part of the screen that shows window (the primary one without
// a window), without task bars.
wxRect ScreenAreaOf(const wxWindow* window);

bool CoversAny(const wxRect& window, const std::vector<wxRect>& rects);

// The corner moved so that a window of size stays within area; a window
// larger than area keeps area's left or top edge.
wxPoint KeptWithin(wxPoint corner, const wxSize& size, const wxRect& area);

// The top-left corner for a window of size within area that covers none of
// keepVisible: right of the first, else left, below, above, then the same
// around each of the others and around all of them; when every place covers
// some of them, the one that covers least. The window is kept within area
// as far as its size allows.
//   PlaceClearOf(browserSize, {frame->GetScreenRect()}, ScreenAreaOf(frame))
wxPoint PlaceClearOf(const wxSize& size, const std::vector<wxRect>& keepVisible,
                     const wxRect& area);

// The screen rectangle of a file chooser opened over parent: at most 900 x
// 680 and small enough that it and a title bar fit area, centred over
// parent and kept within area (GTK's own size can pass a 1024 x 768 screen).
wxRect FileChooserRect(const wxRect& parent, const wxRect& area);
