#pragma once

#include <wx/dialog.h>

#include "gamewin/DialogFlow.h"

class wxButton;
class wxSlider;

// The base of every dialog of both programs: a modal dialog whose buttons
// report their own small ids (0, 1, 2, ...) to OnButton. The owner creates
// it (on the stack or with new), calls ShowModal and reads its results back
// once ShowModal has returned, then destroys it:
//   ConsultDlg dialog(ini);
//   dialog.ShowModal();
// Button 0 ends the dialog; closing it from the title bar or with Escape
// ends it without any button's action.
class GameDialog : public wxDialog {
 public:
  // What ShowModal returns when the dialog was closed without a button.
  static constexpr int kClosedWithoutButton = wxID_CANCEL;

  // ShowModal returns the id of the button that ended the dialog, or
  // kClosedWithoutButton.
  GameDialog(const wxString& title, int width, int height);

  // Shown where it was placed, moved up or left as far as it must be to be
  // on the screen as a whole.
  bool Show(bool show = true) override;

 protected:
  // Base: 0 ends the dialog, any other id does nothing. Dialogs handle their
  // own ids and pass 0 (or every id) on.
  virtual void OnButton(int id);
  // Ends the dialog with the given result.
  void EndDialogWith(int result);

  // A push button at the next flow position; the default button answers
  // the Enter key.
  wxButton* AddButton(int id, const wxString& label, bool isDefault = false);
  // A labelled slider 150 wide at the next flow position; the flow goes to a
  // new line after it when newLine is set, else leaves a gap before the
  // next (sliders in columns). value is kept within min..max.
  wxSlider* AddSlider(const wxString& label, int value, int min, int max, bool newLine);

  DialogFlow& Flow() { return flow_; }

 private:
  void OnCloseWindow(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);

  DialogFlow flow_;
};
