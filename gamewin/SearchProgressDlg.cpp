#include "gamewin/SearchProgressDlg.h"

#include <wx/event.h>
#include <wx/stattext.h>

#include "dictionary/Dictionary.h"
#include "gamecore/ConsultSearch.h"

namespace {

wxString CountText(long matches) { return wxString::Format("%ld matches found so far", matches); }

}  // namespace

SearchProgressDlg::SearchProgressDlg(ConsultSearch& search)
    : GameDialog("Searching", 300, 120), search_(search) {
  // Sized once for the widest count it may show (a result file stops at
  // its cap); a label that resized itself to each count was cut off.
  countText_ = new wxStaticText(this, wxID_ANY, CountText(kResultLineCap * 10 - 1),
                                wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
  countText_->SetMinSize(countText_->GetBestSize());
  Flow().Add(countText_);
  Flow().NewLine();
  Flow().Tab();
  AddButton(0, "Cancel");
  Flow().Fit();
  ShowCount();
  Bind(wxEVT_IDLE, &SearchProgressDlg::OnIdle, this);
}

bool SearchProgressDlg::Run(ConsultSearch& search) {
  search.Begin();
  if (search.Step()) return !StopRequested;
  SearchProgressDlg progress(search);
  if (progress.ShowModal() == kFinished) return true;
  StopRequested = true;
  return false;
}

void SearchProgressDlg::OnButton(int id) {
  if (id == 0) StopRequested = true;
  GameDialog::OnButton(id);
}

void SearchProgressDlg::OnIdle(wxIdleEvent& event) {
  if (StopRequested || !IsModal()) return;  // stopped, or ending already
  const bool ended = search_.Step();
  ShowCount();
  if (ended) {
    EndDialogWith(StopRequested ? kClosedWithoutButton : kFinished);
  } else {
    event.RequestMore();
  }
}

void SearchProgressDlg::ShowCount() { countText_->SetLabel(CountText(search_.GetMatchCount())); }
