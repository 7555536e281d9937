#pragma once

#include <wx/frame.h>

#include <string>

class wxTextCtrl;

// A window of its own that shows a text file read-only (consult results,
// the crossword's word lists) in a fixed-width font, beside the main frame
// and as large as its longest line and all its lines (up to the screen's
// size). It reads the whole file when it is made, so
// the caller may remove the file at once. Closing it destroys it; nobody
// keeps a pointer to it. Browsers still open when the main frame goes are
// closed with it, so they never keep the program running.
class FileBrowser : public wxFrame {
 public:
  // Not shown yet; IsLoaded tells whether the file could be read.
  FileBrowser(const wxString& title, const std::string& path);

  bool IsLoaded() const { return loaded_; }
  wxString GetText() const;

  bool ShouldPreventAppExit() const override { return false; }

 private:
  void FitToText(const wxString& text);

  wxTextCtrl* text_;
  bool loaded_ = false;
};

// Opens and shows a browser on the file; nullptr (and no window) when the
// file cannot be read.
FileBrowser* OpenFileBrowser(const wxString& title, const std::string& path);
