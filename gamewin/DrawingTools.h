#pragma once

#include <wx/dc.h>

// Pens, brushes, fonts and text colours set on a device context only when
// they change: on wx's graphics-context device context every setting makes
// a native object anew, which costs more than many small shapes. The pens,
// brushes and fonts come from lists that keep one object per kind, so one
// kind is recognised by its shared data.
inline void SelectPen(wxDC& dc, const wxPen& pen) {
  if (dc.GetPen().GetRefData() != pen.GetRefData()) dc.SetPen(pen);
}

inline void SelectBrush(wxDC& dc, const wxBrush& brush) {
  if (dc.GetBrush().GetRefData() != brush.GetRefData()) dc.SetBrush(brush);
}

inline void SelectFont(wxDC& dc, const wxFont& font) {
  if (dc.GetFont().GetRefData() != font.GetRefData()) dc.SetFont(font);
}

inline void SelectTextForeground(wxDC& dc, const wxColour& colour) {
  if (dc.GetTextForeground() != colour) dc.SetTextForeground(colour);
}

inline void SelectTextBackground(wxDC& dc, const wxColour& colour) {
  if (dc.GetTextBackground() != colour) dc.SetTextBackground(colour);
}
