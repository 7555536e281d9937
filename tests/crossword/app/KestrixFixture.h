#pragma once

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include <memory>
#include <string>
#include <vector>

#include "crossword/app/KestrixCanvas.h"
#include "crossword/app/KestrixFrame.h"
#include "crossword/app/KestrixMenuBar.h"
#include "crossword/app/KestrixPanel.h"
#include "tests/gamewin/GuiTest.h"
#include "tests/gamewin/ScopedTmpDir.h"
#include "tests/support/TestDictionary.h"

// The program's shown main frame, as start-up makes it, over a small
// dictionary, working in a directory of its own that also takes its ini
// file and temporary files.
class KestrixFixture : public ::testing::Test {
 protected:
  static const std::vector<std::string> kWords;

  void SetUp() override;
  void TearDown() override;

  // Sends a menu command as choosing it from the menu bar would.
  void Command(int id);
  // File, New game, answering "Grid Size" with rows x cols.
  void NewGrid(int rows, int cols);
  // A new 7 x 7 grid whose top left squares are rows ('#' block, '.'
  // empty, a capital a typed letter); the rest blocks.
  void NewGridOf(const std::vector<std::string>& rows);
  void Key(int keyCode);
  // A click (the button's release) in the middle of a square, or at a
  // pixel.
  void Click(int row, int col, bool right = false);
  void ClickAt(int x, int y, bool right = false);

  CrossWord& Grid() const;
  KestrixCanvas& Canvas() const { return *frame_->GetKestrixCanvas(); }
  KestrixPanel& Panel() const { return *frame_->GetKestrixPanel(); }
  KestrixMenuBar& Menu() const { return *frame_->GetKestrixMenuBar(); }
  wxString Status() const;

  TempDir dir_;
  ScopedWorkingDirectory cwd_{dir_.Path()};
  ScopedTmpDir tmp_{dir_.Path()};
  std::unique_ptr<Dictionary> oldDictionary_;
  wxWeakRef<KestrixFrame> frame_;
};
