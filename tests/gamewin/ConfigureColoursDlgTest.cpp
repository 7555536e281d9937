/*
 * Opens the colour dialog through the frame's menu, with a ModalScript acting inside it while it
 * is modal. A chosen colour only previews on the canvas; Save writes every slot to the ini file in
 * one replacement and keeps the dialog open. Done, a title-bar close or a failed save returns the
 * canvas to the colours last saved. The canvas is checked through a pixel of its snapshot.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/image.h>

#include <filesystem>
#include <vector>

#include "gamewin/ColourNames.h"
#include "gamewin/ConfigureColoursDlg.h"
#include "tests/gamewin/FrameFixture.h"
#include "tests/support/FileEvents.h"

namespace {

// In the dialog's order, choice 0 is CanvasBackground and choice 1 is NormalSquare, as the tests
// below rely on.
std::vector<wxChoice*> Choices(wxWindow& dialog) { return ControlsOf<wxChoice>(dialog); }

// Picks a colour as the user would: selection, then the choice's event.
void Choose(wxChoice& choice, int colour) {
  // SetSelection alone sends no wxEVT_CHOICE, so the event is sent by hand to reach the dialog's
  // handler.
  choice.SetSelection(colour);
  wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
  event.SetEventObject(&choice);
  event.SetInt(colour);
  choice.ProcessWindowEvent(event);
}

class ConfigureColoursDlgTest : public FrameFixture {
 protected:
  // The colour of a background pixel of the canvas, as "rgb(r, g, b)".
  wxString Background() const {
    // Pixel (5, 5) is taken as background; both sides are compared as CSS strings, so they are
    // formatted the same way.
    const wxImage image = frame_->GetCanvas()->Snapshot();
    return wxColour(image.GetRed(5, 5), image.GetGreen(5, 5), image.GetBlue(5, 5))
        .GetAsString(wxC2S_CSS_SYNTAX);
  }
  static wxString Named(int colour) { return NamedColour(colour).GetAsString(wxC2S_CSS_SYNTAX); }

  void OpenColours() {
    // The dialog is modal, so this returns only after the script has closed it; the script must be
    // set up first.
    wxCommandEvent event(wxEVT_MENU, GameMenu::kConfigureColours);
    frame_->ProcessWindowEvent(event);
  }

  IniFile ini_{kTestIni};
};

}  // namespace

TEST_F(ConfigureColoursDlgTest, OneChoicePerSlotShowingItsColour) {
  ModalScript script;
  script.Then([](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Configure Colours");
    const std::vector<wxChoice*> choices = Choices(dialog);
    ASSERT_EQ(choices.size(), 3u);
    // There are 19 entries, as in ColourNames, and each selection starts at its slot's default.
    EXPECT_EQ(choices[0]->GetCount(), 19u);
    EXPECT_EQ(choices[0]->GetString(2), "Blue Violet");
    EXPECT_EQ(choices[0]->GetSelection(), kWhite);
    EXPECT_EQ(choices[1]->GetSelection(), 5);
    EXPECT_EQ(choices[2]->GetSelection(), 7);
    EXPECT_EQ(choices[1]->GetName(), "choice");
    ClickButton(dialog, "Done");
  });
  OpenColours();
  EXPECT_EQ(script.CountShown(), 1);
}

// Unsaved choices are only a preview: Done brings the old colours back.
TEST_F(ConfigureColoursDlgTest, PreviewThenDoneWithoutSavingRestores) {
  ModalScript script;
  script.Then([this](wxDialog& dialog) {
    Choose(*Choices(dialog)[0], 13);
    EXPECT_EQ(Background(), Named(13));
    // The preview recolours the canvas but leaves the resource itself unchanged.
    EXPECT_EQ(frame_->GetCanvas()->GetResource(0).GetColour(), kWhite);
    ClickButton(dialog, "Done");
  });
  OpenColours();
  EXPECT_EQ(Background(), Named(kWhite));
  EXPECT_FALSE(ini_.HasKey("Colours", "CanvasBackground"));
}

TEST_F(ConfigureColoursDlgTest, SavedColoursStayAfterLaterChanges) {
  const ScriptedPrompts prompts;  // a successful save shows no message
  ModalScript script;
  script.Then([this](wxDialog& dialog) {
    Choose(*Choices(dialog)[0], 18);
    ClickButton(dialog, "Save these Colours");
    EXPECT_TRUE(dialog.IsModal());  // saving does not close it
    Choose(*Choices(dialog)[0], 1);
    EXPECT_EQ(Background(), Named(1));
    ClickButton(dialog, "Done");
  });
  OpenColours();
  // The colour saved, 18, is kept after Done rather than the later preview 1 or the old white.
  EXPECT_EQ(Background(), Named(18));
  EXPECT_EQ(ini_.ReadInt("Colours", "CanvasBackground", -1), 18);
  // NormalSquare was never touched but is written too, because Save writes every slot.
  EXPECT_EQ(ini_.ReadInt("Colours", "NormalSquare", -1), 5);
  EXPECT_EQ(frame_->GetCanvas()->GetResource(0).GetColour(), 18);
}

// Fault: the file was written once a colour. Every colour goes in one save.
TEST_F(ConfigureColoursDlgTest, SavingWritesEveryColourInOneSave) {
  FileEvents events(dir_.Path(), kTestIni);
  ModalScript script;
  script.Then([](wxDialog& dialog) {
    Choose(*Choices(dialog)[0], 18);
    ClickButton(dialog, "Save these Colours");
    ClickButton(dialog, "Done");
  });
  OpenColours();
  const FileEvents::Counts counts = events.Count();
  // One replacement and no removal means all colours went into the file in a single write.
  EXPECT_EQ(counts.replaced, 1);
  EXPECT_EQ(counts.removed, 0);
  EXPECT_EQ(ini_.ReadInt("Colours", "CanvasBackground", -1), 18);
  EXPECT_EQ(ini_.ReadInt("Colours", "NormalSquare", -1), 5);
}

TEST_F(ConfigureColoursDlgTest, ClosingFromTheTitleBarSavesNothing) {
  ModalScript script;
  script.Then([](wxDialog& dialog) {
    Choose(*Choices(dialog)[1], 0);
    dialog.Close();
  });
  OpenColours();
  // A title-bar close acts like Done: the preview is dropped and nothing is written.
  EXPECT_EQ(frame_->GetCanvas()->GetResource(1).GetColour(), 5);
  EXPECT_FALSE(ini_.HasKey("Colours", "NormalSquare"));
}

TEST_F(ConfigureColoursDlgTest, AFailedSaveIsReportedAndKeepsTheOldColours) {
  // A directory where the ini file should go makes the write fail, so the one error message is
  // answered with OK.
  std::filesystem::create_directory(dir_.Path(kTestIni));  // no file can go there
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxOK);
  ModalScript script;
  script.Then([](wxDialog& dialog) {
    Choose(*Choices(dialog)[0], 18);
    ClickButton(dialog, "Save these Colours");
    EXPECT_TRUE(dialog.IsModal());
    ClickButton(dialog, "Done");
  });
  OpenColours();
  ASSERT_EQ(prompts.CountQuestions("message"), 1);
  const ScriptedPrompts::Question& question = prompts.GetQuestions()[0];
  EXPECT_EQ(question.caption, "Save failed");
  EXPECT_TRUE(question.message.Contains(kTestIni)) << question.message;
  EXPECT_TRUE(question.style & wxICON_ERROR);
  // Nothing was saved, so Done brings back white.
  EXPECT_EQ(Background(), Named(kWhite));
}
