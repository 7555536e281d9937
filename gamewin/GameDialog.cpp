/*
 * Implements the shared dialog base. Buttons are created with wxID_ANY and report their own small
 * ids through a lambda to OnButton. Every way of ending the dialog (button 0, the close box or a
 * plain Escape) goes through EndDialogWith, which ends a modal run or hides a modeless dialog with
 * its result set. Controls are placed one after another by the DialogFlow member.
 */
#include "gamewin/GameDialog.h"

#include <wx/button.h>
#include <wx/slider.h>

#include <algorithm>

#include "gamewin/WindowPlacement.h"

GameDialog::GameDialog(const wxString& title, int width, int height)
    : wxDialog(nullptr, wxID_ANY, title, wxPoint(100, 100), wxSize(width, height),
               wxDEFAULT_DIALOG_STYLE, "dialog"),
      flow_(this) {
  // Escape and the title bar are handled here, so that wx never turns them
  // into a click on some button.
  SetEscapeId(wxID_NONE);
  Bind(wxEVT_CLOSE_WINDOW, &GameDialog::OnCloseWindow, this);
  Bind(wxEVT_CHAR_HOOK, &GameDialog::OnCharHook, this);
}

bool GameDialog::Show(bool show) {
  // Before the dialog shows, it is moved so that all of it lies within the screen area found for
  // it; hiding passes straight through.
  if (show) Move(KeptWithin(GetPosition(), GetSize(), ScreenAreaOf(this)));
  return wxDialog::Show(show);
}

void GameDialog::OnButton(int id) {
  if (id == 0) EndDialogWith(0);
}

// A modeless dialog is only hidden, not destroyed, so its owner can still read the return code and
// the controls.
void GameDialog::EndDialogWith(int result) {
  if (IsModal()) {
    EndModal(result);
  } else {
    SetReturnCode(result);
    Hide();
  }
}

wxButton* GameDialog::AddButton(int id, const wxString& label, bool isDefault) {
  // wxID_ANY keeps wx from treating the button as OK or Cancel; the small id lives only in the
  // lambda.
  auto* button = new wxButton(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");
  button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnButton(id); });
  if (isDefault) button->SetDefault();
  flow_.Add(button);
  return button;
}

wxSlider* GameDialog::AddSlider(const wxString& label, int value, int min, int max, bool newLine) {
  auto* slider = new wxSlider(this, wxID_ANY, std::clamp(value, min, max), min, max,
                              wxDefaultPosition, wxSize(150, -1),
                              wxSL_HORIZONTAL | wxSL_VALUE_LABEL, wxDefaultValidator, "slider");
  flow_.AddLabelled(label, slider);
  if (newLine) {
    flow_.NewLine();
  } else {
    flow_.Tab();
  }
  return slider;
}

void GameDialog::OnCloseWindow(wxCloseEvent&) { EndDialogWith(kClosedWithoutButton); }

void GameDialog::OnCharHook(wxKeyEvent& event) {
  // Only Escape without modifiers ends the dialog; every other key is skipped on, so controls and
  // the default button still get it.
  if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
    EndDialogWith(kClosedWithoutButton);
    return;
  }
  event.Skip();
}
