// Takes a picture of winkx32 with a 15 x 15 grid and constraints on:
//   winkx_screenshot [--screen] winkx32.png
// (--screen: the frame fills the screen, and the picture is the screen).
// Run it in the run directory (it loads the program's dictionary from
// there) on an X server: tests/gamewin/RunUnderXvfb.sh runs it on a
// virtual one. scripts/screenshots takes the pictures of the README.
#include <wx/app.h>
#include <wx/timer.h>

#include <iostream>

#include "crossword/app/KestrixApp.h"
#include "crossword/app/KestrixFrame.h"
#include "crossword/app/KestrixMenuBar.h"
#include "crossword/model/CrossWord.h"
#include "gamecore/TempFile.h"
#include "tests/gamewin/FilePrompts.h"
#include "tests/gamewin/Screenshot.h"

namespace {

// A grid with a few typed letters, a bypassed word and a word start
// inside a run.
const char kGrid[] =
    "15 15\n"
    "STAR#.....#....\n"
    "T...#.....#....\n"
    "....#.....#....\n"
    "...#...#...#...\n"
    "###....#....###\n"
    "....#....#.....\n"
    ".....#...#.....\n"
    "....#.....#....\n"
    ".....#...#.....\n"
    ".....#....#....\n"
    "###....#....###\n"
    "...#...#...#...\n"
    "....#.....#....\n"
    "....#.....#....\n"
    "....#.....#....\n"
    "\n"
    "3 6 -\n"
    "8 9 >\n";

void Command(KestrixFrame& frame, int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  frame.ProcessWindowEvent(event);
}

}  // namespace

class KestrixScreenshotApp : public ProgramShotApp {
 public:
  bool OnInit() override {
    if (!ReadArguments("winkx_screenshot")) return false;
    if (const std::string error = KestrixApp::LoadDictionary(); !error.empty()) {
      std::cerr << error << "\n";
      return false;
    }
    frame_ = KestrixApp::OpenMainFrame();
    SetTopWindow(frame_);
    Request().SizeFrame(*frame_);
    if (!grid_.Create("winkx-shot").empty()) return false;
    grid_.Stream() << kGrid;
    if (!grid_.Flush().empty()) return false;
    {
      const FilePrompts prompts(grid_.GetPath(), wxOK, &std::cerr);
      frame_->LoadGame();
    }
    CrossWord* grid = frame_->CurrentGame();
    if (grid == nullptr) return false;
    Command(*frame_, KestrixMenuBar::kToggleConstraints);
    grid->Cursor().SetRow(1);
    grid->Cursor().SetCol(1);
    frame_->RefreshGrid(true);
    ShootAfter(*frame_, 700);
    return true;
  }

 private:
  KestrixFrame* frame_ = nullptr;
  TempFile grid_;
};

wxIMPLEMENT_APP(KestrixScreenshotApp);
