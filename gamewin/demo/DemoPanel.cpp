/*
 * Fills the panel's lines from a DemoGame and forwards button presses to the frame by index.
 */
#include "gamewin/demo/DemoPanel.h"

#include "gamewin/demo/DemoFrame.h"
#include "gamewin/demo/DemoGame.h"

DemoPanel::DemoPanel(wxFrame* frame, int x, int width, int height)
    : ProgramWindow(frame, x, width, height, "Clear@Sample", 4) {}

void DemoPanel::ShowGame(const DemoGame* game) {
  ClearMessages(0, -1);
  if (game == nullptr) {
    SetMessage(0, "No grid");
    return;
  }
  SetMessage(0, wxString::Format("Grid: %d x %d", game->GetRows(), game->GetCols()));
  SetMessage(1, wxString::Format("Letters: %d", game->CountLetters()));
  SetMessage(
      2, wxString::Format("Cursor: %c %c", 'A' + game->GetCursorRow(), 'A' + game->GetCursorCol()));
}

void DemoPanel::OnButton(int index) { Frame().OnPanelButton(index); }
