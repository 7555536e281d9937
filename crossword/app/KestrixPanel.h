#pragma once

#include "crossword/app/KestrixDefaults.h"
#include "gamewin/GamePanel.h"

// The word-list panel: 18 lines, no buttons.
//   line 0      "   12 ACROSS", the number of across matches
//   lines 1-8   the first 8 across matches
//   line 9      "    3 DOWN"
//   lines 10-17 the first 8 down matches
class KestrixPanel : public GamePanel {
 public:
  static constexpr int kLineCount = 18;
  static constexpr int kShownMatches = 8;
  // The panel grows with the window until matches this long (the widest
  // grid's) show in full.
  static constexpr int kLongestMatch = kMaxGridSize;

  // Shown at once.
  KestrixPanel(wxFrame* frame, int x, int width, int height);

  // Blank counts and a single blank on every match line.
  void Clear();
  // A negative count shows as blanks of the count's width.
  void SetAcrossCount(long count);
  void SetDownCount(long count);
  // i from 0 to 7.
  void SetAcrossMatch(int i, const wxString& text);
  void SetDownMatch(int i, const wxString& text);

  enum : int { kAcrossCountLine = 0, kDownCountLine = 9 };
};
