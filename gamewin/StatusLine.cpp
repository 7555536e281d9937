#include "gamewin/StatusLine.h"

#include <wx/control.h>
#include <wx/dcclient.h>

namespace {

// The status bar draws its texts this far inside a field's edges.
constexpr int kTextMargin = 2;

// wx's own tooltips for cut fields are left out: they come only from GTK
// and leave the window's tooltip to no one.
constexpr long kStyle = wxSTB_SIZEGRIP | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE;

}  // namespace

StatusLine::StatusLine(wxWindow* parent, wxWindowID id, const wxString& name)
    : wxStatusBar(parent, id, kStyle, name) {
  Bind(wxEVT_SIZE, &StatusLine::OnSizeEvent, this);
}

wxString StatusLine::CutTexts() const {
  wxString texts;
  for (int field = 0; field < GetFieldsCount(); ++field) {
    if (!IsCut(field)) continue;
    if (!texts.empty()) texts += "\n";
    texts += GetStatusText(field);
  }
  return texts;
}

void StatusLine::DoUpdateStatusText(int field) {
  wxStatusBar::DoUpdateStatusText(field);
  UpdateToolTip();
}

bool StatusLine::IsCut(int field) const {
  const wxString text = GetStatusText(field);
  wxRect rect;
  if (text.empty() || !GetFieldRect(field, rect)) return false;
  int room = rect.width - 2 * kTextMargin;
  // The last field's text stops short of the size grip.
  if (field == GetFieldsCount() - 1 && ShowsSizeGrip()) room -= GetSizeGripRect().width;
  wxClientDC dc(const_cast<StatusLine*>(this));
  dc.SetFont(GetFont());
  return wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, room, wxELLIPSIZE_FLAGS_EXPAND_TABS) !=
         text;
}

void StatusLine::UpdateToolTip() {
  const wxString texts = CutTexts();
  if (texts.empty()) {
    if (GetToolTip() != nullptr) UnsetToolTip();
  } else if (texts != GetToolTipText()) {
    SetToolTip(texts);
  }
}

void StatusLine::OnSizeEvent(wxSizeEvent& event) {
  event.Skip();
  // The fields take their new widths in the status bar's own handler.
  CallAfter([this] { UpdateToolTip(); });
}
