// The crossword's status notices at the size the window opens with: a
// notice the status line cuts ("Anagram acr...") must be readable whole.
// With STATUS_SHOTS set to a directory, a picture of the status line with
// its tooltip open goes there.
#include <gtest/gtest.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include <cstdlib>

#include "crossword/model/CrossWord.h"
#include "tests/crossword/app/KestrixFixture.h"
#include "tests/gamewin/Screenshot.h"

namespace {

using Ids = KestrixMenuBar;

class KestrixStatusLineTest : public KestrixFixture {
 protected:
  wxStatusBar& Line() const { return *frame_->GetStatusBar(); }

  // The picture of the status line with the mouse on it, after the
  // tooltip had time to open.
  void TakeShot(const wxString& name) {
    const char* shots = std::getenv("STATUS_SHOTS");
    if (shots == nullptr) return;
    frame_->Raise();
    const wxRect line = Line().GetScreenRect();
    wxUIActionSimulator mouse;
    // Two steps within the line: GTK times its tooltip from a motion there.
    mouse.MouseMove(line.x + line.width / 3, line.y + line.height / 2);
    PumpEvents(100);
    mouse.MouseMove(line.x + line.width / 3 + 5, line.y + line.height / 2);
    PumpEvents(1500);
    const wxRect area(0, line.y - 200, line.GetRight() + 150, line.height + 400);
    EXPECT_TRUE(SaveDisplayShot(area, wxString(shots) + "/" + name + ".png"));
    mouse.MouseMove(line.x + line.width / 3, line.y - 200);
    PumpEvents(1000);
  }
};

}  // namespace

// Fault: beside a contradiction the anagram notice showed as "Anagram acr...",
// and alone it lost its end, at the width the window opens with.
TEST_F(KestrixStatusLineTest, CutNoticesAreTheStatusLinesTooltip) {
  ASSERT_EQ(frame_->GetSize().x, 650);
  NewGridOf({"CO.", "###", "....", "###T"});  // CART across; no two-letter word down
  Grid().Clues().SetAnagram(0, 0, Direction::Across, "tac");  // the O does not come out of it
  Command(Ids::kComputeConstraints);
  const wxString both = Status();
  EXPECT_TRUE(both.StartsWith("Contradiction at row 3, column 4")) << both;
  EXPECT_NE(both.Find("Anagram across at row 1, column 1"), wxNOT_FOUND) << both;
  EXPECT_EQ(Line().GetToolTipText(), both);
  TakeShot("contradiction-and-anagram");

  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxYES);  // "Discard current game?"
  NewGridOf({"CO."});
  Grid().Clues().SetAnagram(0, 0, Direction::Across, "tac");
  Command(Ids::kToggleConstraints);
  Command(Ids::kComputeConstraints);
  Command(Ids::kDiscardConstraints);
  Click(0, 2);
  const wxString choices = Status();
  EXPECT_TRUE(choices.StartsWith("Valid choices: T   Anagram across")) << choices;
  EXPECT_EQ(Line().GetToolTipText(), choices);
  TakeShot("valid-choices-and-anagram");

  // A notice that fits has no tooltip to read.
  Click(0, 0);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Line().GetToolTip(), nullptr);
}
