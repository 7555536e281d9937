// The framework's demonstration program: a letter grid with the File,
// Tools, Options and Help menus, the colour dialog and the consult dialog.
#include <wx/app.h>
#include <wx/msgdlg.h>

#include "dictionary/Dictionary.h"
#include "gamewin/IniFile.h"
#include "gamewin/UserPrompts.h"
#include "gamewin/demo/DemoFrame.h"

class DemoApp : public wxApp {
 public:
  bool OnInit() override {
    const IniFile ini(kDemoIniFile);
    const std::string error = TheDictionary->Load(ini.ReadText("Misc", "Dictionary", "vlmed.dic"));
    if (!error.empty()) {
      Prompts().Message(wxString::FromUTF8(error), "Dictionary Load Error", wxOK | wxCENTRE,
                        nullptr);
    }
    auto* frame = new DemoFrame;
    frame->CreateChildren();
    SetTopWindow(frame);
    return true;
  }
};

wxIMPLEMENT_APP(DemoApp);
