/*
 * Builds the side panel top to bottom through one DialogFlow: the named buttons two to a row, then
 * one stretched static text per message line, laid out once by Install. A click calls the virtual
 * OnButton with the button's index in the name list, then hands the keyboard back to the frame's
 * canvas. Message access goes by 0-based line index and is checked against the number of lines
 * built here.
 */
#include "gamewin/GamePanel.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "gamewin/DialogFlow.h"
#include "gamewin/GameFrame.h"

std::vector<std::string_view> SplitButtonNames(std::string_view buttonNames) {
  std::vector<std::string_view> names;
  std::size_t start = 0;
  // Looping while start <= size takes the last piece too; "Pass@@Done" gives "Pass" (end 4), skips
  // the empty piece (end 5 equals start 5), then "Done" (npos clamped to 10).
  while (start <= buttonNames.size()) {
    const std::size_t end = std::min(buttonNames.find('@', start), buttonNames.size());
    if (end > start) names.push_back(buttonNames.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

GamePanel::GamePanel(wxFrame* frame, int x, int width, int height, std::string_view buttonNames,
                     int messageCount)
    : wxPanel(frame, wxID_ANY, wxPoint(x, 0), wxSize(width, height), wxTAB_TRAVERSAL, "GamePanel") {
  Hide();
  SetForegroundColour(*wxBLACK);
  const wxFont labelFont(wxFontInfo(12).Family(wxFONTFAMILY_MODERN));
  const wxFont buttonFont(wxFontInfo(11).Family(wxFONTFAMILY_ROMAN));
  DialogFlow flow(this);

  // Every button is as wide as the longest name written in capital X (or
  // its own label, should that be wider), so all are equally wide.
  const std::vector<std::string_view> names = SplitButtonNames(buttonNames);
  std::size_t longest = 0;
  for (const std::string_view name : names) longest = std::max(longest, name.size());
  const wxString placeholder(wxUniChar('X'), longest);
  std::vector<wxButton*> buttons;
  wxSize size;
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* button = new wxButton(this, wxID_ANY, placeholder, wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    button->SetFont(buttonFont);
    // The size is measured with the placeholder and again with the real label, and it only grows,
    // so it ends as the largest of all buttons.
    size.IncTo(button->GetBestSize());
    button->SetLabel(wxString::FromUTF8(names[i].data(), names[i].size()));
    size.IncTo(button->GetBestSize());
    const int index = static_cast<int>(i);
    button->Bind(wxEVT_BUTTON, [this, index](wxCommandEvent&) {
      OnButton(index);
      // The button took the keyboard with the click; typed letters belong
      // to the board.
      if (GameFrame* frame = GetGameFrame()) frame->FocusCanvas();
    });
    buttons.push_back(button);
    flow.Add(button);
    // Even indices go in the left column and tab over; odd ones close the row.
    if (i % 2 == 0) {
      flow.Tab();
    } else {
      flow.NewLine();
    }
  }
  // An odd count leaves the last row open, so it is closed here before the message lines.
  if (names.size() % 2 == 1) flow.NewLine();
  // Set only after every button is measured, so each gets the same final size.
  for (wxButton* button : buttons) button->SetMinSize(size);

  for (int i = 0; i < messageCount; ++i) {
    auto* message = new wxStaticText(this, wxID_ANY, " ", wxDefaultPosition, wxDefaultSize,
                                     wxST_NO_AUTORESIZE, "message");
    message->SetFont(labelFont);
    message->SetForegroundColour(*wxBLACK);
    messages_.push_back(message);
    flow.AddStretched(message);
    flow.NewLine();
  }
  flow.Install();
}

void GamePanel::SetMessage(int index, const wxString& text) {
  wxCHECK_RET(IsMessageIndex(index), "message line out of range");
  // As written: an "&" is no mnemonic here.
  messages_[static_cast<std::size_t>(index)]->SetLabelText(text);
}

wxString GamePanel::GetMessage(int index) const {
  wxCHECK_MSG(IsMessageIndex(index), "", "message line out of range");
  return messages_[static_cast<std::size_t>(index)]->GetLabelText();
}

void GamePanel::ClearMessage(int index) { SetMessage(index, ""); }

void GamePanel::ClearMessages(int from, int to) {
  if (to < 0) to = GetMessageCount() - 1;
  for (int i = std::max(from, 0); i <= to && i < GetMessageCount(); ++i) ClearMessage(i);
}

void GamePanel::OnButton(int) {}

bool GamePanel::IsMessageIndex(int index) const { return index >= 0 && index < GetMessageCount(); }

wxSize GamePanel::GetLeastSize() const {
  wxSize least = GetSizer()->GetMinSize();
  least.IncTo(wxSize(LineWidth(wxString('W', 12)), 0));
  return least;
}

void GamePanel::SetWidestLine(const wxString& text) { widestLine_ = LineWidth(text); }

int GamePanel::LineWidth(const wxString& text) const {
  // Without message lines there is no font or border to measure by, so widths are 0.
  if (messages_.empty()) return 0;
  // The flow's border on both sides of the line.
  const wxStaticText& line = *messages_.front();
  // The first line's left offset is the flow's border, counted once for each side.
  return line.GetTextExtent(text).x + 2 * line.GetPosition().x;
}

GameFrame* GamePanel::GetGameFrame() const { return dynamic_cast<GameFrame*>(GetParent()); }
