#pragma once

#include "gamewin/GameDialog.h"

class ConsultSearch;
class wxStaticText;

// "Searching": runs a begun consult search a slice at a time whenever the
// window has no other events to handle, showing how many matches it has
// found ("1234 matches found so far"), until the search ends (ShowModal
// returns kFinished) or Cancel, the close box or Escape stops it
// (StopRequested is then set). Paints, clicks and keys wait at most one
// slice. The owner shows it modally and finishes the search.
class SearchProgressDlg : public GameDialog {
 public:
  static constexpr int kFinished = 1;

  explicit SearchProgressDlg(ConsultSearch& search);

  // Runs the search to its end, under this window when it takes more than
  // one slice; true when it ran to its end, false when the user stopped it.
  static bool Run(ConsultSearch& search);

 protected:
  void OnButton(int id) override;

 private:
  void OnIdle(wxIdleEvent& event);
  void ShowCount();

  ConsultSearch& search_;
  wxStaticText* countText_;
};
