/*
 * Checks the read-only result windows that OpenFileBrowser opens. A readable file gives a shown
 * top-level window with the given title and the file's text; a missing file gives nullptr and no
 * window. Browsers close along with the main frame. They open beside the frame, in a fixed-width
 * font, wide and tall enough for their text and clamped to the display's client area. Showing and
 * closing happen through the event loop, so each test pumps events until the expected state
 * arrives.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <string>

#include "gamewin/FileBrowser.h"
#include "tests/gamewin/GuiTest.h"
#include "tests/gamewin/TestFrame.h"
#include "tests/support/TestDictionary.h"

TEST(FileBrowser, ShowsTheFileReadOnlyAndNeedsItNoLonger) {
  const TempDir dir;
  const std::string path = dir.Path("across.txt");
  WriteBytes(path, "1     ACT\n2     CAT\n");
  FileBrowser* browser = OpenFileBrowser("Across Words", path);
  ASSERT_NE(browser, nullptr);
  // The file is deleted right after opening, so the text checked below must have been read when
  // the browser opened.
  std::remove(path.c_str());
  EXPECT_TRUE(browser->IsShown());
  EXPECT_EQ(browser->GetTitle(), "Across Words");
  EXPECT_EQ(browser->GetText(), "1     ACT\n2     CAT\n");
  auto* text = dynamic_cast<wxTextCtrl*>(browser->FindWindow("textWindow"));
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->IsEditable());
  browser->Close();
  // Close only schedules the destruction, so the test pumps events until no window with this title
  // is left.
  EXPECT_TRUE(PumpUntil([] { return FindTopLevel("Across Words") == nullptr; }));
}

TEST(FileBrowser, AMissingFileOpensNoWindow) {
  const TempDir dir;
  EXPECT_EQ(OpenFileBrowser("Down Words", dir.Path("missing.txt")), nullptr);
  // Pumping a few rounds gives any window created later a chance to appear before the absence is
  // checked.
  PumpEvents(10);
  EXPECT_EQ(FindTopLevel("Down Words"), nullptr);
}

// Quit must end the program even while result windows are open.
TEST(FileBrowser, ClosesWithTheMainFrame) {
  const TempDir dir;
  const std::string path = dir.Path("results.txt");
  WriteBytes(path, "2 matches found\n");
  ASSERT_NE(OpenFileBrowser("Search Results", path), nullptr);
  // With this on, deleting the last frame ends the program as Quit does. It is turned off again
  // afterwards so that later tests keep running.
  wxTheApp->SetExitOnFrameDelete(true);
  auto* frame = new TestFrame;
  frame->CreateChildren();
  PumpUntil([frame] { return frame->IsShownOnScreen(); });
  frame->Close(true);
  EXPECT_TRUE(PumpUntil([] { return FindTopLevel("Search Results") == nullptr; }));
  wxTheApp->SetExitOnFrameDelete(false);
}

// A browser used to open at 200 x 400 over the main frame's top-left
// corner, in a proportional font: lines wrapped, numbered lists from 10 on
// out of line, the board hidden.
TEST(FileBrowser, OpensBesideTheMainFrameAsWideAsItsLongestLine) {
  const TempDir dir;
  const std::string path = dir.Path("matches.txt");
  const std::string longest(60, 'M');
  std::string text;
  // Numbers 1 to 9 get five spaces and 10 to 12 get four, so every word starts in the sixth
  // column; only a fixed-width font keeps those columns lined up.
  for (int i = 1; i <= 12; ++i) text += std::to_string(i) + (i < 10 ? "     " : "    ") + "WORD\n";
  // This 66-character line is the widest, and it makes 13 lines in all, the count checked against
  // the window's height below.
  text += "12    " + longest + "\n";
  WriteBytes(path, text);
  auto* frame = new TestFrame;
  frame->CreateChildren();
  ASSERT_TRUE(PumpUntil([frame] { return frame->IsShownOnScreen(); }));
  FileBrowser* browser = OpenFileBrowser("Across Words", path);
  ASSERT_NE(browser, nullptr);
  ASSERT_TRUE(PumpUntil([browser] { return browser->IsShownOnScreen(); }));
  auto& textWindow = *dynamic_cast<wxTextCtrl*>(browser->FindWindow("textWindow"));

  EXPECT_TRUE(textWindow.GetFont().IsFixedWidth());
  EXPECT_FALSE(browser->GetScreenRect().Intersects(frame->GetScreenRect()))
      << "browser at x " << browser->GetScreenRect().x << ", frame's right edge "
      << frame->GetScreenRect().GetRight();
  const wxRect screen = wxDisplay(0U).GetClientArea();
  EXPECT_TRUE(screen.Contains(browser->GetScreenRect()));
  // The extent is measured in the text control's own font, so it is the width the line actually
  // takes on screen.
  const int lineWidth = textWindow.GetTextExtent("12    " + longest).x;
  EXPECT_GT(textWindow.GetClientSize().x, lineWidth) << "the longest line unwrapped";
  EXPECT_GT(textWindow.GetClientSize().y, 13 * textWindow.GetCharHeight()) << "every line";
  browser->Close();
  frame->Close(true);
  PumpEvents(10);
}

// A line longer than the screen is wide: the browser stops at the screen.
TEST(FileBrowser, StaysWithinTheScreen) {
  const TempDir dir;
  const std::string path = dir.Path("long.txt");
  std::string text;
  // 500 lines of 400 characters each push both the width and the height past the display, so the
  // browser's size must be clamped.
  for (int i = 0; i < 500; ++i) text += std::string(400, 'W') + "\n";
  WriteBytes(path, text);
  FileBrowser* browser = OpenFileBrowser("Search Results", path);
  ASSERT_NE(browser, nullptr);
  ASSERT_TRUE(PumpUntil([browser] { return browser->IsShownOnScreen(); }));
  EXPECT_TRUE(wxDisplay(0U).GetClientArea().Contains(browser->GetScreenRect()));
  browser->Close();
  PumpEvents(10);
}
