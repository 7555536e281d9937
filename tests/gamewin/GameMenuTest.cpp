/*
 * Checks the game frame's menu bar through FrameFixture: the order, ids, labels and help texts of
 * the File, Options and Help items, what HandleCommand returns for each command, how the keyword
 * search and the help book behave, and how game items and top menus are enabled. No dialog is
 * shown for real. Each test queues answers on a ScriptedPrompts object, and its destructor fails
 * the test if any answer is left unused.
 */
#include <gtest/gtest.h>
#include <wx/html/helpfrm.h>

#include <string>
#include <vector>

#include "gamewin/HelpBook.h"
#include "tests/gamewin/FrameFixture.h"

namespace {

// One row of a menu as the user sees it; id 0 is a separator.
struct Item {
  int id;
  const char* label;
  const char* help;
};

// Compares a menu position by position with the expected rows. The count is asserted first, so
// FindItemByPosition is never asked for a position past the end. A row with id 0 only checks for a
// separator. Every other item must be a plain command that cannot be checked.
void ExpectItems(const wxMenu& menu, const std::vector<Item>& expected) {
  ASSERT_EQ(menu.GetMenuItemCount(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const wxMenuItem* item = menu.FindItemByPosition(i);
    // The trace tags any failure with the expected label, so a mismatch in a five-row menu names
    // its row.
    SCOPED_TRACE(expected[i].label);
    if (expected[i].id == 0) {
      EXPECT_TRUE(item->IsSeparator());
      continue;
    }
    EXPECT_EQ(item->GetId(), expected[i].id);
    EXPECT_EQ(item->GetItemLabel(), expected[i].label);
    EXPECT_EQ(item->GetHelp(), expected[i].help);
    EXPECT_FALSE(item->IsCheckable());
  }
}

using GameMenuTest = FrameFixture;

}  // namespace

TEST_F(GameMenuTest, MenusItemsIdsLabelsAndHelpTexts) {
  const GameMenu& menu = *frame_->GetGameMenu();
  ASSERT_EQ(menu.GetMenuCount(), 4u);
  EXPECT_EQ(menu.GetTopMenuCount(), 4);
  const char* const tops[] = {"&File", "&Tools", "&Options", "&Help"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(menu.GetMenuLabel(i), tops[i]);
  // The Tools menu at position 1 has only its top label checked above, not its items.
  ExpectItems(*menu.GetMenu(0), {{21726, "&New game", "Start a new game"},
                                 {21724, "&Load game", "Load a saved game"},
                                 {21725, "&Save game", "Save the current game"},
                                 {0, "(separator)", ""},
                                 {21723, "&Quit", "Quit program"}});
  ExpectItems(*menu.GetMenu(2), {{21731, "&Configure Colours", "Change the colour of things"}});
  ExpectItems(*menu.GetMenu(3), {{21728, "&Help Index", "View help table of contents"},
                                 {21729, "&Search for Help On...", "Search help using a keyword"},
                                 {21730, "&Using Help", "About the help system"},
                                 {0, "(separator)", ""},
                                 {21727, "&About Test Program", "About Test Program"}});
}

TEST_F(GameMenuTest, AboutShowsTheAboutText) {
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK);
  // The one queued wxOK is taken by the About message box, whose message and caption are then read
  // back from the recorded question.
  EXPECT_EQ(frame_->GetGameMenu()->HandleCommand(GameMenu::kAbout), 0);
  ASSERT_EQ(prompts.GetQuestions().size(), 1u);
  EXPECT_EQ(prompts.GetQuestions()[0].message, "Test Program v2.0");
  EXPECT_EQ(prompts.GetQuestions()[0].caption, "About Test Program");
}

// Only Quit tells the frame to end the program.
TEST_F(GameMenuTest, OnlyQuitAsksToQuit) {
  GameMenu& menu = *frame_->GetGameMenu();
  ScriptedPrompts prompts;
  // Only one cancelled text answer and one message answer are queued, so among these ids only the
  // search prompt and About may ask anything. 999 is no menu id and must still return 0.
  prompts.AnswerText(std::nullopt).AnswerMessage(wxOK);
  const int ids[] = {GameMenu::kHelpIndex, GameMenu::kSearchHelp, GameMenu::kUsingHelp,
                     GameMenu::kAbout, 999};
  for (const int id : ids) {
    SCOPED_TRACE(id);
    EXPECT_EQ(menu.HandleCommand(id), 0);
  }
  // Quit returns 1, but HandleCommand does not itself delete the frame.
  EXPECT_EQ(menu.HandleCommand(GameMenu::kQuit), 1);
  EXPECT_FALSE(frame_->IsBeingDeleted());
}

TEST_F(GameMenuTest, KeywordPromptAndMissingHelpBook) {
  EXPECT_FALSE(HelpBookLoaded());  // there is no gwtest.hhp
  ScriptedPrompts prompts;
  // A keyword, an empty string and a cancel, one for each of the three searches below; each search
  // still prompts while the book is missing.
  prompts.AnswerText(wxString("colours")).AnswerText(wxString("")).AnswerText(std::nullopt);
  for (int i = 0; i < 3; ++i) frame_->GetGameMenu()->HandleCommand(GameMenu::kSearchHelp);
  ASSERT_EQ(prompts.CountQuestions("text"), 3);
  EXPECT_EQ(prompts.GetQuestions()[0].message, "Keyword");
  EXPECT_EQ(prompts.GetQuestions()[0].caption, "Input Text");
  frame_->GetGameMenu()->HandleCommand(GameMenu::kHelpIndex);
  // With no book loaded, the help index opens no help window with this title.
  EXPECT_EQ(FindTopLevel("Help: Velloria for Windows Help"), nullptr);
}

// The build puts the programs' help books in the run directory.
TEST_F(GameMenuTest, HelpBookOpensContentsAndSearches) {
  // Closing first means HelpBookLoaded below reflects the book the new TestMenu loads.
  CloseHelpBook();
  TestMenu menu(frame_->GetCanvas(), "winvl");
  ASSERT_TRUE(HelpBookLoaded());
  ScriptedPrompts prompts;
  // Of the three commands, only the search takes an answer, and here it is empty text.
  prompts.AnswerText(wxString(""));
  const int ids[] = {GameMenu::kHelpIndex, GameMenu::kUsingHelp, GameMenu::kSearchHelp};
  for (const int id : ids) {
    SCOPED_TRACE(id);
    menu.HandleCommand(id);
    // Each command must bring up a shown wxHtmlHelpFrame before PumpUntil times out.
    EXPECT_TRUE(PumpUntil([] {
      for (wxWindow* window : wxTopLevelWindows) {
        if (dynamic_cast<wxHtmlHelpFrame*>(window) != nullptr && window->IsShown()) return true;
      }
      return false;
    }));
  }
  CloseHelpBook();
}

TEST_F(GameMenuTest, GameItemsFollowTheGameAndTopMenusCanBeGreyed) {
  TestMenu& menu = *frame_->GetTestMenu();
  frame_->NewGame();
  // NewGame makes the test menu record a disable and then an enable of the game items, in that
  // order.
  EXPECT_EQ(menu.gameItems, (std::vector<std::string>{"disable", "enable"}));
  menu.DisableAll();
  // The position is streamed so that a failing check names the top menu.
  for (int pos = 0; pos < 4; ++pos) EXPECT_FALSE(menu.IsEnabledTop(pos)) << pos;
  menu.EnableAll();
  for (int pos = 0; pos < 4; ++pos) EXPECT_TRUE(menu.IsEnabledTop(pos)) << pos;
}
