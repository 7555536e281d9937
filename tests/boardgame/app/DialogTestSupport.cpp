/*
 * Reads a dialog's widgets back as UTF-8 strings and ints so tests compare them with plain
 * literals. Also acts as a user would: sets a control, then sends it the event the dialog's
 * handler listens for.
 */
#include "tests/boardgame/app/DialogTestSupport.h"

std::vector<std::string> Items(const wxChoice& choice) {
  std::vector<std::string> items;
  for (unsigned i = 0; i < choice.GetCount(); ++i)
    items.emplace_back(choice.GetString(i).utf8_str());
  return items;
}

std::vector<std::string> Items(const wxRadioBox& box) {
  std::vector<std::string> items;
  for (unsigned i = 0; i < box.GetCount(); ++i) items.emplace_back(box.GetString(i).utf8_str());
  return items;
}

std::vector<std::string> Labels(wxWindow& dialog) {
  std::vector<std::string> labels;
  for (const wxStaticText* label : ControlsOf<wxStaticText>(dialog)) {
    labels.emplace_back(label->GetLabel().utf8_str());
  }
  return labels;
}

// SetSelection alone raises no event, so the dialog's handler would not run; the event carries the
// id, source and index a real choice sends.
void Choose(wxChoice& choice, int index) {
  choice.SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
  event.SetEventObject(&choice);
  event.SetInt(index);
  choice.ProcessWindowEvent(event);
}

void Choose(wxRadioBox& box, int index) {
  box.SetSelection(index);
  wxCommandEvent event(wxEVT_RADIOBOX, box.GetId());
  event.SetEventObject(&box);
  event.SetInt(index);
  box.ProcessWindowEvent(event);
}

void CloseFromTitleBar(wxDialog& dialog) { dialog.Close(); }

// Sent as a char-hook event to the dialog itself, where a dialog sees keys before its controls.
void PressEscape(wxDialog& dialog) {
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  escape.SetEventObject(&dialog);
  dialog.ProcessWindowEvent(escape);
}

// Only the player count differs from the default rules.
std::unique_ptr<QuietGame> MakeQuietGame(Dictionary& dictionary, int players) {
  GameRules rules;
  rules.numPlayers = players;
  return std::make_unique<QuietGame>(rules, dictionary);
}

std::vector<std::string> SliderLabels(wxWindow& dialog) {
  // AddSlider makes the slider first, then its label.
  std::vector<std::string> labels;
  bool afterSlider = false;
  for (wxWindow* child : dialog.GetChildren()) {
    if (afterSlider) labels.emplace_back(child->GetLabel().utf8_str());
    // A child counts as a label only when it directly follows a slider, so other labels such as
    // "Player:" are skipped.
    afterSlider = dynamic_cast<wxSlider*>(child) != nullptr;
  }
  return labels;
}

std::vector<int> SliderValues(wxWindow& dialog) {
  std::vector<int> values;
  for (const wxSlider* slider : ControlsOf<wxSlider>(dialog)) values.push_back(slider->GetValue());
  return values;
}
