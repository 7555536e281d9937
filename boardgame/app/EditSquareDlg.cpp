/*
 * Offers the eight square kinds as a one-column radio box. KindOf maps the incoming code to a row,
 * and OnButton maps the chosen row back to a code.
 */
#include "boardgame/app/EditSquareDlg.h"

#include <wx/radiobox.h>

#include <array>
#include <vector>

#include "boardgame/app/DialogControls.h"

namespace {

struct SquareKind {
  const char* label;
  char code;
};
constexpr std::array<SquareKind, 8> kKinds{{
    {"Normal Square", 'a'},
    {"Double Letter", 'b'},
    {"Triple Letter", 'c'},
    {"Quadruple Letter", 'd'},
    {"Double Word", 'B'},
    {"Triple Word", 'C'},
    {"Quadruple Word", 'D'},
    {"Unplayable", '@'},
}};

// A linear search over kKinds; an unknown code gives row 0, so 'x' shows as "Normal Square".
int KindOf(char code) {
  for (std::size_t kind = 0; kind < kKinds.size(); ++kind) {
    if (kKinds[kind].code == code) return static_cast<int>(kind);
  }
  return 0;
}

}  // namespace

EditSquareDlg::EditSquareDlg(char code) : GameDialog("Edit Square", 500, 500), code_(code) {
  std::vector<wxString> labels;
  for (const SquareKind& kind : kKinds) labels.emplace_back(kind.label);
  typeBox_ = AddRadioBox(Flow(), "Square Type:", labels, Options::OnePerLine);
  typeBox_->SetSelection(KindOf(code));
  Flow().NewLine();
  AddButton(kOk, "OK", true);
  Flow().Fit();
}

void EditSquareDlg::OnButton(int id) {
  // The box holds exactly kKinds.size() options and always has one selected, so the selection
  // indexes kKinds directly.
  code_ = kKinds[typeBox_->GetSelection()].code;
  GameDialog::OnButton(id);
}
