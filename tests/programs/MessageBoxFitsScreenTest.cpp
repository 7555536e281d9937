// Message boxes on a 1024 x 768 screen: a Dictionary= value of 3,000
// characters gave a "Dictionary Load Error" box 24,003 px wide, its OK
// button off the screen; a value of 10 MB gave no box at all after 20 s.
// With DIALOG_SHOTS set to a directory, a picture of each box goes there.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/display.h>

#include <cstdlib>
#include <string>

#include "dictionary/Dictionary.h"
#include "gamewin/DictionarySwap.h"
#include "gamewin/UserPrompts.h"
#include "tests/gamewin/GuiTest.h"
#include "tests/gamewin/Screenshot.h"
#include "tests/support/TestDictionary.h"

namespace {

constexpr char kCaption[] = "Dictionary Load Error";

struct LongPathCase {
  const char* name;
  std::string path;
};

}  // namespace

TEST(MessageBoxFitsScreen, DictionaryLoadErrorOfALongPathLiesOnTheScreen) {
  const wxRect screen = wxDisplay(0U).GetGeometry();
  ASSERT_EQ(screen.GetSize(), wxSize(1024, 768)) << "run on a 1024 x 768 screen";
  const TempDir dir;
  const LongPathCase cases[] = {
      {"3000 characters", dir.Path(std::string(3000 - dir.Path().size() - 5, 'd') + ".dic")},
      {"10 MB", dir.Path(std::string(10 << 20, 'd') + ".dic")},
      {"many folders", dir.Path() + std::string(400, '/') + "words.dic"},
  };
  UserPrompts* const installed = SetPrompts(nullptr);  // the real boxes
  for (const LongPathCase& c : cases) {
    SCOPED_TRACE(c.name);
    wxRect shown;
    ModalScript script;
    script.Then([&](wxDialog&) {
      PumpUntil([&] { return !DisplayedWindowRect(kCaption).IsEmpty(); });
      PumpEvents(200);
      shown = DisplayedWindowRect(kCaption);
      if (const char* shots = std::getenv("DIALOG_SHOTS")) {
        SaveDisplayShot(screen, wxString(shots) + "/" + kCaption + " " + c.name + ".png");
      }
      // GTK's own box ends only as a window manager ends it.
      CloseDisplayedWindow(kCaption);
    });
    EXPECT_FALSE(LoadTheDictionary(c.path, nullptr));
    EXPECT_EQ(script.CountShown(), 1);
    EXPECT_FALSE(shown.IsEmpty());
    EXPECT_TRUE(screen.Contains(shown))
        << "at " << shown.x << "," << shown.y << " size " << shown.width << " x " << shown.height;
  }
  SetPrompts(installed);
}
