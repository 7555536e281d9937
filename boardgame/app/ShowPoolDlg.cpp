/*
 * Shows each letter kind's pool count as fixed-width text, four to a row. The ChooseTiles form
 * adds a prompt and a Draw field. OnButton copies the typed tiles before the base class handles
 * the button, so Tiles() is set only when a button ends the dialog.
 */
#include "boardgame/app/ShowPoolDlg.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "boardgame/app/DialogControls.h"
#include "boardgame/rules/LetterPool.h"
#include "gamewin/DialogFlow.h"

namespace {

// "  9 A's   ", and "  2 blanks" for the blank.
wxString CountText(const LetterPool& pool, int letter) {
  // %3d right-aligns counts up to 999, so the columns line up.
  if (letter == kBlankIndex) return wxString::Format("%3d blanks", pool.Count(letter));
  return wxString::Format("%3d %c's   ", pool.Count(letter), 'A' + letter);
}

}  // namespace

ShowPoolDlg::ShowPoolDlg(const LetterPool& pool, Form form, int toDraw)
    : GameDialog(form == Form::ChooseTiles ? "Choose Tiles" : "Current Pool Contents", 500, 500) {
  const bool choosing = form == Form::ChooseTiles;
  if (choosing) {
    Flow().Add(new wxStaticText(this, wxID_ANY, "Available Tiles:"));
    Flow().NewLine();
  }
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    auto* count = new wxStaticText(this, wxID_ANY, CountText(pool, letter));
    // A fixed-pitch font keeps the padded texts aligned across rows.
    count->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE)));
    Flow().Add(count);
    // Every fourth count ends a row (letters 3, 7, 11, ...); the others are followed by a tab.
    if (letter % 4 == 3) {
      Flow().NewLine();
    } else {
      Flow().Tab();
    }
  }
  Flow().NewLine();
  if (choosing) {
    Flow().Add(new wxStaticText(this, wxID_ANY,
                                wxString::Format("Choose %d %s to draw ('_' for a blank):", toDraw,
                                                 toDraw == 1 ? "tile" : "tiles")));
    Flow().NewLine();
    drawText_ = AddText(Flow(), "Draw:", "", kTilesLimit);
    Flow().NewLine();
  }
  AddButton(kOk, "OK", true);
  Flow().Fit();
  if (drawText_ != nullptr) drawText_->SetFocus();
}

void ShowPoolDlg::OnButton(int) {
  // Cut to kTilesLimit bytes, the same limit the field was created with.
  if (drawText_ != nullptr) tiles_ = TextOf(*drawText_, kTilesLimit);
  // Every id is passed on as kOk, the dialog's only button.
  GameDialog::OnButton(kOk);
}
