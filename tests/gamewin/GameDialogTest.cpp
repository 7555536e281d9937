/*
 * ValueDlg, a GameDialog with a slider and two buttons, records every button id it receives.
 * Button 0 ends the modal loop with 0, while button 1 only runs its action. The title bar's close
 * and Escape end it with kClosedWithoutButton and reach no button. ModalScript runs the scripted
 * steps while the dialog is modal.
 */
#include <gtest/gtest.h>
#include <wx/slider.h>

#include <vector>

#include "gamewin/GameDialog.h"
#include "tests/gamewin/GuiTest.h"

namespace {

// A dialog whose button 1 stores a value through the owner's pointer.
class ValueDlg : public GameDialog {
 public:
  explicit ValueDlg(int* result) : GameDialog("Value", 300, 200), result_(result) {
    // The initial 40 lies outside 0 to 25, and the test expects 25 to be read back.
    slider_ = AddSlider("Value", 40, 0, 25, true);
    AddButton(1, "Apply");
    Flow().Tab();
    AddButton(0, "Done", true);
    Flow().Fit();
  }

  std::vector<int> buttons;

 protected:
  void OnButton(int id) override {
    buttons.push_back(id);
    if (id == 1) *result_ = slider_->GetValue();
    // The base handler decides whether the dialog ends: button 0 ends it, and Apply leaves it
    // open.
    GameDialog::OnButton(id);
  }

 private:
  int* result_;
  wxSlider* slider_;
};

void PressEscape(wxDialog& dialog) {
  // Escape is sent as a char hook event, the way a dialog first receives keys.
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  escape.SetEventObject(&dialog);
  dialog.ProcessWindowEvent(escape);
}

}  // namespace

TEST(GameDialog, ButtonZeroEndsTheDialogAndOtherButtonsDoNot) {
  int result = -1;
  ValueDlg dialog(&result);
  EXPECT_EQ(dialog.GetName(), "dialog");
  ModalScript script;
  script.Then([](wxDialog& shown) {
    ClickButton(shown, "Apply");
    EXPECT_TRUE(shown.IsModal());
    ClickButton(shown, "Done");
  });
  EXPECT_EQ(dialog.ShowModal(), 0);
  EXPECT_EQ(dialog.buttons, (std::vector<int>{1, 0}));
  EXPECT_EQ(result, 25);  // the slider's initial value is kept in its range
}

// Neither the close box nor Escape may run a button's action.
TEST(GameDialog, TitleBarAndEscapeCloseWithoutAnyButton) {
  const struct {
    const char* what;
    void (*close)(wxDialog&);
  } cases[] = {
      {"title bar", [](wxDialog& shown) { shown.Close(); }},
      {"Escape", PressEscape},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int result = -1;
    ValueDlg dialog(&result);
    ModalScript script;
    // The case's close function runs inside the modal loop that ShowModal starts.
    script.Then(c.close);
    EXPECT_EQ(dialog.ShowModal(), GameDialog::kClosedWithoutButton);
    EXPECT_TRUE(dialog.buttons.empty());
    EXPECT_EQ(result, -1);
  }
}
