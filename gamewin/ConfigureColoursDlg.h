#pragma once

#include <vector>

#include "gamewin/GameDialog.h"
#include "gamewin/IniFile.h"

class GameCanvas;
class wxChoice;

// "Configure Colours": one choice of ColourNames for each colour slot of the
// canvas. Every change is previewed on the canvas at once; "Save these
// Colours" writes the choices to section "Colours" (a failed write is
// reported); closing the dialog leaves only saved colours on the canvas.
class ConfigureColoursDlg : public GameDialog {
 public:
  ConfigureColoursDlg(GameCanvas& canvas, IniFile ini);
  // Reads the colours back from the ini file and repaints the canvas.
  ~ConfigureColoursDlg() override;

  enum : int { kDone = 0, kSaveColours = 1 };

 protected:
  void OnButton(int id) override;

 private:
  // Shows the selection on the canvas while the resources keep the colours
  // they had when the dialog opened.
  void Preview();
  void SaveColours();

  GameCanvas& canvas_;
  IniFile ini_;
  std::vector<wxChoice*> choices_;
  std::vector<int> savedColours_;
};
