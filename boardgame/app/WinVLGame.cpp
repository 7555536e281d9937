/*
 * Relays VLGame's callbacks to the main window. Turn changes go to the frame's display, override
 * questions to a Yes/No/Cancel box with the questioned square marked, and tile picks to the
 * frame's chooser after any refusal message.
 */
#include "boardgame/app/WinVLGame.h"

#include "boardgame/app/VLCanvas.h"
#include "boardgame/app/VLFrame.h"
#include "boardgame/play/OverrideQuestionText.h"
#include "gamewin/UserPrompts.h"

WinVLGame::WinVLGame(VLFrame& frame, int gameNumber, bool allowCheating, const GameRules& rules,
                     Dictionary& dictionary)
    : VLGame(rules, dictionary),
      frame_(frame),
      gameNumber_(gameNumber),
      allowCheating_(allowCheating) {}

void WinVLGame::ShowPlayer(int, int flag) {
  // Replayed turns (Load, Redo) come too fast to show one by one.
  frame_.ShowPlayer(flag != 0 && GetBoard().Replaying() == 0);
}

int WinVLGame::ConfirmOverride(const OverrideQuestion& question) {
  const wxString text = wxString::FromUTF8(OverrideQuestionText(question)) + " - accept anyway?";
  frame_.MarkMessageSquare(question);
  // The mark is removed after the box closes, whatever the answer. Yes gives 1; No and Cancel both
  // give 0.
  const int answer = Prompts().MessageClearOf(text, "Override", wxYES_NO | wxCANCEL, &frame_,
                                              frame_.Canvas().QuestionedRects(question));
  frame_.UnmarkMessageSquare(question);
  return answer == wxYES ? 1 : 0;
}

std::string WinVLGame::PickTiles(int count, const std::string& message) {
  if (!message.empty()) {
    // The refusal box has no parent window and closes before the chooser opens.
    Prompts().Message(wxString::FromUTF8(message), "You can't do that!", wxOK | wxCENTRE, nullptr);
  }
  return frame_.ChooseTiles(count);
}
