#pragma once

#include <string>

#include "gamewin/GameDialog.h"

class LetterPool;
class wxTextCtrl;

// The tiles left in a game's pool, as the dialog opened: "Current Pool
// Contents" to look at, or "Choose Tiles" with a "Draw:" field for the
// toDraw tiles the player draws ("BE_", '_' the blank; at most kTilesLimit),
// under a line that says how many.
// "OK" ends it with kOk; the title bar ends it without an answer.
class ShowPoolDlg : public GameDialog {
 public:
  enum : int { kOk = 0 };
  enum class Form { Contents, ChooseTiles };
  static constexpr std::size_t kTilesLimit = 63;

  ShowPoolDlg(const LetterPool& pool, Form form, int toDraw = 0);

  // What was typed under "Draw:" when "OK" ended the dialog; "" otherwise.
  const std::string& Tiles() const { return tiles_; }

 protected:
  void OnButton(int id) override;

 private:
  wxTextCtrl* drawText_ = nullptr;
  std::string tiles_;
};
