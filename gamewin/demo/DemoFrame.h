#pragma once

#include "gamewin/ProgramWindow.h"
#include "gamewin/demo/DemoGame.h"

class DemoCanvas;
class DemoPanel;

inline constexpr char kDemoAppName[] = "gwdemo";
inline constexpr char kDemoTitle[] = "Game Window Demo";
inline constexpr char kDemoIniFile[] = "gwdemo.ini";

// The demonstration's main window. Saved grids ("*.dmo") start with the
// line "demo <rows> <cols>", followed by the game's rows.
class DemoFrame : public ProgramFrame<DemoGame> {
 public:
  DemoFrame();

  void UpdatePanel();
  void ShowStatus(const wxString& text);
  void OnPanelButton(int index);

 protected:
  void WriteGame(std::ostream& out) override;
  std::unique_ptr<Game> CreateGame() override;
  std::unique_ptr<Game> CreateGameFromFile(std::istream& in, LoadFailure& failure) override;
  GamePanel* CreatePanel(int x, int width, int height) override;
  GameCanvas* CreateCanvas(int width, int height) override;
  GameMenu* CreateMenuBar() override;

 private:
  DemoPanel* demoPanel_ = nullptr;
};
