#pragma once

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

#include "boardgame/app/VLCanvas.h"
#include "boardgame/app/VLFrame.h"
#include "boardgame/app/VLGamePanel.h"
#include "tests/gamewin/GuiTest.h"
#include "tests/support/TestDictionary.h"

// winvl32 as it starts, in a directory of its own: the ini file given by
// the test (with [Misc] Dictionary naming the build's vlmed.dic unless the
// test names another), the program's start-up, and the user's mouse and
// keys on the board view and the panel.
class WinVLTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Writes winvl.ini: [Misc] with the misc lines (and "Dictionary=" the
  // build's vlmed.dic unless they name one), then the other sections.
  void WriteIni(const std::string& misc, const std::string& sections = "");
  std::string IniText() const;
  // The program's start-up (VLApp::OnInit); the frame is shown.
  void StartUp();
  // File, New game with "Choose Game" answered: rule set (1-based), player
  // count and "Allow Cheating".
  void NewGame(int ruleSet = 1, int players = 2, bool allowCheating = true);

  VLFrame& Frame() { return *frame_; }
  VLCanvas& Canvas() { return frame_->Canvas(); }
  WinVLGame& Game() { return *frame_->CurrentGame(); }

  // A menu command, as choosing it from the menu bar.
  void Command(int id);
  void Button(const wxString& label);
  // A left click on board square (row, col), 1-based.
  void ClickSquare(int row, int col);
  // A left click on rack tile index (in the rack string) of the player to
  // move, which must be in view.
  void ClickRackTile(int index);
  void Type(int key);
  // A click in the rack band when the rack is hidden (two humans play).
  void RevealRack();
  // Lays the move's new tiles by clicks (rack tile, then square).
  void Lay(const Move& move);
  // The computer's best move for the player to move, as a hint.
  Move BestMove();
  // The centre pixel of board square (row, col), 1-based.
  wxPoint SquareCentre(int row, int col) const;
  wxString StatusText() const;
  // The play panel's lines.
  std::vector<wxString> PanelLines() const;
  // The last history line of the game as Save writes it.
  std::string LastRecord();

  TempDir dir_;
  ScopedWorkingDirectory cwd_{dir_.Path()};
  wxWeakRef<VLFrame> frame_;
};
