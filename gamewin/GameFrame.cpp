#include "gamewin/GameFrame.h"

#include <wx/filedlg.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "gamecore/AtomicFile.h"
#include "gamewin/BackgroundSearch.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/GameCanvas.h"
#include "gamewin/GameMenu.h"
#include "gamewin/GamePanel.h"
#include "gamewin/HelpBook.h"
#include "gamewin/ProgramFile.h"
#include "gamewin/UserPrompts.h"

namespace {

constexpr int kMaxPanelWidth = 250;

}  // namespace

GameFrame::GameFrame(const wxString& title, int width, int height, std::string appName,
                     std::string fileWildcard)
    : wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), wxSize(width, height), wxDEFAULT_FRAME_STYLE,
              "frame"),
      appName_(std::move(appName)),
      fileWildcard_(std::move(fileWildcard)) {
  CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
  Bind(wxEVT_MENU, &GameFrame::OnMenuEvent, this);
  Bind(wxEVT_SIZE, &GameFrame::OnSizeEvent, this);
  Bind(wxEVT_CLOSE_WINDOW, &GameFrame::OnCloseEvent, this);
  Bind(wxEVT_ACTIVATE, &GameFrame::OnActivateEvent, this);
}

GameFrame::~GameFrame() { SetCurrentGame(nullptr); }

void GameFrame::CreateChildren() {
  const wxSize client = GetClientSize();
  const int canvasWidth = (client.x + client.x) / 3;
  canvas_ = CreateCanvas(canvasWidth, client.y);
  panel_ = CreatePanel(canvasWidth, client.x / 3, client.y);
  menuBar_ = CreateMenuBar();
  menuBar_->Build();
  SetMenuBar(menuBar_);
  canvas_->Show();
  panel_->Show();
  SetFrameIcon();
  Show();
  SetStatusText("Welcome!", 0);
}

void GameFrame::NewGame() {
  wxCHECK_RET(canvas_ != nullptr, "CreateChildren first");
  if (!ConfirmDiscard()) return;
  SetCurrentGame(nullptr);
  SetCurrentGame(CreateGame());
  canvas_->Repaint();
}

void GameFrame::LoadGame() {
  wxCHECK_RET(canvas_ != nullptr, "CreateChildren first");
  if (!ConfirmDiscard()) return;
  SetCurrentGame(nullptr);
  const wxString path = Prompts().SelectFile("Load game file", wxString::FromUTF8(fileWildcard_),
                                             wxFD_OPEN | wxFD_FILE_MUST_EXIST, this);
  if (!path.empty()) {
    int result = -1;
    std::ifstream in(std::string(path.fn_str()));
    if (in) {
      if (std::unique_ptr<Game> game = CreateGameFromFile(in)) {
        SetCurrentGame(std::move(game));
        result = ReadGame(in);
      }
    }
    if (result != 0) {
      // Nothing may show the half-replayed game while the box is open.
      SetCurrentGame(nullptr);
      canvas_->Repaint();
      Prompts().Message("Failed to open game file or replay moves!", "Load failed", wxOK | wxCENTRE,
                        nullptr);
    }
  }
  // Once more: a game may know its size only after its records were read.
  menuBar_->SetGame(game_.get());
  canvas_->SetGame(game_.get());
  canvas_->Repaint();
}

void GameFrame::SaveGame() {
  if (!game_) return;
  const wxString path =
      Prompts().SelectFile("Save game file", wxString::FromUTF8(fileWildcard_), wxFD_SAVE, this);
  if (path.empty()) return;
  const std::string error =
      WriteFileAtomically(std::string(path.fn_str()), [this](std::ostream& out) {
        WriteGame(out);
        return static_cast<bool>(out);
      });
  if (!error.empty()) {
    Prompts().Message(wxString::FromUTF8(error), "Save failed", wxOK | wxCENTRE | wxICON_ERROR,
                      this);
  }
}

void GameFrame::LayoutChildren() {
  const wxSize client = GetClientSize();
  const int panelWidth = std::min(client.x / 3, kMaxPanelWidth);
  if (panel_ != nullptr) panel_->SetSize(client.x - panelWidth, 0, panelWidth, client.y);
  if (canvas_ != nullptr) canvas_->Resize(client.x - panelWidth, client.y);
}

void GameFrame::SwitchPanel(GamePanel* panel) {
  if (panel == panel_ || panel == nullptr) return;
  if (panel_ != nullptr) panel_->Hide();
  panel_ = panel;
  panel_->Show();
  LayoutChildren();
}

void GameFrame::SwitchMenuBar(GameMenu* menuBar) {
  if (menuBar == menuBar_ || menuBar == nullptr) return;
  menuBar->Build();
  GameMenu* const previous = menuBar_;
  SetMenuBar(menuBar);
  menuBar_ = menuBar;
  menuBar_->SetGame(game_.get());
  retiredMenuBar_.reset(previous);
}

void GameFrame::WriteGame(std::ostream& out) { game_->Save(out); }

int GameFrame::ReadGame(std::istream& in) { return game_->Load(in); }

bool GameFrame::ConfirmDiscard() {
  if (!game_ || game_->CanDiscard() != 0) return true;
  return Prompts().Message("Discard current game?", "Confirm", wxYES_NO | wxCANCEL, this) == wxYES;
}

void GameFrame::SetCurrentGame(std::unique_ptr<Game> game) {
  // Canvas and menu bar let go of the old game before it is deleted, and
  // no longer find it through the frame while they do.
  if (game_) {
    const std::unique_ptr<Game> old = std::move(game_);
    if (canvas_ != nullptr) canvas_->SetGame(nullptr);
    if (menuBar_ != nullptr) menuBar_->SetGame(nullptr);
  }
  game_ = std::move(game);
  if (!game_) return;
  canvas_->SetGame(game_.get());
  menuBar_->SetGame(game_.get());
}

void GameFrame::SetFrameIcon() {
  const wxString file = FindProgramFile(wxString::FromUTF8(appName_) + "_icn.png");
  if (file.empty()) return;
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxIcon icon;
  if (icon.LoadFile(file, wxBITMAP_TYPE_PNG)) SetIcon(icon);
}

void GameFrame::OnMenuEvent(wxCommandEvent& event) {
  if (menuBar_ == nullptr) return;
  if (menuBar_->HandleCommand(event.GetId()) != 0 && ConfirmDiscard()) Close(true);
}

void GameFrame::OnSizeEvent(wxSizeEvent&) { LayoutChildren(); }

void GameFrame::OnCloseEvent(wxCloseEvent&) {
  // Nothing that works on these windows may outlive them.
  AbandonPendingSearch();
  StopCycleTimer();
  CloseHelpBook();
  SetCurrentGame(nullptr);
  Destroy();
}

void GameFrame::OnActivateEvent(wxActivateEvent& event) {
  if (event.GetActive() && canvas_ != nullptr) canvas_->SetFocus();
  event.Skip();
}
