#include "boardgame/app/WinVLGame.h"

#include "boardgame/app/VLCanvas.h"
#include "boardgame/app/VLFrame.h"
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

int WinVLGame::ConfirmOverride(const std::string& text) {
  const wxString question = wxString::FromUTF8(text) + " - accept anyway?";
  frame_.MarkMessageSquare(text);
  const int answer = Prompts().MessageClearOf(question, "Override", wxYES_NO | wxCANCEL, &frame_,
                                              frame_.Canvas().QuestionedRects(text));
  frame_.UnmarkMessageSquare(text);
  return answer == wxYES ? 1 : 0;
}

std::string WinVLGame::PickTiles(int count, const std::string& message) {
  if (!message.empty()) {
    Prompts().Message(wxString::FromUTF8(message), "You can't do that!", wxOK | wxCENTRE, nullptr);
  }
  return frame_.ChooseTiles(count);
}
