// Takes a picture of winvl32 with a game in play: a few computer moves
// for both players, then a word of player 1 half laid on the board and a
// tile selected on the rack:  winvl_screenshot winvl32.png
// Run it in the run directory (vlmed.dic) on an X server:
//   cd build/run && ../../tests/gamewin/RunUnderXvfb.sh ./winvl_screenshot shot.png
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

// Lays all but the last new tile of the best word, then selects that one.
void HalfLayTheBestWord(VLFrame& frame) {
  WinVLGame& game = *frame.CurrentGame();
  VLCanvas& canvas = frame.Canvas();
  Player& player = game.GetPlayer(-1);
  player.GenerateMoves(game.IsFirstMove());
  const Move best = player.Best();
  TheHintGroup.Clear();
  const wxPoint origin = canvas.GetRackOrigin();
  const int cw = canvas.GetCellWidth();
  auto rackTile = [&](int index) {
    return wxPoint(origin.x + index * cw + cw, origin.y + 5 + canvas.GetCellHeight() / 2);
  };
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
    Click(canvas, rackTile(static_cast<int>(index)));
    if (--tilesLeft == 0) return;
    Click(canvas, canvas.CellCentre(row - 1, col - 1));
  }
}

}  // namespace

class WinVLScreenshotApp : public wxApp {
 public:
  bool OnInit() override {
    if (argc < 2) {
      std::cerr << "usage: winvl_screenshot winvl32.png\n";
      return false;
    }
    wxInitAllImageHandlers();
    VLFrame* frame = VLApp::StartUp();
    SetTopWindow(frame);
    {
      AcceptChooseGame hook;
      hook.Register();
      frame->NewGame();
      hook.Unregister();
    }
    if (frame->CurrentGame() == nullptr) return false;
    for (int move = 0; move < 6; ++move) PressPanelButton(*frame, "Auto");
    frame->Canvas().SetRacksShown(true);
    HalfLayTheBestWord(*frame);
    const wxString path = argv[1];
    shot_.Bind(wxEVT_TIMER, [frame, path](wxTimerEvent&) {
      if (!SaveWindowShot(*frame, path, ShotArea::Whole))
        std::cerr << "cannot save " << path << "\n";
      frame->Close(true);
    });
    shot_.StartOnce(800);
    return true;
  }

 private:
  wxTimer shot_;
};

wxIMPLEMENT_APP(WinVLScreenshotApp);
