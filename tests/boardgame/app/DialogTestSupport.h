#pragma once

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "boardgame/app/VLSettings.h"
#include "tests/gamewin/GuiTest.h"
#include "tests/support/TestDictionary.h"

// The dialogs of the board game on an ini file of the test's own.
class DialogTest : public ::testing::Test {
 protected:
  VLSettings WithIni(const std::string& text) {
    WriteBytes(dir_.Path(kVLIniFile), text);
    return settings_;
  }
  std::string IniText() const { return ReadBytes(dir_.Path(kVLIniFile)); }

  TempDir dir_;
  VLSettings settings_{IniFile(dir_.Path(kVLIniFile))};
};

// The items of a choice, or the options of a radio box.
std::vector<std::string> Items(const wxChoice& choice);
std::vector<std::string> Items(const wxRadioBox& box);
// The texts of a dialog's labels, in creation order.
std::vector<std::string> Labels(wxWindow& dialog);

// A user's choice: the selection, then the control's event.
void Choose(wxChoice& choice, int index);
void Choose(wxRadioBox& box, int index);

// How a test ends a dialog without its buttons.
void CloseFromTitleBar(wxDialog& dialog);
void PressEscape(wxDialog& dialog);

#include <memory>

#include "boardgame/rules/VLGame.h"

// A game for dialogs that hand it settings; its notices do nothing.
class QuietGame : public VLGame {
 public:
  using VLGame::VLGame;
  void ShowPlayer(int, int) override {}
  int ConfirmOverride(const OverrideQuestion&) override { return 0; }
  std::string PickTiles(int, const std::string&) override { return ""; }
};

// A standard game of players players, set up as the program does (not
// started).
std::unique_ptr<QuietGame> MakeQuietGame(Dictionary& dictionary, int players);

// The labels of a dialog's sliders, in creation order.
std::vector<std::string> SliderLabels(wxWindow& dialog);
// The values of a dialog's sliders, in creation order.
std::vector<int> SliderValues(wxWindow& dialog);
