#pragma once

#include <wx/statusbr.h>

// The frame's status line. A notice longer than its field is cut with "..."
// at the end; the whole text of every field that is cut is then the status
// line's tooltip, so that it can be read at any window width:
//   frame->SetStatusText("Anagram across at row 1, column 1 does not fit ...");
//   frame->GetStatusBar()->GetToolTipText();  // the whole notice
class StatusLine final : public wxStatusBar {
 public:
  StatusLine(wxWindow* parent, wxWindowID id, const wxString& name);

  // The texts of the fields that their width cuts, one a line; "" when all
  // fit.
  wxString CutTexts() const;

 protected:
  void DoUpdateStatusText(int field) override;

 private:
  bool IsCut(int field) const;
  void UpdateToolTip();
  void OnSizeEvent(wxSizeEvent& event);
};
