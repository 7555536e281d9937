/*
 * Sets the play panel's message lines from the game's status text and passes button presses on to
 * the frame. The frame's handler takes the same indexes as the '@'-separated button labels.
 */
#include "boardgame/app/VLGamePanel.h"

#include "boardgame/app/VLFrame.h"
#include "boardgame/play/GameStatusText.h"

namespace {

constexpr int kFirstPlayerLine = 2;

}  // namespace

VLGamePanel::VLGamePanel(wxFrame* frame, int x, int width, int height)
    : ProgramWindow(frame, x, width, height, "Pass@Done@Auto@Next@Run@Stop@Undo@Redo", 6) {}

void VLGamePanel::ShowGameStatus(VLGame* game) {
  if (game == nullptr) {
    ClearMessages(0, -1);
    return;
  }
  const std::vector<std::string> lines = GameStatusLines(*game);
  // Status lines beyond the panel's own lines are dropped, and panel lines past the end of the
  // status list keep their old text.
  for (int i = 0; i < static_cast<int>(lines.size()) && i < GetMessageCount(); ++i) {
    SetMessage(i, wxString::FromUTF8(lines[static_cast<std::size_t>(i)]));
  }
}

void VLGamePanel::ClearPlayerFields() { ClearMessages(kFirstPlayerLine, -1); }

void VLGamePanel::OnButton(int index) { Frame().OnButton(index); }
