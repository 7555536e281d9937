#include "crossword/app/WordFlagDlg.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <string>

#include "crossword/model/CrossWord.h"

namespace {

wxTextCtrl* MakeText(wxWindow* parent, const std::string& value) {
  auto* text = new wxTextCtrl(parent, wxID_ANY, wxString::FromUTF8(value));
  text->SetMinSize(text->GetSizeFromTextSize(text->GetTextExtent(wxString('X', 24))));
  return text;
}

std::string TextOf(const wxTextCtrl* text) { return std::string(text->GetValue().utf8_str()); }

}  // namespace

WordFlagDlg::WordFlagDlg(CrossWord& grid, int row, int col)
    : GameDialog("Clue Settings", 500, 500), row_(row), col_(col), grid_(grid) {
  if (grid_.StartsAcross(row_, col_)) across_ = MakeGroup(ClueDirection::Across);
  if (grid_.StartsDown(row_, col_)) down_ = MakeGroup(ClueDirection::Down);
  AddButton(kOk, "OK", true);
  Flow().Tab();
  AddButton(kCancel, "Cancel");
  Flow().Fit();
  if (across_.lengths != nullptr) {
    across_.lengths->SetFocus();
  } else if (down_.lengths != nullptr) {
    down_.lengths->SetFocus();
  }
}

WordFlagDlg::Group WordFlagDlg::MakeGroup(ClueDirection direction) {
  const bool across = direction == ClueDirection::Across;
  const wxString way = across ? "across" : "down";
  Group group;
  group.bypass = new wxCheckBox(this, wxID_ANY, "Bypass dictionary " + way);
  group.bypassShown =
      across ? grid_.AcrossAllBypassed(row_, col_) : grid_.DownAllBypassed(row_, col_);
  group.bypass->SetValue(group.bypassShown);
  Flow().Add(group.bypass);
  Flow().NewLine();
  group.lengths = MakeText(this, BuildLengthList(grid_, row_, col_, direction));
  Flow().AddLabelled("Word length(s) " + way, group.lengths);
  Flow().NewLine();
  group.conceptKeys =
      MakeText(this, across ? grid_.ConceptAcross(row_, col_) : grid_.ConceptDown(row_, col_));
  Flow().AddLabelled("Concept keys " + way + ":", group.conceptKeys);
  Flow().NewLine();
  group.anagram =
      MakeText(this, across ? grid_.AnagramAcross(row_, col_) : grid_.AnagramDown(row_, col_));
  Flow().AddLabelled("Anagram " + way + ":", group.anagram);
  Flow().NewLine();
  return group;
}

void WordFlagDlg::OnButton(int id) {
  if (id == kOk) Apply();
  GameDialog::OnButton(0);
}

void WordFlagDlg::Apply() {
  if (across_.lengths != nullptr) ApplyGroup(across_, ClueDirection::Across);
  if (down_.lengths != nullptr) ApplyGroup(down_, ClueDirection::Down);
}

void WordFlagDlg::ApplyGroup(const Group& group, ClueDirection direction) {
  if (direction == ClueDirection::Across) {
    grid_.SetConceptAcross(row_, col_, TextOf(group.conceptKeys));
    grid_.SetAnagramAcross(row_, col_, TextOf(group.anagram));
  } else {
    grid_.SetConceptDown(row_, col_, TextOf(group.conceptKeys));
    grid_.SetAnagramDown(row_, col_, TextOf(group.anagram));
  }
  const bool ticked = group.bypass->GetValue();
  const BypassChange bypass = ticked == group.bypassShown ? BypassChange::Keep
                              : ticked                    ? BypassChange::Set
                                                          : BypassChange::Clear;
  ApplyLengthList(grid_, row_, col_, direction, TextOf(group.lengths), bypass);
}
