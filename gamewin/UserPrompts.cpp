#include "gamewin/UserPrompts.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
// After msgdlg.h, which it builds on.
#include <wx/generic/msgdlgg.h>

#include <utility>

#include "gamecore/MessageText.h"
#include "gamewin/WindowPlacement.h"

namespace {

// Long paths shortened and long lines wrapped, so that the box fits the
// screen and lays out in no time whatever the text.
wxString Fitted(const wxString& message) {
  return wxString::FromUTF8(FitMessageText(message.utf8_string()));
}

// A message box that goes where it hides none of the given rectangles
// instead of the middle of its parent (the native box cannot be placed).
class ClearOfMessageDialog final : public wxGenericMessageDialog {
 public:
  ClearOfMessageDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                       long style, std::vector<wxRect> keepVisible)
      : wxGenericMessageDialog(parent, message, caption, style),
        keepVisible_(std::move(keepVisible)) {}

 protected:
  // Beside the parent where there is room, else off the rectangles only.
  void DoCentre(int) override {
    const wxRect area = ScreenAreaOf(GetParent());
    std::vector<wxRect> clearOfParent = keepVisible_;
    if (GetParent() != nullptr) clearOfParent.push_back(GetParent()->GetScreenRect());
    wxPoint corner = PlaceClearOf(GetSize(), clearOfParent, area);
    if (CoversAny(wxRect(corner, GetSize()), clearOfParent)) {
      corner = PlaceClearOf(GetSize(), keepVisible_, area);
    }
    Move(corner);
  }

 private:
  std::vector<wxRect> keepVisible_;
};

// A file chooser of a size and place that fit the screen its parent is on.
class ScreenFittedFileDialog final : public wxFileDialog {
 public:
  ScreenFittedFileDialog(wxWindow* parent, const wxString& message, const wxString& wildcard,
                         long style)
      : wxFileDialog(parent, message, "", "", wildcard, style),
        rect_(FileChooserRect(parent != nullptr ? parent->GetScreenRect() : ScreenAreaOf(nullptr),
                              ScreenAreaOf(parent))) {
    // wx takes the chooser for 20 x 20 at (0, 0) and moves it only to
    // another place; GTK would centre it on the screen. GTK sizes it
    // itself when it maps it, but keeps the place.
    m_x = m_y = wxDefaultCoord;
    SetPosition(rect_.GetPosition());
    Bind(wxEVT_SHOW, &ScreenFittedFileDialog::OnShowEvent, this);
  }

 protected:
  // wxGTK's file dialog drops every size; its window takes them all the same.
  void DoSetSize(int x, int y, int width, int height, int flags) override {
    wxTopLevelWindow::DoSetSize(x, y, width, height, flags);
  }

 private:
  void OnShowEvent(wxShowEvent& event) {
    if (event.IsShown()) SetSize(rect_);
    event.Skip();
  }

  wxRect rect_;
};

// wxMessageBox's answers from a dialog's button ids.
int BoxAnswer(int buttonId) {
  switch (buttonId) {
    case wxID_YES:
      return wxYES;
    case wxID_NO:
      return wxNO;
    case wxID_OK:
      return wxOK;
    default:
      return wxCANCEL;
  }
}

class WxPrompts final : public UserPrompts {
 public:
  int Message(const wxString& message, const wxString& caption, long style,
              wxWindow* parent) override {
    return wxMessageBox(Fitted(message), caption, style, parent);
  }

  int MessageClearOf(const wxString& message, const wxString& caption, long style, wxWindow* parent,
                     const std::vector<wxRect>& keepVisible) override {
    ClearOfMessageDialog dialog(parent, Fitted(message), caption, style, keepVisible);
    return BoxAnswer(dialog.ShowModal());
  }

  wxString SelectFile(const wxString& message, const wxString& wildcard, long style,
                      wxWindow* parent) override {
    ScreenFittedFileDialog dialog(parent, message, wildcard, style);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
  }

  bool AskText(const wxString& message, const wxString& caption, wxString& text,
               wxWindow* parent) override {
    wxTextEntryDialog dialog(parent, message, caption, text, wxTextEntryDialogStyle);
    if (dialog.ShowModal() != wxID_OK) return false;
    text = dialog.GetValue();
    return true;
  }
};

WxPrompts TheWxPrompts;
UserPrompts* CurrentPrompts = &TheWxPrompts;

}  // namespace

int UserPrompts::MessageClearOf(const wxString& message, const wxString& caption, long style,
                                wxWindow* parent, const std::vector<wxRect>&) {
  return Message(message, caption, style, parent);
}

UserPrompts& Prompts() { return *CurrentPrompts; }

UserPrompts* SetPrompts(UserPrompts* prompts) {
  UserPrompts* previous = CurrentPrompts;
  CurrentPrompts = prompts != nullptr ? prompts : &TheWxPrompts;
  return previous;
}

bool CheckSettingsSaved(const std::string& error, wxWindow* parent) {
  if (error.empty()) return true;
  Prompts().Message("The settings could not be saved.\n\n" + wxString::FromUTF8(error),
                    "Save failed", wxOK | wxCENTRE | wxICON_ERROR, parent);
  return false;
}
