#pragma once

#include <wx/string.h>

#include <vector>

class wxBoxSizer;
class wxStaticText;
class wxWindow;

// Places the controls of a dialog or panel in a flow: left to right along
// a row, Tab() leaves a gap, NewLine() starts the next row (an empty row
// leaves a small vertical gap), Fit() sizes the window to its controls.
// Labels that start a row are made equally wide, so the controls after them
// line up; so are the second, third, ... labels of rows of labelled
// controls (sliders in columns).
//   flow.AddLabelled("Pattern:", patternText); flow.NewLine();
//   flow.Tab(); flow.Add(okButton); flow.Tab(); flow.Add(cancelButton);
class DialogFlow {
 public:
  explicit DialogFlow(wxWindow* window);

  wxWindow* GetWindow() const { return window_; }

  void Add(wxWindow* control);
  // A control that takes the rest of the row's width.
  void AddStretched(wxWindow* control);
  // A text label, then the control; returns the label.
  wxStaticText* AddLabelled(const wxString& label, wxWindow* control);
  void Tab();
  void NewLine();
  // Installs the layout and fits the window to it (dialogs).
  void Fit();
  // Installs the layout without changing the window's size (panels, whose
  // size their frame decides).
  void Install();

 private:
  wxBoxSizer* Row();
  // Adds the control to the row without ending a row of labelled controls.
  void Place(wxWindow* control);
  void Finish();

  wxWindow* window_;
  wxBoxSizer* rows_;
  wxBoxSizer* row_ = nullptr;
  bool rowIsEmpty_ = true;
  // Which labelled control of a row of only labelled controls comes next;
  // -1 once the row holds anything else.
  int labelColumn_ = 0;
  // The labels of each such column, the leading ones first.
  std::vector<std::vector<wxStaticText*>> columnLabels_;
};
