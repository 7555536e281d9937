// The Load and Save file chooser of both programs on a 1024 x 768 screen:
// GTK made it 1096 x 822 at -36, -27, its Open and Cancel buttons off the
// screen. With DIALOG_SHOTS set to a directory, a picture of the screen
// with the chooser open goes there.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <functional>

#include "boardgame/app/VLFrame.h"
#include "crossword/app/KestrixFrame.h"
#include "gamewin/GameFrame.h"
#include "tests/gamewin/GuiTest.h"
#include "tests/gamewin/Screenshot.h"
#include "tests/support/TestDictionary.h"

namespace {

struct ChooserCase {
  const char* name;
  std::function<GameFrame*()> make;
};

const ChooserCase kPrograms[] = {
    {"winvl32 Load", [] { return new VLFrame; }},
    {"winkx32 Load", [] { return new KestrixFrame; }},
};

}  // namespace

TEST(FileChooserFitsScreen, LoadChooserOfBothProgramsLiesOnTheScreen) {
  const wxRect screen = wxDisplay(0U).GetGeometry();
  ASSERT_EQ(screen.GetSize(), wxSize(1024, 768)) << "run on a 1024 x 768 screen";
  TempDir dir;
  ScopedWorkingDirectory cwd(dir.Path());
  for (const ChooserCase& c : kPrograms) {
    SCOPED_TRACE(c.name);
    wxWeakRef<GameFrame> frame = c.make();
    frame->CreateChildren();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsShownOnScreen(); }));
    wxRect shown;
    ModalScript script;
    script.Then([&](wxDialog& chooser) {
      const auto* files = dynamic_cast<wxFileDialog*>(&chooser);
      ASSERT_NE(files, nullptr);
      EXPECT_EQ(files->GetMessage(), "Load game file");
      // GTK sizes the chooser once it is mapped; the size asked for follows.
      PumpUntil([&] {
        shown = DisplayedWindowRect("Load game file");
        return !shown.IsEmpty() && shown.width < 1000;
      });
      PumpEvents(300);
      shown = DisplayedWindowRect("Load game file");
      if (const char* shots = std::getenv("DIALOG_SHOTS")) {
        SaveDisplayShot(screen, wxString(shots) + "/" + c.name + ".png");
      }
      chooser.EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(frame->LoadGame());
    EXPECT_EQ(script.CountShown(), 1);
    EXPECT_TRUE(screen.Contains(shown))
        << "at " << shown.x << "," << shown.y << " size " << shown.width << " x " << shown.height;
    // Big enough to choose a file in.
    EXPECT_GE(shown.width, 600);
    EXPECT_GE(shown.height, 450);
    frame->Destroy();
    PumpEvents(20);
  }
}
