/*
 * Edits the clue settings of the across and down words that start at one square. MakeGroup adds a
 * bypass box and three text boxes filled from the grid for each direction that starts a word
 * there, and an unbuilt direction keeps a Group of nulls. On OK, ApplyGroup stores the concept
 * keys and the anagram in the grid's ClueTexts and passes the length text to ApplyLengthList. Its
 * bypass change comes from comparing the box with its opening state.
 */
#include "crossword/app/WordFlagDlg.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <string>

#include "crossword/model/CrossWord.h"
#include "gamecore/Direction.h"

namespace {

wxTextCtrl* MakeText(wxWindow* parent, const std::string& value) {
  auto* text = new wxTextCtrl(parent, wxID_ANY, wxString::FromUTF8(value));
  text->SetMinSize(text->GetSizeFromTextSize(text->GetTextExtent(wxString('X', 24))));
  return text;
}

std::string TextOf(const wxTextCtrl* text) { return std::string(text->GetValue().utf8_str()); }

// Indexed by Direction, across first, as the group labels need.
constexpr ByDirection<const char*> kWay{{"across", "down"}};

}  // namespace

WordFlagDlg::WordFlagDlg(CrossWord& grid, int row, int col)
    : GameDialog("Clue Settings", 500, 500), row_(row), col_(col), grid_(grid) {
  if (grid_.StartsAcross(row_, col_)) across_ = MakeGroup(Direction::Across);
  if (grid_.StartsDown(row_, col_)) down_ = MakeGroup(Direction::Down);
  AddButton(kOk, "OK", true);
  Flow().Tab();
  AddButton(kCancel, "Cancel");
  Flow().Fit();
  // Focus goes to the first shown lengths box after layout; with no group shown, nothing takes it.
  if (across_.lengths != nullptr) {
    across_.lengths->SetFocus();
  } else if (down_.lengths != nullptr) {
    down_.lengths->SetFocus();
  }
}

WordFlagDlg::Group WordFlagDlg::MakeGroup(Direction direction) {
  const wxString way = kWay[direction];
  Group group;
  group.bypass = new wxCheckBox(this, wxID_ANY, "Bypass dictionary " + way);
  // The box opens ticked only when AllBypassed holds for the run from this square.
  group.bypassShown = grid_.AllBypassed(row_, col_, direction);
  group.bypass->SetValue(group.bypassShown);
  Flow().Add(group.bypass);
  Flow().NewLine();
  group.lengths = MakeText(this, BuildLengthList(grid_, row_, col_, direction));
  Flow().AddLabelled("Word length(s) " + way, group.lengths);
  Flow().NewLine();
  group.conceptKeys = MakeText(this, grid_.Clues().Concept(row_, col_, direction));
  Flow().AddLabelled("Concept keys " + way + ":", group.conceptKeys);
  Flow().NewLine();
  group.anagram = MakeText(this, grid_.Clues().Anagram(row_, col_, direction));
  Flow().AddLabelled("Anagram " + way + ":", group.anagram);
  Flow().NewLine();
  return group;
}

void WordFlagDlg::OnButton(int id) {
  if (id == kOk) Apply();
  GameDialog::OnButton(0);
}

void WordFlagDlg::Apply() {
  if (across_.lengths != nullptr) ApplyGroup(across_, Direction::Across);
  if (down_.lengths != nullptr) ApplyGroup(down_, Direction::Down);
}

void WordFlagDlg::ApplyGroup(const Group& group, Direction direction) {
  grid_.Clues().SetConcept(row_, col_, direction, TextOf(group.conceptKeys));
  grid_.Clues().SetAnagram(row_, col_, direction, TextOf(group.anagram));
  const bool ticked = group.bypass->GetValue();
  // If the box is as it opened, each square keeps its own bypass bit. If it changed, every covered
  // square is set or cleared: unticked to ticked gives Set, and ticked to unticked gives Clear.
  const BypassChange bypass = ticked == group.bypassShown ? BypassChange::Keep
                              : ticked                    ? BypassChange::Set
                                                          : BypassChange::Clear;
  // The lengths are applied last, after the clue texts, with the bypass change computed above.
  ApplyLengthList(grid_, row_, col_, direction, TextOf(group.lengths), bypass);
}
