#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/Game.h"
#include "gamewin/ColourNames.h"
#include "gamewin/GameCanvas.h"
#include "gamewin/GameFrame.h"
#include "gamewin/GameMenu.h"
#include "gamewin/GamePanel.h"
#include "gamewin/IniFile.h"
#include "gamewin/ProgramWindow.h"

// A frame on the framework with parts that record what reaches them.

inline constexpr char kTestIni[] = "test.ini";

// A game of a given size whose Save writes "row <n>" lines (and "edits
// <n>" once edited) and whose Load reads them back, failing when a line is
// "bad".
class TestGame : public Game {
 public:
  TestGame(int rows, int cols) : rows_(rows), cols_(cols) {}

  // Work that Save writes.
  void Edit() { ++edits_; }

  void Save(std::ostream& out) override {
    for (int i = 0; i < rows_; ++i) out << "row " << i << '\n';
    if (edits_ > 0) out << "edits " << edits_ << '\n';
    if (failSave) out.setstate(std::ios::failbit);
  }
  int Load(std::istream& in) override {
    std::string line;
    while (std::getline(in, line)) {
      if (line == "bad") return -1;
      loaded.push_back(line);
    }
    return 0;
  }
  int GetRows() const override { return rows_; }
  int GetCols() const override { return cols_; }

  bool failSave = false;
  std::vector<std::string> loaded;

 private:
  int rows_;
  int cols_;
  int edits_ = 0;
};

class TestFrame;

class TestCanvas : public ProgramWindow<GameCanvas, TestFrame> {
 public:
  TestCanvas(wxFrame* frame, int width, int height) : ProgramWindow(frame, width, height, 3, 0) {
    const IniFile ini(kTestIni);
    AddColourResource(ini, 0, "Background", "CanvasBackground", kWhite);
    AddColourResource(ini, 1, "Normal Square", "NormalSquare", 5);
    AddColourResource(ini, 2, "Cursor", "Cursor", 7);
  }

  // Whether the frame still offered a game while this canvas was told of
  // each game change (inline below, once TestFrame is complete).
  void SetGame(Game* game) override;
  std::vector<bool> frameHadGame;

  std::vector<std::string> events;
  // The rectangles invalidated, in order; the whole window is the client
  // rectangle.
  std::vector<wxRect> invalidated;
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override {
    invalidated.push_back(rect != nullptr ? *rect : GetClientRect());
    ProgramWindow::Refresh(eraseBackground, rect);
  }

 protected:
  void OnCellLeftClick(int row, int col) override { Log("cell left", row, col); }
  void OnCellRightClick(int row, int col) override { Log("cell right", row, col); }
  void OnCellMotion(int row, int col) override { Log("cell motion", row, col); }
  void OnOutsideLeftClick(int x, int y) override { Log("outside left", x, y); }
  void OnOutsideRightClick(int x, int y) override { Log("outside right", x, y); }
  void OnOutsideMotion(int x, int y) override { Log("outside motion", x, y); }
  void OnKey(int keyCode) override { events.push_back("key " + std::to_string(keyCode)); }
  void DrawCell(int row, int col) override { FillCell(row, col, true, 1); }

 private:
  void Log(const char* what, int a, int b) {
    events.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
  }
};

class TestPanel : public ProgramWindow<GamePanel, TestFrame> {
 public:
  TestPanel(wxFrame* frame, int x, int width, int height, std::string_view buttons, int lines)
      : ProgramWindow(frame, x, width, height, buttons, lines) {}

  std::vector<int> pressed;

 protected:
  void OnButton(int index) override { pressed.push_back(index); }
};

// One extra top menu "&Tools" with item 101, which the menu handles itself,
// and item 102, which swaps in a new menu bar from inside its own handler.
class TestMenu : public ProgramWindow<GameMenu, TestFrame> {
 public:
  enum : int { kOwnCommand = 101, kSwapMenuBar = 102 };

  TestMenu(GameCanvas* canvas, std::string appName = "gwtest")
      : ProgramWindow(std::move(appName), "Test Program", "Test Program v2.0", IniFile(kTestIni),
                      canvas, 1) {}

  int HandleCommand(int id) override;

  std::vector<int> ownCommands;
  std::vector<std::string> gameItems;

 protected:
  void AddMenus() override {
    auto* tools = new wxMenu;
    tools->Append(kOwnCommand, "&Own Command", "A command of the program");
    tools->Append(kSwapMenuBar, "S&wap Menus", "A new menu bar");
    Append(tools, "&Tools");
  }
  void EnableGameItems() override { gameItems.push_back("enable"); }
  void DisableGameItems() override { gameItems.push_back("disable"); }
};

class TestFrame : public ProgramFrame<TestGame> {
 public:
  TestFrame() : ProgramFrame("Test Program", 650, 500, "gwtest", "*.tst") {}

  // What the next New makes: a game of this size, or none.
  bool newMakesGame = true;
  int newRows = 5;
  int newCols = 7;
  int gamesCreated = 0;
  int gamesFromFile = 0;

  TestCanvas* GetTestCanvas() const { return dynamic_cast<TestCanvas*>(GetCanvas()); }
  TestPanel* GetTestPanel() const { return dynamic_cast<TestPanel*>(GetPanel()); }
  TestMenu* GetTestMenu() const { return dynamic_cast<TestMenu*>(GetGameMenu()); }

 protected:
  // A header line "test <rows> <cols>" before the game's records.
  void WriteGame(std::ostream& out) override {
    out << "test " << GetGame()->GetRows() << ' ' << GetGame()->GetCols() << '\n';
    GameFrame::WriteGame(out);
  }
  std::unique_ptr<Game> CreateGame() override {
    ++gamesCreated;
    return newMakesGame ? std::make_unique<TestGame>(newRows, newCols) : nullptr;
  }
  std::unique_ptr<Game> CreateGameFromFile(std::istream& in, LoadFailure&) override {
    ++gamesFromFile;
    std::string tag;
    int rows = 0;
    int cols = 0;
    if (!(in >> tag >> rows >> cols) || tag != "test") return nullptr;
    in.ignore(1);
    return std::make_unique<TestGame>(rows, cols);
  }
  GamePanel* CreatePanel(int x, int width, int height) override {
    return new TestPanel(this, x, width, height, "Pass@Done@Auto", 4);
  }
  GameCanvas* CreateCanvas(int width, int height) override {
    return new TestCanvas(this, width, height);
  }
  GameMenu* CreateMenuBar() override { return new TestMenu(GetCanvas()); }
};

inline void TestCanvas::SetGame(Game* game) {
  GameCanvas::SetGame(game);
  if (GetGameFrame() != nullptr) frameHadGame.push_back(Frame().CurrentGame() != nullptr);
}

inline int TestMenu::HandleCommand(int id) {
  if (id == kOwnCommand) {
    ownCommands.push_back(id);
    return 0;
  }
  if (id == kSwapMenuBar) {
    ownCommands.push_back(id);
    Frame().SwitchMenuBar(new TestMenu(GetCanvas()));
    return 0;
  }
  return GameMenu::HandleCommand(id);
}
