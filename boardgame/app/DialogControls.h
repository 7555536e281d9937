#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

class DialogFlow;
class wxCheckBox;
class wxChoice;
class wxRadioBox;
class wxTextCtrl;
class wxWindow;

// Controls of the board game's dialogs, made and placed in a dialog's flow.

// How a radio box lays out its options.
enum class Options { SideBySide, OnePerLine };

wxRadioBox* AddRadioBox(DialogFlow& flow, const wxString& label,
                        const std::vector<wxString>& options, Options layout);
// A choice of items after a leading label ("Game:").
wxChoice* AddChoice(DialogFlow& flow, const wxString& label, const std::vector<std::string>& items);
wxCheckBox* AddCheckBox(DialogFlow& flow, const wxString& label, bool ticked);
// A labelled one-line text that keeps at most maxBytes bytes of UTF-8.
wxTextCtrl* AddText(DialogFlow& flow, const wxString& label, const std::string& value,
                    std::size_t maxBytes);

// Selects option index when the box has it, else the first option.
void SelectOption(wxRadioBox& box, int index);
// Selects entry index when the choice has it, else nothing.
void SelectEntry(wxChoice& choice, int index);
// The text of a field as UTF-8, cut to maxBytes.
std::string TextOf(const wxTextCtrl& text, std::size_t maxBytes);
// Sets a control to a part of its dialog's client width, keeping its own
// height (WidenTo(text, 9, 10) gives nine tenths); the dialog grows when
// the control's row needs it.
void WidenTo(wxWindow& control, int numerator, int denominator);

class wxSlider;

// Sets a slider to value, kept within the slider's range.
void SetSliderValue(wxSlider& slider, int value);
