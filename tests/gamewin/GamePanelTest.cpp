/*
 * Checks the game panel through TestPanel. An "@"-separated button list becomes equal-width
 * buttons two to a row, with message lines below them. Each button reports its index when clicked,
 * and message texts can be set and cleared. MakePanel builds a panel and passes it to the frame
 * with SwitchPanel, so each test reads the controls of the panel just made.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include <vector>

#include "tests/gamewin/FrameFixture.h"

namespace {

std::vector<wxButton*> Buttons(wxWindow& panel) { return ControlsOf<wxButton>(panel); }

std::vector<wxStaticText*> Messages(wxWindow& panel) { return ControlsOf<wxStaticText>(panel); }

class GamePanelTest : public FrameFixture {
 protected:
  // Only the button list and the number of message lines vary between tests; the other constructor
  // arguments are fixed.
  TestPanel* MakePanel(std::string_view buttons, int lines) {
    auto* panel = new TestPanel(frame_.get(), 0, 250, 400, buttons, lines);
    frame_->SwitchPanel(panel);
    return panel;
  }
};

}  // namespace

TEST_F(GamePanelTest, ButtonsStandTwoToARowAboveTheMessages) {
  // Three names fill the first row and put Run alone in the left column of a second row, as the
  // position checks below show.
  TestPanel* panel = MakePanel("Pass@Done@Run", 2);
  const std::vector<wxButton*> buttons = Buttons(*panel);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->GetLabel(), "Pass");
  EXPECT_EQ(buttons[2]->GetLabel(), "Run");
  EXPECT_EQ(buttons[0]->GetPosition().y, buttons[1]->GetPosition().y);
  EXPECT_LT(buttons[0]->GetPosition().x, buttons[1]->GetPosition().x);
  EXPECT_GT(buttons[2]->GetPosition().y, buttons[0]->GetPosition().y);
  EXPECT_EQ(buttons[2]->GetPosition().x, buttons[0]->GetPosition().x);
  // All as wide as the longest name, whatever their own labels.
  EXPECT_EQ(buttons[0]->GetSize().x, buttons[1]->GetSize().x);
  EXPECT_EQ(buttons[0]->GetSize().x, buttons[2]->GetSize().x);
  const std::vector<wxStaticText*> messages = Messages(*panel);
  ASSERT_EQ(messages.size(), 2u);
  // The first message line must start below the bottom of the last button row.
  EXPECT_GT(messages[0]->GetPosition().y, buttons[2]->GetRect().GetBottom());
  EXPECT_EQ(messages[0]->GetName(), "message");
  // A line that was never set holds a single space.
  EXPECT_EQ(panel->GetMessage(0), " ");
  EXPECT_EQ(panel->GetName(), "GamePanel");
}

TEST_F(GamePanelTest, EmptyPiecesMakeNoButtonAndNoListMakesNone) {
  // The empty piece between the two separators makes no button, so Done becomes index 1 and shares
  // the first row with Pass.
  TestPanel* twice = MakePanel("Pass@@Done", 0);
  const std::vector<wxButton*> buttons = Buttons(*twice);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->GetPosition().y, buttons[1]->GetPosition().y);
  ClickButton(*twice, "Done");
  EXPECT_EQ(twice->pressed, std::vector<int>{1});

  // An empty list gives no buttons, but all 18 message lines are still made.
  TestPanel* none = MakePanel("", 18);
  EXPECT_TRUE(Buttons(*none).empty());
  EXPECT_EQ(none->GetMessageCount(), 18);
}

TEST_F(GamePanelTest, ButtonsReportTheirIndex) {
  TestPanel* panel = frame_->GetTestPanel();
  ClickButton(*panel, "Auto");
  ClickButton(*panel, "Pass");
  // Indices are positions in the fixture panel's list and are recorded in click order: Auto is 2,
  // Pass is 0.
  EXPECT_EQ(panel->pressed, (std::vector<int>{2, 0}));
}

TEST_F(GamePanelTest, MessagesAreSetAndCleared) {
  TestPanel* panel = MakePanel("", 6);
  // %3d pads 10 to " 10", which gives the two spaces after the colon checked next.
  for (int i = 0; i < 6; ++i) panel->SetMessage(i, wxString::Format("Plyr %d: %3d", i + 1, 10));
  EXPECT_EQ(panel->GetMessage(3), "Plyr 4:  10");
  panel->ClearMessages(2, -1);
  EXPECT_EQ(panel->GetMessage(1), "Plyr 2:  10");
  for (int i = 2; i < 6; ++i) EXPECT_EQ(panel->GetMessage(i), "") << i;
  panel->ClearMessage(0);
  EXPECT_EQ(panel->GetMessage(0), "");
  panel->SetMessage(1, "Q&A: 2");  // shown as written, not as a mnemonic
  EXPECT_EQ(Messages(*panel)[1]->GetLabelText(), "Q&A: 2");
  EXPECT_EQ(panel->GetMessage(1), "Q&A: 2");
  // The lines take the panel's width, so long texts are not cut short.
  PumpEvents(20);
  // Pumping first lets the layout run before the width is read.
  EXPECT_GT(Messages(*panel)[0]->GetSize().x, panel->GetClientSize().x / 2);
}
