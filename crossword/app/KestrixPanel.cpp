/*
 * Fills the word-list panel's lines through GamePanel's message lines. Each count line is followed
 * by its match lines, so match i of a direction goes on that direction's count line plus one plus
 * i. Clear blanks both counts and puts a single blank on every match line.
 */
#include "crossword/app/KestrixPanel.h"

namespace {

// "%5ld ACROSS", or as many blanks.
wxString CountText(long count, const char* word) {
  // A negative count is formatted as 0 only to learn the width. For example, -1 with "ACROSS"
  // formats "    0 ACROSS", which is 12 characters, and 12 blanks are returned instead.
  const wxString text = wxString::Format("%5ld %s", count < 0 ? 0L : count, word);
  return count < 0 ? wxString(' ', text.length()) : text;
}

}  // namespace

KestrixPanel::KestrixPanel(wxFrame* frame, int x, int width, int height)
    : GamePanel(frame, x, width, height, "", kLineCount) {
  // Sizes the panel by a line of kLongestMatch W characters, so a match as long as the largest
  // grid's side has room.
  SetWidestLine(wxString('W', kLongestMatch));
  Show();
}

void KestrixPanel::Clear() {
  SetDownCount(-1);
  SetAcrossCount(-1);
  for (int i = 0; i < kShownMatches; ++i) {
    SetAcrossMatch(i, " ");
    SetDownMatch(i, " ");
  }
}

void KestrixPanel::SetAcrossCount(long count) {
  SetMessage(kAcrossCountLine, CountText(count, "ACROSS"));
}

void KestrixPanel::SetDownCount(long count) {
  SetMessage(kDownCountLine, CountText(count, "DOWN"));
}

void KestrixPanel::SetAcrossMatch(int i, const wxString& text) {
  // An index outside 0..kShownMatches-1 is ignored rather than allowed to reach the down block's
  // lines.
  if (i >= 0 && i < kShownMatches) SetMessage(kAcrossCountLine + 1 + i, text);
}

void KestrixPanel::SetDownMatch(int i, const wxString& text) {
  if (i >= 0 && i < kShownMatches) SetMessage(kDownCountLine + 1 + i, text);
}
