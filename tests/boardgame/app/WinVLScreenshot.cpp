// Takes a picture of winvl32 with a game in play: a few computer moves
// for both players, then a word of player 1 half laid on the board and a
// tile selected on the rack:  winvl_screenshot [--screen] winvl32.png
// (--screen: the frame fills the screen, and the picture is the screen).
// Run it in the run directory (vlmed.dic) on an X server:
//   cd build/run && ../../tests/gamewin/RunUnderXvfb.sh ./winvl_screenshot shot.png
// scripts/screenshots takes the pictures of the README.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <iostream>

#include "boardgame/app/VLApp.h"
#include "boardgame/app/VLCanvas.h"
#include "boardgame/app/VLFrame.h"
#include "boardgame/app/VLGamePanel.h"
#include "boardgame/rules/HintGroup.h"
#include "tests/gamewin/Screenshot.h"

namespace {

void Press(wxWindow& button) {
  wxCommandEvent click(wxEVT_BUTTON, button.GetId());
  click.SetEventObject(&button);
  button.ProcessWindowEvent(click);
}

// "Choose Game" answered with its preselection (two players).
class AcceptChooseGame : public wxModalDialogHook {
 protected:
  int Enter(wxDialog* dialog) override {
    dialog->CallAfter([dialog] {
      for (wxWindow* child : dialog->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == "OK") {
          Press(*button);
        }
      }
    });
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

void Click(VLCanvas& canvas, wxPoint at) {
  wxMouseEvent event(wxEVT_LEFT_UP);
  event.SetPosition(at);
  event.SetEventObject(&canvas);
  canvas.ProcessWindowEvent(event);
}

void PressPanelButton(VLFrame& frame, const wxString& label) {
  for (wxWindow* child : frame.GamePanelOf().GetChildren()) {
    if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label) {
      Press(*button);
    }
  }
}

wxPoint RackTileCentre(const VLCanvas& canvas, int index) {
  const wxPoint origin = canvas.GetRackOrigin();
  return {origin.x + index * canvas.GetCellWidth() + canvas.GetCellWidth(),
          origin.y + 5 + canvas.GetCellHeight() / 2};
}

// Lays all but the last new tile of the best word, then selects that one.
void HalfLayTheBestWord(VLFrame& frame) {
  WinVLGame& game = *frame.CurrentGame();
  VLCanvas& canvas = frame.Canvas();
  Player& player = game.GetPlayer(-1);
  player.GenerateMoves(game.IsFirstMove());
  const Move best = player.Best();
  game.Turn().TheHintGroup.Clear();
  std::string rack = canvas.Entry().Rack();
  int row = best.row;
  int col = best.col;
  int tilesLeft = 0;
  for (const char ch : best.Pattern()) tilesLeft += ch != '-' ? 1 : 0;
  for (std::size_t i = 0; i < best.Word().size();
       ++i, best.dir == Direction::Across ? ++col : ++row) {
    if (best.pattern[i] == '-') continue;
    const char tile = IsBlankLetter(best.word[i]) ? '_' : best.word[i];
    const std::size_t index = rack.find(tile);
    if (index == std::string::npos) return;
    rack[index] = '*';
    Click(canvas, RackTileCentre(canvas, static_cast<int>(index)));
    if (--tilesLeft == 0) return;
    Click(canvas, canvas.CellCentre(row - 1, col - 1));
  }
}

}  // namespace

class WinVLScreenshotApp : public ProgramShotApp {
 public:
  bool OnInit() override {
    if (!ReadArguments("winvl_screenshot")) return false;
    wxInitAllImageHandlers();
    frame_ = VLApp::StartUp();
    SetTopWindow(frame_);
    Request().SizeFrame(*frame_);
    // The game is laid out once the frame has its size.
    play_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      if (Play()) {
        ShootAfter(*frame_, 800);
      } else {
        frame_->Close(true);
      }
    });
    play_.StartOnce(300);
    return true;
  }

 private:
  bool Play() {
    {
      AcceptChooseGame hook;
      hook.Register();
      frame_->NewGame();
      hook.Unregister();
    }
    if (frame_->CurrentGame() == nullptr) return false;
    for (int move = 0; move < 6; ++move) PressPanelButton(*frame_, "Auto");
    // Shown as its player would: a click on the hidden rack.
    VLCanvas& canvas = frame_->Canvas();
    if (!canvas.RacksShown()) Click(canvas, RackTileCentre(canvas, 0));
    HalfLayTheBestWord(*frame_);
    return true;
  }

  VLFrame* frame_ = nullptr;
  wxTimer play_;
};

wxIMPLEMENT_APP(WinVLScreenshotApp);
