/*
 * Helpers that create wx controls as children of a DialogFlow's window and place them in the flow.
 * Further helpers select, read and size those controls. The selection helpers check the index
 * against the control's count, TextOf cuts text to a byte limit, and SetSliderValue clamps to the
 * slider's range. This lets callers pass stored values without checking them first.
 */
#include "boardgame/app/DialogControls.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "gamewin/DialogFlow.h"
#include "gamewin/IniFile.h"

wxRadioBox* AddRadioBox(DialogFlow& flow, const wxString& label,
                        const std::vector<wxString>& options, Options layout) {
  const int count = static_cast<int>(options.size());
  const bool oneColumn = layout == Options::OnePerLine;
  auto* box = new wxRadioBox(flow.GetWindow(), wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                             count, options.data(), oneColumn ? 1 : count, wxRA_SPECIFY_COLS);
  flow.Add(box);
  return box;
}

wxChoice* AddChoice(DialogFlow& flow, const wxString& label,
                    const std::vector<std::string>& items) {
  wxArrayString names;
  for (const std::string& item : items) names.Add(wxString::FromUTF8(item));
  auto* choice = new wxChoice(flow.GetWindow(), wxID_ANY, wxDefaultPosition, wxDefaultSize, names);
  // The label is placed by the flow before the control, since a wxChoice has no caption of its
  // own.
  flow.AddLabelled(label, choice);
  return choice;
}

wxCheckBox* AddCheckBox(DialogFlow& flow, const wxString& label, bool ticked) {
  auto* box = new wxCheckBox(flow.GetWindow(), wxID_ANY, label);
  box->SetValue(ticked);
  flow.Add(box);
  return box;
}

wxTextCtrl* AddText(DialogFlow& flow, const wxString& label, const std::string& value,
                    std::size_t maxBytes) {
  auto* text = new wxTextCtrl(flow.GetWindow(), wxID_ANY, wxString::FromUTF8(value));
  // wx counts this limit in characters; the byte limit is applied again by TextOf when the text is
  // read.
  text->SetMaxLength(static_cast<unsigned long>(maxBytes));
  flow.AddLabelled(label, text);
  return text;
}

void SelectOption(wxRadioBox& box, int index) {
  // Falls back to option 0 rather than leaving nothing selected: index 5 in a four-option box
  // selects the first.
  box.SetSelection(index >= 0 && index < static_cast<int>(box.GetCount()) ? index : 0);
}

void SelectEntry(wxChoice& choice, int index) {
  // wxNOT_FOUND leaves the choice empty, and GetSelection then returns -1.
  choice.SetSelection(index >= 0 && index < static_cast<int>(choice.GetCount()) ? index
                                                                                : wxNOT_FOUND);
}

std::string TextOf(const wxTextCtrl& text, std::size_t maxBytes) {
  return CutText(std::string(text.GetValue().utf8_str()), maxBytes);
}

void WidenTo(wxWindow& control, int numerator, int denominator) {
  wxWindow& dialog = *control.GetParent();
  // Integer arithmetic truncates: 9/10 of a 405-pixel client width gives 3645 / 10 = 364.
  const int width = dialog.GetClientSize().x * numerator / denominator;
  // As the least size too, so that layouts keep it; the dialog grows when
  // the row no longer fits.
  control.SetClientSize(width, control.GetClientSize().y);
  control.SetMinSize(control.GetSize());
  dialog.Fit();
}

void SetSliderValue(wxSlider& slider, int value) {
  // The slider's own minimum and maximum are the bounds, so any int is accepted.
  slider.SetValue(std::clamp(value, slider.GetMin(), slider.GetMax()));
}
