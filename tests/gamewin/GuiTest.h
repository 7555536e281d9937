#pragma once

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/string.h>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamewin/UserPrompts.h"

class wxTopLevelWindow;

// Helpers for tests that drive real windows under an X server. The test
// program's main (GuiTestMain.cpp) starts wx, makes wx assertions fail the
// current test and sends wx log messages to stderr instead of boxes.

// Runs the event loop for about milliseconds (timers, paints, sizes).
void PumpEvents(int milliseconds);
// Runs the event loop until done() holds or timeoutMs passed; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// How many fonts wx's shared font list (wxTheFontList) holds.
std::size_t SharedFontCount();

// The shown top-level window with that title, or nullptr.
wxTopLevelWindow* FindTopLevel(const wxString& title);
// Destroys every top-level window with that title (browsers left open).
void CloseTopLevels(const wxString& title);

// Answers the dialogs that code under test shows modally: each ShowModal
// runs the next action inside the dialog's real modal loop; the action must
// end the dialog (a button press, Close(), EndModal). A dialog without an
// action left fails the test and is not shown.
class ModalScript : public wxModalDialogHook {
 public:
  using Action = std::function<void(wxDialog& dialog)>;

  ModalScript();
  ~ModalScript() override;

  void Then(Action action) { actions_.push_back(std::move(action)); }
  int CountShown() const { return shown_; }

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog* dialog) override;

 private:
  std::deque<Action> actions_;
  int shown_ = 0;
  std::map<wxDialog*, int> open_;
};

// The window's direct children of one control type, in creation order,
// e.g. ControlsOf<wxChoice>(dialog).
template <typename Control>
std::vector<Control*> ControlsOf(wxWindow& window) {
  std::vector<Control*> controls;
  for (wxWindow* child : window.GetChildren()) {
    if (auto* control = dynamic_cast<Control*>(child)) controls.push_back(control);
  }
  return controls;
}

// Sends a button click to the dialog's button with that label, as a user
// click would.
void ClickButton(wxWindow& window, const wxString& label);

// The sizes of the icons that the window gives the title bar and task bar,
// counting only square ones that show something (an opaque middle).
std::vector<int> DrawnIconSizes(const wxTopLevelWindow& window);

// Scripted answers to the framework's message boxes, file selectors and
// keyword prompt, installed while the object lives. Every question is
// recorded; a question without an answer left fails the test, and so does
// an answer left unused.
class ScriptedPrompts : public UserPrompts {
 public:
  struct Question {
    std::string kind;  // "message", "file" or "text"
    wxString message;
    wxString caption;
    long style = 0;
  };

  ScriptedPrompts();
  ~ScriptedPrompts() override;

  // The answer to the next message box; onAsked runs while the box would be
  // open, to look at the program's state at that moment.
  ScriptedPrompts& AnswerMessage(int answer, std::function<void()> onAsked = {});
  // "" cancels the selector.
  ScriptedPrompts& AnswerFile(const wxString& path);
  // std::nullopt cancels the prompt.
  ScriptedPrompts& AnswerText(std::optional<wxString> text);

  const std::vector<Question>& GetQuestions() const { return questions_; }
  int CountQuestions(const std::string& kind) const;

  int Message(const wxString& message, const wxString& caption, long style,
              wxWindow* parent) override;
  wxString SelectFile(const wxString& message, const wxString& wildcard, long style,
                      wxWindow* parent) override;
  bool AskText(const wxString& message, const wxString& caption, wxString& text,
               wxWindow* parent) override;

 private:
  struct MessageAnswer {
    int answer;
    std::function<void()> onAsked;
  };

  UserPrompts* previous_;
  std::vector<Question> questions_;
  std::deque<MessageAnswer> messages_;
  std::deque<wxString> files_;
  std::deque<std::optional<wxString>> texts_;
};

// Makes a directory the working directory while the object lives.
class ScopedWorkingDirectory {
 public:
  explicit ScopedWorkingDirectory(const std::string& path);
  ~ScopedWorkingDirectory();

 private:
  std::string previous_;
};
