#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <string>
#include <vector>

class wxWindow;

// Every question the framework puts to the user: message boxes, file
// selectors and the keyword prompt. The programs ask through Prompts() too,
// so tests can install scripted answers.
class UserPrompts {
 public:
  virtual ~UserPrompts() = default;

  // A message box; style as for wxMessageBox (wxYES_NO | wxCANCEL, wxOK,
  // wxCENTRE, an icon). Returns wxYES, wxNO, wxCANCEL or wxOK.
  virtual int Message(const wxString& message, const wxString& caption, long style,
                      wxWindow* parent) = 0;
  // The same box placed so that it covers none of keepVisible (screen
  // rectangles, such as the word a question asks about). Base: Message.
  virtual int MessageClearOf(const wxString& message, const wxString& caption, long style,
                             wxWindow* parent, const std::vector<wxRect>& keepVisible);
  // A file selector with a pattern such as "*.gam"; style wxFD_OPEN or
  // wxFD_SAVE and their flags. Returns the chosen path, "" when cancelled.
  virtual wxString SelectFile(const wxString& message, const wxString& wildcard, long style,
                              wxWindow* parent) = 0;
  // A one-line text prompt. True when confirmed (an empty text included),
  // with the text in text.
  virtual bool AskText(const wxString& message, const wxString& caption, wxString& text,
                       wxWindow* parent) = 0;
};

// Tells the user in a "Save failed" box over parent that the settings could
// not be written, and why (error, as IniFile::Write gives it); nothing
// when error is "". True when they were written.
bool CheckSettingsSaved(const std::string& error, wxWindow* parent);

// The prompts in use: the wx dialogs unless a test installed others.
UserPrompts& Prompts();
// Installs prompts (not owned) and returns the previous ones; nullptr puts
// the wx dialogs back.
UserPrompts* SetPrompts(UserPrompts* prompts);
