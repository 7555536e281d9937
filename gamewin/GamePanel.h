#pragma once

#include <wx/panel.h>

#include <string_view>
#include <vector>

class GameFrame;
class wxFrame;
class wxStaticText;

// The side panel: push buttons two to a row, all as wide as the longest
// name, above a column of one-line message fields.
class GamePanel : public wxPanel {
 public:
  // buttonNames such as "Pass@Done@Auto": one button a name, empty pieces
  // skipped, names kept as written; "" for no buttons. The panel starts
  // hidden; the frame shows it.
  GamePanel(wxFrame* frame, int x, int width, int height, std::string_view buttonNames,
            int messageCount);

  int GetMessageCount() const { return static_cast<int>(messages_.size()); }
  void SetMessage(int index, const wxString& text);
  wxString GetMessage(int index) const;
  void ClearMessage(int index);
  // Lines from..to inclusive; a negative to means the last line.
  void ClearMessages(int from, int to);

  // The frame the panel belongs to, or nullptr when it is not a GameFrame.
  GameFrame* GetGameFrame() const;

  // The least size at which the buttons keep their size and a line shows a
  // dozen characters; the width that shows the longest line in full.
  wxSize GetLeastSize() const;
  int GetWidestLine() const { return widestLine_; }

 protected:
  // The longest text a line must show in full, e.g. 25 capital letters.
  void SetWidestLine(const wxString& text);

  // A button was pressed: its 0-based index in the name list. Base: nothing.
  virtual void OnButton(int index);

 private:
  bool IsMessageIndex(int index) const;

  int LineWidth(const wxString& text) const;

  std::vector<wxStaticText*> messages_;
  int widestLine_ = 0;
};

// The names of a button list such as "Pass@@Done" ("Pass", "Done").
std::vector<std::string_view> SplitButtonNames(std::string_view buttonNames);
