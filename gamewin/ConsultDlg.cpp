/*
 * Builds the controls from the saved consult settings and ends any background search when it
 * opens. OK or Background reads the controls into a ConsultQuery, asks about a non-empty concept
 * key report, creates the search and saves the settings. It then either hands the search to the
 * background or runs it under a progress window and opens its results.
 */
#include "gamewin/ConsultDlg.h"

#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

#include "gamewin/BackgroundSearch.h"
#include "gamewin/ConsultSettings.h"
#include "gamewin/FileBrowser.h"
#include "gamewin/SearchProgressDlg.h"
#include "gamewin/UserPrompts.h"

namespace {

// Room for this many characters in the two text fields.
constexpr int kTextWidthChars = 29;

wxTextCtrl* MakeText(wxWindow* parent, const std::string& value) {
  auto* text = new wxTextCtrl(parent, wxID_ANY, wxString::FromUTF8(value));
  // TextOf also passes each value through CutConsultText, so the query holds cut text whatever the
  // control returns.
  text->SetMaxLength(kConsultTextLimit);
  // The field's minimum size is the width of 29 "X" characters.
  text->SetMinSize(text->GetSizeFromTextSize(text->GetTextExtent(wxString('X', kTextWidthChars))));
  return text;
}

std::string TextOf(const wxTextCtrl* text) {
  // The value is converted to UTF-8 bytes before it is cut.
  return CutConsultText(std::string(text->GetValue().utf8_str()));
}

}  // namespace

ConsultDlg::ConsultDlg(IniFile ini) : GameDialog("Consult", 500, 500), ini_(std::move(ini)) {
  const ConsultQuery settings = LoadConsultSettings(ini_);
  const wxString types[] = {
      ConsultTypeLabel(SearchType::Anagram), ConsultTypeLabel(SearchType::Prefix),
      ConsultTypeLabel(SearchType::Suffix), ConsultTypeLabel(SearchType::MultiWord)};
  typeBox_ = new wxRadioBox(this, wxID_ANY, "Find words which are:", wxDefaultPosition,
                            wxDefaultSize, 4, types, 1, wxRA_SPECIFY_COLS);
  // The selection is the SearchType as an int, the cast that ReadControls undoes, so the labels
  // must stay in the enum's order.
  typeBox_->SetSelection(static_cast<int>(settings.type));
  Flow().Add(typeBox_);
  Flow().NewLine();

  patternText_ = MakeText(this, settings.pattern);
  Flow().AddLabelled("Pattern:", patternText_);
  Flow().NewLine();
  conceptText_ = MakeText(this, settings.conceptKeys);
  Flow().AddLabelled("Concept Keys:", conceptText_);
  Flow().NewLine();
  Flow().Add(new wxStaticText(this, wxID_ANY, "Prefix, suffix and multi-word options:"));
  Flow().NewLine();

  const auto addSlider = [this](const wxString& label, int value, SliderRange range) {
    wxSlider* slider = AddSlider(label, value, range.min, range.max, true);
    Flow().NewLine();
    return slider;
  };
  minLengthSlider_ = addSlider("Min Word Length", settings.minLength, kMinLengthRange);
  maxLengthSlider_ = addSlider("Max Word Length", settings.maxLength, kMaxLengthRange);
  minCountSlider_ = addSlider("Min Word Count ", settings.minCount, kMinCountRange);
  maxCountSlider_ = addSlider("Max Word Count ", settings.maxCount, kMaxCountRange);

  Flow().Tab();
  AddButton(kOk, "OK", true);
  Flow().Tab();
  AddButton(kBackground, "Background");
  Flow().Tab();
  AddButton(kCancel, "Cancel");
  Flow().Fit();
  patternText_->SetFocus();

  // A search still running in the background ends now, and its results
  // open before this dialog.
  StopRequested = true;
  FinishPendingSearch();
}

void ConsultDlg::OnButton(int id) {
  if (id == kOk || id == kBackground) {
    // A refused or failed start keeps the dialog open so the query can be corrected.
    if (!StartSearch(id == kBackground)) return;
  } else {
    // Cancel, or any other button, sets StopRequested before the dialog closes.
    StopRequested = true;
  }
  // Every path that closes the dialog passes 0 to the base dialog, whichever button was pressed.
  GameDialog::OnButton(0);
}

ConsultQuery ConsultDlg::ReadControls() const {
  ConsultQuery query;
  query.type = static_cast<SearchType>(typeBox_->GetSelection());
  query.pattern = TextOf(patternText_);
  query.conceptKeys = TextOf(conceptText_);
  query.minLength = minLengthSlider_->GetValue();
  query.maxLength = maxLengthSlider_->GetValue();
  query.minCount = minCountSlider_->GetValue();
  query.maxCount = maxCountSlider_->GetValue();
  return query;
}

bool ConsultDlg::ConfirmConceptKeys(const std::string& keys) {
  if (keys.empty()) return true;
  const ConceptKeysReport report = TheDictionary->ReportConceptKeys(keys);
  // An empty report means there is nothing to ask about.
  if (report.Empty()) return true;
  const wxString question =
      "Concept keys: " + wxString::FromUTF8(report.Text()) + ".\n\nSearch anyway?";
  if (Prompts().Message(question, "Consult", wxYES_NO | wxICON_QUESTION | wxCENTRE, this) == wxYES)
    return true;
  // A refusal returns focus to the keys so they can be edited.
  conceptText_->SetFocus();
  return false;
}

bool ConsultDlg::StartSearch(bool background) {
  const ConsultQuery query = ReadControls();
  if (!ConfirmConceptKeys(query.conceptKeys)) return false;
  std::string error;
  // Create returns null and fills error on failure, as the check below relies on.
  std::unique_ptr<ConsultSearch> search = ConsultSearch::Create(*TheDictionary, query, error);
  if (!search) {
    Prompts().Message(wxString::FromUTF8(error), "Consult", wxOK | wxCENTRE | wxICON_ERROR, this);
    return false;
  }
  // The search still runs: only the settings for the next time are lost.
  CheckSettingsSaved(SaveConsultSettings(ini_, query), this);
  if (background) {
    StartBackgroundSearch(std::move(search));
    return true;
  }
  // In slices under a progress window; a stopped search shows what it
  // found, marked as interrupted.
  SearchProgressDlg::Run(*search);
  // Finishing comes before opening the browser, the same order that EndPendingSearch uses.
  search->Finish();
  OpenFileBrowser("Search Results", search->GetPath());
  return true;
}
