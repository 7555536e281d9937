// The framework's demonstration program: a letter grid with the File,
// Tools, Options and Help menus, the colour dialog and the consult dialog.
#include <wx/app.h>

#include "gamewin/DictionarySwap.h"
#include "gamewin/IniFile.h"
#include "gamewin/demo/DemoFrame.h"

class DemoApp : public wxApp {
 public:
  bool OnInit() override {
    LoadTheDictionary(IniFile(kDemoIniFile).ReadText("Misc", "Dictionary", "vlmed.dic"), nullptr);
    auto* frame = new DemoFrame;
    frame->CreateChildren();
    SetTopWindow(frame);
    return true;
  }
};

wxIMPLEMENT_APP(DemoApp);
