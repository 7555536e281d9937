/*
 * Builds a wxBoxSizer tree for a window: a vertical sizer of rows, each row a horizontal sizer
 * made by the first control placed after NewLine. While a row holds only labelled controls,
 * AddLabelled collects its labels column by column. Finish widens each column's labels to the
 * widest among them, then wraps everything in a bordered outer sizer. Fit or Install comes last,
 * and each calls Finish.
 */
#include "gamewin/DialogFlow.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <algorithm>

namespace {

constexpr int kBorder = 8;    // around the whole flow
constexpr int kGap = 6;       // between neighbours in a row
constexpr int kTab = 10;      // what Tab() leaves
constexpr int kBlankRow = 8;  // the height of an empty row

}  // namespace

DialogFlow::DialogFlow(wxWindow* window) : window_(window), rows_(new wxBoxSizer(wxVERTICAL)) {}

// The row sizer is made only when something is placed, so NewLine calls with nothing between them
// add spacers, not empty sizers.
wxBoxSizer* DialogFlow::Row() {
  if (row_ == nullptr) {
    row_ = new wxBoxSizer(wxHORIZONTAL);
    rows_->Add(row_, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, kGap / 2));
  }
  return row_;
}

void DialogFlow::Add(wxWindow* control) {
  Place(control);
  // Any unlabelled control ends the row's label columns, so labels later in that row are not
  // aligned with other rows.
  labelColumn_ = -1;
}

void DialogFlow::Place(wxWindow* control) {
  Row()->Add(control, wxSizerFlags().CentreVertical().Border(wxRIGHT, kGap));
  rowIsEmpty_ = false;
}

void DialogFlow::AddStretched(wxWindow* control) {
  Row()->Add(control, wxSizerFlags(1).CentreVertical());
  rowIsEmpty_ = false;
  labelColumn_ = -1;
}

wxStaticText* DialogFlow::AddLabelled(const wxString& label, wxWindow* control) {
  auto* text = new wxStaticText(window_, wxID_ANY, label);
  if (labelColumn_ >= 0) {
    // For example, the third labelled slider of a row takes column 2, and columnLabels_ grows to
    // three lists if no earlier row reached that far.
    const auto column = static_cast<std::size_t>(labelColumn_++);
    if (column >= columnLabels_.size()) columnLabels_.resize(column + 1);
    columnLabels_[column].push_back(text);
  }
  Place(text);
  Place(control);
  return text;
}

void DialogFlow::Tab() { Row()->AddSpacer(kTab); }

void DialogFlow::NewLine() {
  // The first NewLine after some controls adds no gap. A second NewLine finds the row still empty
  // and adds kBlankRow pixels.
  if (rowIsEmpty_) rows_->AddSpacer(kBlankRow);
  row_ = nullptr;
  rowIsEmpty_ = true;
  labelColumn_ = 0;
}

void DialogFlow::Fit() {
  Finish();
  window_->SetSizerAndFit(rows_);
}

void DialogFlow::Install() {
  Finish();
  window_->SetSizer(rows_);
  window_->Layout();
}

void DialogFlow::Finish() {
  for (const std::vector<wxStaticText*>& labels : columnLabels_) {
    int width = 0;
    for (const wxStaticText* label : labels) width = std::max(width, label->GetBestSize().x);
    for (wxStaticText* label : labels) label->SetMinSize(wxSize(width, -1));
  }
  // From here on, rows_ names the bordered outer sizer, which Fit and Install hand to the window.
  auto* outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(rows_, wxSizerFlags(1).Expand().Border(wxALL, kBorder));
  rows_ = outer;
}
