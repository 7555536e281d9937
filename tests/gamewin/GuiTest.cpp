/*
 * Shared helpers for the GUI tests: pumping events with a timeout, finding and closing shown
 * top-level windows, scripted answers for modal dialogs and for the prompt interface, button
 * clicks sent as events, and a scoped change of working directory. ModalScript and ScriptedPrompts
 * hook in when constructed and unhook when destroyed. Each answers first in, first out and reports
 * any queued answer that was never used, so it must live around the code that asks.
 */
#include "tests/gamewin/GuiTest.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/gdicmn.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <filesystem>

// The condition is never true, so this always runs until the timeout.
void PumpEvents(int milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

// done is tested before each pass, so a condition that already holds returns at once without
// yielding. Yield(true) does nothing if a yield is already running, and the 5 ms sleep keeps the
// loop from spinning.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  const wxStopWatch watch;
  while (!done()) {
    if (watch.Time() >= timeoutMs) return false;
    wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
  return true;
}

// Hidden windows and windows being deleted are skipped, so a window already passed to Destroy is
// not found again.
wxTopLevelWindow* FindTopLevel(const wxString& title) {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* topLevel = dynamic_cast<wxTopLevelWindow*>(window);
    if (topLevel != nullptr && topLevel->IsShown() && !topLevel->IsBeingDeleted() &&
        topLevel->GetTitle() == title) {
      return topLevel;
    }
  }
  return nullptr;
}

void CloseTopLevels(const wxString& title) {
  // The loop ends because Hide and Destroy make the window fail FindTopLevel's checks even before
  // it is deleted.
  while (wxTopLevelWindow* window = FindTopLevel(title)) {
    window->Hide();
    window->Destroy();
  }
  // Yielding lets the deferred deletions run.
  wxTheApp->Yield(true);
}

ModalScript::ModalScript() { Register(); }

ModalScript::~ModalScript() {
  Unregister();
  EXPECT_TRUE(actions_.empty()) << actions_.size() << " scripted dialog(s) never shown";
}

// open_ counts entries for each dialog. Only the first entry takes the next scripted action, and
// CallAfter runs it once the dialog is processing events. With nothing queued, a failure is
// recorded and wxID_CANCEL is returned instead.
int ModalScript::Enter(wxDialog* dialog) {
  // wx's generic message box enters twice, once itself and once as a dialog.
  if (open_[dialog]++ > 0) return wxID_NONE;
  if (actions_.empty()) {
    ADD_FAILURE() << "Unexpected modal dialog \"" << dialog->GetTitle() << "\"";
    open_.erase(dialog);
    return wxID_CANCEL;
  }
  ++shown_;
  Action action = std::move(actions_.front());
  actions_.pop_front();
  dialog->CallAfter([dialog, action] { action(*dialog); });
  return wxID_NONE;
}

void ModalScript::Exit(wxDialog* dialog) {
  // The count is erased at zero, so a later dialog at the same address starts fresh.
  if (--open_[dialog] <= 0) open_.erase(dialog);
}

std::size_t SharedFontCount() {
  // The list is a protected member of the font list's base.
  struct Peek : wxFontList {
    // Deriving from wxFontList allows the pointer to the protected member, which is then applied
    // to the global font list.
    static std::size_t Count(const wxFontList& fonts) { return (fonts.*(&Peek::list)).GetCount(); }
  };
  return Peek::Count(*wxTheFontList);
}

void ClickButton(wxWindow& window, const wxString& label) {
  // The first button whose label matches exactly gets a wxEVT_BUTTON event through its own
  // handlers, as a real click would.
  for (wxButton* button : ControlsOf<wxButton>(window)) {
    if (button->GetLabel() == label) {
      wxCommandEvent click(wxEVT_BUTTON, button->GetId());
      click.SetEventObject(button);
      button->ProcessWindowEvent(click);
      return;
    }
  }
  ADD_FAILURE() << "No button \"" << label << "\" in \"" << window.GetLabel() << "\"";
}

// Lists the side length of each icon in the window's bundle that is square and has an opaque
// centre pixel.
std::vector<int> DrawnIconSizes(const wxTopLevelWindow& window) {
  std::vector<int> sizes;
  const wxIconBundle& icons = window.GetIcons();
  for (std::size_t k = 0; k < icons.GetIconCount(); ++k) {
    const wxImage image = wxBitmap(icons.GetIconByIndex(k)).ConvertToImage();
    const int side = image.GetWidth();
    // wx turns an alpha of only 0 and 255 into a mask.
    if (side == image.GetHeight() && !image.IsTransparent(side / 2, side / 2))
      sizes.push_back(side);
  }
  return sizes;
}

// SetPrompts returns the hook it replaces, and the destructor puts it back, so nested scripts
// stack.
ScriptedPrompts::ScriptedPrompts() : previous_(SetPrompts(this)) {}

ScriptedPrompts::~ScriptedPrompts() {
  SetPrompts(previous_);
  EXPECT_TRUE(messages_.empty()) << messages_.size() << " message answer(s) unused";
  EXPECT_TRUE(files_.empty()) << files_.size() << " file answer(s) unused";
  EXPECT_TRUE(texts_.empty()) << texts_.size() << " text answer(s) unused";
}

ScriptedPrompts& ScriptedPrompts::AnswerMessage(int answer, std::function<void()> onAsked) {
  messages_.push_back({answer, std::move(onAsked)});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerFile(const wxString& path) {
  files_.push_back(path);
  return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerText(std::optional<wxString> text) {
  texts_.push_back(std::move(text));
  return *this;
}

int ScriptedPrompts::CountQuestions(const std::string& kind) const {
  return static_cast<int>(std::count_if(questions_.begin(), questions_.end(),
                                        [&](const Question& q) { return q.kind == kind; }));
}

int ScriptedPrompts::Message(const wxString& message, const wxString& caption, long style,
                             wxWindow*) {
  // The question is recorded before answering, even when it is unexpected, so CountQuestions and
  // GetQuestions see it.
  questions_.push_back({"message", message, caption, style});
  if (messages_.empty()) {
    ADD_FAILURE() << "Unexpected message box \"" << caption << "\": " << message;
    return wxCANCEL;
  }
  MessageAnswer answer = std::move(messages_.front());
  messages_.pop_front();
  // onAsked runs while the box is being asked, before its answer is returned.
  if (answer.onAsked) answer.onAsked();
  return answer.answer;
}

wxString ScriptedPrompts::SelectFile(const wxString& message, const wxString&, long style,
                                     wxWindow*) {
  questions_.push_back({"file", message, "", style});
  if (files_.empty()) {
    ADD_FAILURE() << "Unexpected file selector: " << message;
    return "";
  }
  const wxString path = files_.front();
  files_.pop_front();
  return path;
}

bool ScriptedPrompts::AskText(const wxString& message, const wxString& caption, wxString& text,
                              wxWindow*) {
  questions_.push_back({"text", message, caption, 0});
  if (texts_.empty()) {
    ADD_FAILURE() << "Unexpected text prompt: " << message;
    return false;
  }
  const std::optional<wxString> answer = texts_.front();
  texts_.pop_front();
  // An empty optional stands for a cancelled prompt: text stays unchanged and false is returned.
  if (!answer) return false;
  text = *answer;
  return true;
}

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::string& path)
    : previous_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(path);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() {
  // The error_code overload keeps the destructor from throwing if the old directory can no longer
  // be entered.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}
