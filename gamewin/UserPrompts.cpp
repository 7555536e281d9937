#include "gamewin/UserPrompts.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

namespace {

class WxPrompts final : public UserPrompts {
 public:
  int Message(const wxString& message, const wxString& caption, long style,
              wxWindow* parent) override {
    return wxMessageBox(message, caption, style, parent);
  }

  wxString SelectFile(const wxString& message, const wxString& wildcard, long style,
                      wxWindow* parent) override {
    return wxFileSelector(message, "", "", "", wildcard, style, parent);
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

UserPrompts& Prompts() { return *CurrentPrompts; }

UserPrompts* SetPrompts(UserPrompts* prompts) {
  UserPrompts* previous = CurrentPrompts;
  CurrentPrompts = prompts != nullptr ? prompts : &TheWxPrompts;
  return previous;
}
