// Takes pictures of the demonstration frame with a grid, first with the
// consult dialog beside it, then (when a second file is named) with the
// colour dialog:  gamewin_screenshot consult.png [colours.png]
// It needs an X server: tests/gamewin/RunUnderXvfb.sh runs it on a virtual one.
#include <wx/app.h>
#include <wx/timer.h>

#include <functional>
#include <iostream>

#include "gamewin/ConfigureColoursDlg.h"
#include "gamewin/ConsultDlg.h"
#include "gamewin/GameCanvas.h"
#include "gamewin/demo/DemoFrame.h"
#include "gamewin/demo/DemoGame.h"
#include "gamewin/demo/DemoPanel.h"
#include "tests/gamewin/Screenshot.h"

namespace {

void TypeSample(DemoFrame& frame) {
  frame.NewGame();
  frame.OnPanelButton(DemoPanel::kSample);
  frame.CurrentGame()->MoveCursor(2, 3);
  frame.GetCanvas()->Repaint();
  frame.UpdatePanel();
}

// Shows the dialog beside the frame and saves both once they are painted.
bool ShootWithDialog(DemoFrame& frame, wxDialog& dialog, const wxString& path) {
  dialog.Move(frame.GetScreenRect().GetRight() + 8, 0);
  bool saved = false;
  wxTimer shot;
  shot.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    saved = SaveScreenShot(frame.GetScreenRect().Union(dialog.GetScreenRect()), path);
    dialog.EndModal(0);
  });
  shot.StartOnce(700);
  dialog.ShowModal();
  if (!saved) std::cerr << "cannot save " << path << "\n";
  return saved;
}

}  // namespace

class ScreenshotApp : public wxApp {
 public:
  bool OnInit() override {
    if (argc < 2) {
      std::cerr << "usage: gamewin_screenshot consult.png [colours.png]\n";
      return false;
    }
    auto* frame = new DemoFrame;
    frame->CreateChildren();
    SetTopWindow(frame);
    TypeSample(*frame);
    const wxString consultPath = argv[1];
    const wxString coloursPath = argc > 2 ? argv[2] : wxString();
    CallAfter([this, frame, consultPath, coloursPath] {
      {
        ConsultDlg consult{IniFile(kDemoIniFile)};
        ok_ = ShootWithDialog(*frame, consult, consultPath);
      }
      if (!coloursPath.empty()) {
        ConfigureColoursDlg colours(*frame->GetCanvas(), IniFile(kDemoIniFile));
        ok_ = ShootWithDialog(*frame, colours, coloursPath) && ok_;
      }
      frame->Close(true);
    });
    return true;
  }

  int OnRun() override {
    wxApp::OnRun();
    return ok_ ? 0 : 1;
  }

 private:
  bool ok_ = false;
};

wxIMPLEMENT_APP(ScreenshotApp);
