#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include <cstdio>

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
  std::remove(path.c_str());
  EXPECT_TRUE(browser->IsShown());
  EXPECT_EQ(browser->GetTitle(), "Across Words");
  EXPECT_EQ(browser->GetText(), "1     ACT\n2     CAT\n");
  auto* text = dynamic_cast<wxTextCtrl*>(browser->FindWindow("textWindow"));
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->IsEditable());
  browser->Close();
  EXPECT_TRUE(PumpUntil([] { return FindTopLevel("Across Words") == nullptr; }));
}

TEST(FileBrowser, AMissingFileOpensNoWindow) {
  const TempDir dir;
  EXPECT_EQ(OpenFileBrowser("Down Words", dir.Path("missing.txt")), nullptr);
  PumpEvents(10);
  EXPECT_EQ(FindTopLevel("Down Words"), nullptr);
}

// Quit must end the program even while result windows are open.
TEST(FileBrowser, ClosesWithTheMainFrame) {
  const TempDir dir;
  const std::string path = dir.Path("results.txt");
  WriteBytes(path, "2 matches found\n");
  ASSERT_NE(OpenFileBrowser("Search Results", path), nullptr);
  wxTheApp->SetExitOnFrameDelete(true);
  auto* frame = new TestFrame;
  frame->CreateChildren();
  PumpUntil([frame] { return frame->IsShownOnScreen(); });
  frame->Close(true);
  EXPECT_TRUE(PumpUntil([] { return FindTopLevel("Search Results") == nullptr; }));
  wxTheApp->SetExitOnFrameDelete(false);
}
