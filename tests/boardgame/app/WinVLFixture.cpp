/*
 * Implements the winvl32 fixture's helpers. Tests write the ini into the temporary directory,
 * start the program, then drive it as a user would. Menu commands, panel buttons, clicks and keys
 * are built as wx events and handed straight to the frame, canvas or panel, so each helper returns
 * after its handlers ran. Modal dialogs those events open are answered by a ModalScript set up
 * beforehand. Every helper reaches the program through frame_, so StartUp must come first, and
 * those that use Game() also need a current game.
 */
#include "tests/boardgame/app/WinVLFixture.h"

#include <wx/radiobox.h>

#include <sstream>

#include "boardgame/app/GetGameDlg.h"
#include "boardgame/app/VLApp.h"
#include "boardgame/rules/HintGroup.h"
#include "gamewin/GameMenu.h"
#include "tests/boardgame/app/DialogTestSupport.h"
#include "tests/support/RunDir.h"

// frame_ is a weak reference, so it is null here when a test already closed the frame; the pumped
// events let a close finish before the next test.
void WinVLTest::TearDown() {
  if (frame_) frame_->Close(true);
  PumpEvents(10);
}

void WinVLTest::WriteIni(const std::string& misc, const std::string& sections) {
  // The build's dictionary is added only when misc names none: WriteIni("") writes [Misc] with
  // vlmed.dic's path, while WriteIni("Dictionary=few.dic\n") keeps just that line.
  const std::string dictionary = misc.find("Dictionary=") == std::string::npos
                                     ? "Dictionary=" + RunDirFile("vlmed.dic") + "\n"
                                     : "";
  WriteBytes(dir_.Path(kVLIniFile), "[Misc]\n" + dictionary + misc + sections);
}

std::string WinVLTest::IniText() const { return ReadBytes(dir_.Path(kVLIniFile)); }

void WinVLTest::StartUp() {
  frame_ = VLApp::StartUp();
  ASSERT_TRUE(PumpUntil([this] { return frame_->IsShownOnScreen(); }));
  frame_->Raise();
  PumpEvents(20);
}

void WinVLTest::NewGame(int ruleSet, int players, bool allowCheating) {
  ModalScript script;
  // The answer is queued before the command because the dialog is modal; rule set and player count
  // are 1-based, so NewGame(2, 3) picks choice entry 1 and radio button 2; the rule-set choice is
  // skipped when the dialog has none or it is empty.
  script.Then([&](wxDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Choose Game");
    const auto choices = ControlsOf<wxChoice>(dialog);
    if (!choices.empty() && choices[0]->GetCount() > 0) Choose(*choices[0], ruleSet - 1);
    Choose(*ControlsOf<wxRadioBox>(dialog).at(0), players - 1);
    ControlsOf<wxCheckBox>(dialog).at(0)->SetValue(allowCheating);
    ClickButton(dialog, "OK");
  });
  Command(GameMenu::kNewGame);
  ASSERT_NE(frame_->CurrentGame(), nullptr);
}

void WinVLTest::Command(int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(frame_.get());
  frame_->ProcessWindowEvent(event);
}

void WinVLTest::Button(const wxString& label) { ClickButton(frame_->GamePanelOf(), label); }

namespace {

void LeftClick(wxWindow& window, wxPoint at) {
  wxMouseEvent event(wxEVT_LEFT_UP);
  event.SetPosition(at);
  event.SetEventObject(&window);
  window.ProcessWindowEvent(event);
}

}  // namespace

wxPoint WinVLTest::SquareCentre(int row, int col) const {
  const VLCanvas& canvas = frame_->Canvas();
  return canvas.CellCentre(row - 1, col - 1);
}

void WinVLTest::ClickSquare(int row, int col) { LeftClick(Canvas(), SquareCentre(row, col)); }

void WinVLTest::ClickRackTile(int index) {
  const wxPoint origin = Canvas().GetRackOrigin();
  const int cw = Canvas().GetCellWidth();
  // The position in view subtracts the rack's scroll, and the click lands in the tile's middle, a
  // tile starting half a cell in and 5 pixels down: index 3 with scroll 1 and 30-pixel cells
  // clicks origin.x + 90.
  const int p = index - Canvas().Entry().RackScroll(Game().CurrentPlayer());
  LeftClick(Canvas(), {origin.x + p * cw + cw, origin.y + 5 + Canvas().GetCellHeight() / 2});
}

void WinVLTest::RevealRack() {
  if (!Canvas().RacksShown()) ClickRackTile(0);
  EXPECT_TRUE(Canvas().RacksShown());
}

void WinVLTest::Type(int key) {
  wxKeyEvent event(wxEVT_CHAR);
  event.m_keyCode = key;
  event.SetEventObject(&Canvas());
  Canvas().ProcessWindowEvent(event);
}

void WinVLTest::Lay(const Move& move) {
  // used keeps a doubled letter from taking one rack slot twice; a '-' in the pattern is a square
  // the word passes over, so the position advances without a click.
  std::vector<bool> used(Canvas().Entry().Rack().size(), false);
  int row = move.row;
  int col = move.col;
  for (std::size_t i = 0; i < move.Word().size(); ++i) {
    if (move.pattern[i] != '-') {
      const char tile = IsBlankLetter(move.word[i]) ? '_' : move.word[i];
      const std::string& rack = Canvas().Entry().Rack();
      std::size_t index = 0;
      while (index < rack.size() && (rack[index] != tile || used[index])) ++index;
      ASSERT_LT(index, rack.size()) << tile << " not on the rack " << rack;
      used[index] = true;
      ClickRackTile(static_cast<int>(index));
      ClickSquare(row, col);
    }
    if (move.dir == Direction::Across) {
      ++col;
    } else {
      ++row;
    }
  }
}

Move WinVLTest::BestMove() {
  Player& player = Game().GetPlayer(-1);
  player.GenerateMoves(Game().IsFirstMove());
  const Move best = player.Best();
  Game().Turn().TheHintGroup.Clear();
  return best;
}

wxString WinVLTest::StatusText() const { return frame_->GetStatusBar()->GetStatusText(0); }

std::vector<wxString> WinVLTest::PanelLines() const {
  std::vector<wxString> lines;
  const VLGamePanel& panel = frame_->GamePanelOf();
  for (int i = 0; i < panel.GetMessageCount(); ++i) lines.push_back(panel.GetMessage(i));
  return lines;
}

std::string WinVLTest::LastRecord() {
  std::ostringstream out;
  Game().Save(out);
  const std::string text = out.str();
  // Trailing newlines are skipped before the search: "a\nb\n\n" gives end 2 and start 1, and
  // returns "b"; with no earlier newline the text from 0 is returned.
  const std::size_t end = text.find_last_not_of('\n');
  const std::size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start + 1));
}
