/*
 * Creates the demo's canvas, panel and menu for the framework frame, and writes and reads the .dmo
 * header line. CreateGameFromFile reads only that header and returns an empty grid of that size,
 * leaving the rest of the stream unread. Panel buttons edit the current game, then repaint the
 * canvas and refresh the panel.
 */
#include "gamewin/demo/DemoFrame.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "gamewin/IniFile.h"
#include "gamewin/demo/DemoCanvas.h"
#include "gamewin/demo/DemoGame.h"
#include "gamewin/demo/DemoMenu.h"
#include "gamewin/demo/DemoPanel.h"

namespace {

constexpr int kNewGridSize = 9;

}  // namespace

DemoFrame::DemoFrame() : ProgramFrame(kDemoTitle, 650, 500, kDemoAppName, "*.dmo") {}

void DemoFrame::UpdatePanel() {
  if (demoPanel_ != nullptr) demoPanel_->ShowGame(CurrentGame());
}

void DemoFrame::ShowStatus(const wxString& text) { SetStatusText(text, 0); }

void DemoFrame::OnPanelButton(int index) {
  DemoGame* game = CurrentGame();
  if (game == nullptr) {
    ShowStatus("No grid: choose File, New game");
    return;
  }
  if (index == DemoPanel::kClear) {
    game->ClearLetters();
  } else if (index == DemoPanel::kSample) {
    // Sample writes up to three words on rows 0, 2 and 4, cut at the grid's width; a 9 x 9 grid
    // takes all of them whole.
    const std::string words[] = {"GAME", "WINDOW", "DEMO"};
    for (int row = 0; row < 3 && row < game->GetRows(); ++row) {
      const std::string& word = words[row];
      for (int col = 0; col < static_cast<int>(word.size()) && col < game->GetCols(); ++col) {
        game->SetLetter(row * 2, col, word[static_cast<std::size_t>(col)]);
      }
    }
  }
  GetCanvas()->Repaint();
  UpdatePanel();
}

void DemoFrame::WriteGame(std::ostream& out) {
  const DemoGame* game = CurrentGame();
  // The header comes first so that CreateGameFromFile can size the grid from it.
  out << "demo " << game->GetRows() << ' ' << game->GetCols() << '\n';
  GameFrame::WriteGame(out);
}

std::unique_ptr<Game> DemoFrame::CreateGame() {
  auto game = std::make_unique<DemoGame>(kNewGridSize, kNewGridSize);
  ShowStatus("Type letters; the cursor keys move the cursor");
  return game;
}

std::unique_ptr<Game> DemoFrame::CreateGameFromFile(std::istream& in, LoadFailure&) {
  std::string line;
  if (!std::getline(in, line)) return nullptr;
  std::istringstream header(line);
  std::string tag;
  int rows = 0;
  int cols = 0;
  // Any bad header gives nullptr: "demo 9 9" is accepted, but "demo 0 9" and "demo 26 9" are not,
  // since sizes must be 1..25.
  if (!(header >> tag >> rows >> cols) || tag != "demo" || rows < 1 || cols < 1 ||
      rows > DemoGame::kMaxSize || cols > DemoGame::kMaxSize) {
    return nullptr;
  }
  return std::make_unique<DemoGame>(rows, cols);
}

GamePanel* DemoFrame::CreatePanel(int x, int width, int height) {
  // The pointer is kept so that UpdatePanel can reach the panel; until this runs, UpdatePanel does
  // nothing.
  demoPanel_ = new DemoPanel(this, x, width, height);
  demoPanel_->ShowGame(nullptr);
  return demoPanel_;
}

GameCanvas* DemoFrame::CreateCanvas(int width, int height) {
  return new DemoCanvas(this, width, height, IniFile(kDemoIniFile));
}

GameMenu* DemoFrame::CreateMenuBar() { return new DemoMenu(GetCanvas()); }
