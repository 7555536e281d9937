/*
 * Takes pictures of shown windows in two ways: CaptureScreen builds them from wx's own window
 * contexts (each top-level window plus a frame's menu bar and status bar), while CaptureDisplay
 * reads the X server's root window and so also gets windows wx does not draw. FindShownWindow
 * searches the X window tree for a title, so that a window's rectangle can be read or a close
 * request sent to it. ProgramShot turns a helper's arguments into one request. ProgramShotApp
 * needs ReadArguments to run before ShootAfter, whose timer saves the picture, keeps the result
 * for OnRun's exit status and then closes the frame.
 */
#include "tests/gamewin/Screenshot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include <iostream>
#include <memory>
#include <string>

namespace {

// Copies what source shows over shown (a rectangle of the screen) to the
// picture of rect, as far as the two meet.
void CopyArea(wxDC& source, const wxRect& shown, const wxRect& rect, wxDC& picture) {
  // Example: shown (100,100,50,50) and rect (120,80,100,100) meet in (120,100,30,50), which gives
  // from (20,0) in the source and to (0,20) in the picture.
  const wxRect area = shown.Intersect(rect);
  if (area.IsEmpty()) return;
  const wxPoint from = area.GetPosition() - shown.GetPosition();
  const wxPoint to = area.GetPosition() - rect.GetPosition();
  picture.Blit(to.x, to.y, area.width, area.height, &source, from.x, from.y);
}

using DisplayPtr = std::unique_ptr<Display, int (*)(Display*)>;

// The deleter runs XCloseDisplay on every return; a failed XOpenDisplay gives a null pointer,
// which each caller tests.
DisplayPtr OpenDisplay() { return {XOpenDisplay(nullptr), XCloseDisplay}; }

// A window as the X server shows it.
struct ShownWindow {
  Window id = 0;
  wxRect rect;  // on the screen; empty for none
};

// The first shown window under parent named title.
ShownWindow FindShownWindow(Display* display, Window parent, const std::string& title) {
  Window root = 0;
  Window up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return {};
  ShownWindow found;
  // Depth-first: the search stops at the first child that gives a non-empty rectangle, either
  // because it has the title itself or because one of its descendants does.
  for (unsigned int i = 0; i < count && found.rect.IsEmpty(); ++i) {
    XWindowAttributes attributes;
    // An unmapped window is skipped together with everything under it.
    if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
        attributes.map_state != IsViewable) {
      continue;
    }
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
      // A window without a name, or with another name, is not a match, but its children are still
      // searched further down.
      const bool named = title == name;
      XFree(name);
      if (named) {
        int x = 0;
        int y = 0;
        Window child = 0;
        // Converts the window's origin to root coordinates; the size comes from the attributes.
        XTranslateCoordinates(display, children[i], root, 0, 0, &x, &y, &child);
        found = {children[i], wxRect(x, y, attributes.width, attributes.height)};
        // The rectangle is now set, so the loop condition ends the search.
        continue;
      }
    }
    found = FindShownWindow(display, children[i], title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool SavePng(const wxImage& image, const wxString& path) {
  // Registers a PNG handler when none is present, so saving works even if wxInitAllImageHandlers
  // never ran.
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  return image.IsOk() && image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

}  // namespace

wxRect ShotRect(const wxWindow& window, ShotArea area) {
  if (area == ShotArea::Whole) return window.GetScreenRect();
  // The client origin is given in screen coordinates, paired with the client size.
  return {window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize()};
}

wxImage CaptureScreen(const wxRect& rect) {
  // An empty rectangle gives an invalid image, and SavePng then returns false.
  if (rect.IsEmpty()) return {};
  wxBitmap bitmap(rect.GetSize());
  {
    wxMemoryDC picture(bitmap);
    // Parts of rect that no window covers stay black.
    picture.SetBackground(*wxBLACK_BRUSH);
    picture.Clear();
    // Every window is read through a context of its own (wx's screen
    // context goes on showing what it read first); a frame's context
    // covers its client area only, so its bars are read on their own.
    for (wxWindow* window : wxTopLevelWindows) {
      if (!window->IsShownOnScreen()) continue;
      wxWindowDC client(window);
      // Windows are copied in wxTopLevelWindows order, so later ones land over earlier ones where
      // they overlap.
      CopyArea(client, ShotRect(*window, ShotArea::Client), rect, picture);
      const auto* frame = dynamic_cast<wxFrame*>(window);
      if (frame == nullptr) continue;
      for (wxWindow* bar : {static_cast<wxWindow*>(frame->GetMenuBar()),
                            static_cast<wxWindow*>(frame->GetStatusBar())}) {
        if (bar == nullptr || !bar->IsShownOnScreen()) continue;
        wxWindowDC source(bar);
        CopyArea(source, bar->GetScreenRect(), rect, picture);
      }
    }
  }
  return bitmap.ConvertToImage();
}

wxImage CaptureDisplay(const wxRect& rect) {
  const DisplayPtr display = OpenDisplay();
  if (!display || rect.IsEmpty()) return {};
  // Reads straight from the root window, so whatever the server shows there, whoever draws it, is
  // captured.
  XImage* shown = XGetImage(display.get(), DefaultRootWindow(display.get()), rect.x, rect.y,
                            rect.width, rect.height, AllPlanes, ZPixmap);
  if (shown == nullptr) return {};
  wxImage image(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      const unsigned long pixel = XGetPixel(shown, x, y);
      // Red is taken from bits 16 to 23 of each pixel, green from 8 to 15 and blue from 0 to 7.
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
  }
  XDestroyImage(shown);
  return image;
}

bool SaveDisplayShot(const wxRect& rect, const wxString& path) {
  return SavePng(CaptureDisplay(rect), path);
}

int PixelsDiffering(const wxImage& one, const wxImage& other) {
  // An invalid image also gives -1, just as a size mismatch does.
  if (!one.IsOk() || !other.IsOk() || one.GetSize() != other.GetSize()) return -1;
  int differing = 0;
  for (int y = 0; y < one.GetHeight(); ++y) {
    for (int x = 0; x < one.GetWidth(); ++x) {
      // The bool counts 1 for each pixel where any channel differs.
      differing += one.GetRed(x, y) != other.GetRed(x, y) ||
                   one.GetGreen(x, y) != other.GetGreen(x, y) ||
                   one.GetBlue(x, y) != other.GetBlue(x, y);
    }
  }
  return differing;
}

int PixelsShownOtherwise(const wxWindow& window, const wxImage& picture) {
  // Gives -1 as well when the display could not be read, because the captured image is then
  // invalid.
  return PixelsDiffering(CaptureDisplay(ShotRect(window, ShotArea::Client)), picture);
}

wxRect DisplayedWindowRect(const wxString& title) {
  const DisplayPtr display = OpenDisplay();
  if (!display) return {};
  // With no display, or no window with that title, the result is an empty rectangle.
  return FindShownWindow(display.get(), DefaultRootWindow(display.get()), title.ToStdString()).rect;
}

bool CloseDisplayedWindow(const wxString& title) {
  const DisplayPtr display = OpenDisplay();
  if (!display) return false;
  const ShownWindow shown =
      FindShownWindow(display.get(), DefaultRootWindow(display.get()), title.ToStdString());
  if (shown.rect.IsEmpty()) return false;
  // This is the WM_DELETE_WINDOW client message a window manager sends; the program that owns the
  // window decides what to do with it.
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = shown.id;
  close.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] =
      static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  close.xclient.data.l[1] = CurrentTime;
  // The event is flushed before the display connection is closed, so the request reaches the
  // server.
  XSendEvent(display.get(), shown.id, False, NoEventMask, &close);
  XFlush(display.get());
  return true;
}

bool SaveWindowShot(const wxWindow& window, const wxString& path, ShotArea area) {
  return SavePng(CaptureScreen(ShotRect(window, area)), path);
}

bool SaveScreenShot(const wxRect& rect, const wxString& path) {
  return SavePng(CaptureScreen(rect), path);
}

ProgramShot ProgramShot::FromArguments(int argc, const wxArrayString& argv) {
  ProgramShot shot;
  // ("prog", "shot.png") sets only path; ("prog", "--screen", "shot.png") also sets wholeScreen;
  // anything else leaves path empty.
  if (argc == 2 && !argv[1].StartsWith("-")) {
    shot.path = argv[1];
  } else if (argc == 3 && argv[1] == "--screen") {
    shot.path = argv[2];
    shot.wholeScreen = true;
  }
  return shot;
}

void ProgramShot::SizeFrame(wxWindow& frame) const {
  if (wholeScreen) frame.SetSize(wxDisplay(&frame).GetClientArea());
}

bool ProgramShot::Save(const wxWindow& frame) const {
  if (!wholeScreen) return SaveWindowShot(frame, path, ShotArea::Whole);
  // A whole-screen shot covers the full display geometry, not just the work area that SizeFrame
  // uses.
  return SaveScreenShot(wxDisplay(&frame).GetGeometry(), path);
}

int ProgramShotApp::OnRun() {
  // The exit status comes from ok_ alone, which only the shot timer sets.
  wxApp::OnRun();
  return ok_ ? 0 : 1;
}

bool ProgramShotApp::ReadArguments(const wxString& helper) {
  request_ = ProgramShot::FromArguments(argc, argv.GetArguments());
  if (!request_.path.empty()) return true;
  std::cerr << "usage: " << helper << " [--screen] shot.png\n";
  return false;
}

void ProgramShotApp::ShootAfter(wxWindow& frame, int milliseconds) {
  // The handler holds frame by reference, so the frame must still exist when the timer fires.
  shot_.Bind(wxEVT_TIMER, [this, &frame](wxTimerEvent&) {
    ok_ = request_.Save(frame);
    if (!ok_) std::cerr << "cannot save " << request_.path << "\n";
    frame.Close(true);
  });
  // Fires once, which gives one shot and one Close.
  shot_.StartOnce(milliseconds);
}
