#include "gamewin/GameFrame.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/image.h>

#include <algorithm>
#include <istream>
#include <utility>

#include "dictionary/InputFile.h"
#include "gamecore/AtomicFile.h"
#include "gamecore/ProgramIcon.h"
#include "gamewin/BackgroundSearch.h"
#include "gamewin/CycleTimer.h"
#include "gamewin/GameCanvas.h"
#include "gamewin/GameMenu.h"
#include "gamewin/GamePanel.h"
#include "gamewin/HelpBook.h"
#include "gamewin/ProgramFile.h"
#include "gamewin/StatusLine.h"
#include "gamewin/UserPrompts.h"

namespace {

// The panel grows with the window to this width, or to its longest line.
constexpr int kMaxPanelWidth = 250;
// The least canvas: a standard board with its margins and rack keeps
// squares of about 16 pixels.
constexpr int kLeastCanvas = 300;

// "mid" becomes "mid.gam" for the pattern "*.gam"; a name with an extension
// stays as it is.
wxString WithExtensionOf(const wxString& path, const std::string& wildcard) {
  wxFileName name(path);
  const std::string::size_type dot = wildcard.rfind('.');
  if (name.HasExt() || dot == std::string::npos) return path;
  name.SetExt(wxString::FromUTF8(wildcard.substr(dot + 1)));
  return name.GetFullPath();
}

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
  KeepChildrenUsable();
  SetStatusText("Welcome!", 0);
}

bool GameFrame::NewGame() {
  wxCHECK_MSG(canvas_ != nullptr, false, "CreateChildren first");
  if (!ConfirmDiscard()) return false;
  std::unique_ptr<Game> game = CreateGame();
  if (!game) return false;
  SetCurrentGame(std::move(game));
  game_->MarkKept();
  canvas_->Repaint();
  return true;
}

bool GameFrame::LoadGame() {
  wxCHECK_MSG(canvas_ != nullptr, false, "CreateChildren first");
  if (!ConfirmDiscard()) return false;
  const wxString path = Prompts().SelectFile("Load game file", wxString::FromUTF8(fileWildcard_),
                                             wxFD_OPEN | wxFD_FILE_MUST_EXIST, this);
  if (path.empty()) return false;
  InputFile file;
  if (const std::string cause = file.Open(std::string(path.fn_str())); file.Refused()) {
    // A FIFO or a device is refused here, before anything reads from it.
    Prompts().Message("Cannot open " + path + ": " + wxString::FromUTF8(cause), "Load failed",
                      wxOK | wxCENTRE, nullptr);
    return false;
  }
  std::istream& in = file.Stream();
  LoadFailure failure = file.IsOpen() ? LoadFailure::NotOurs : LoadFailure::CannotOpen;
  if (std::unique_ptr<Game> game = file.IsOpen() ? CreateGameFromFile(in, failure) : nullptr) {
    // The old game waits aside until the new one's records are read.
    std::unique_ptr<Game> previous = ReplaceCurrentGame(std::move(game));
    failure = ReadGame(in);
    if (failure == LoadFailure::None) {
      game_->MarkKept();
      // Once more: a game may know its size only after its records were read.
      menuBar_->SetGame(game_.get());
      canvas_->SetGame(game_.get());
      canvas_->Repaint();
      return true;
    }
    // Nothing may show the half-replayed game while the box is open.
    SetCurrentGame(std::move(previous));
    canvas_->Repaint();
  }
  Prompts().Message(LoadFailureText(failure), "Load failed", wxOK | wxCENTRE, nullptr);
  return false;
}

void GameFrame::SaveGame() {
  if (!game_) return;
  const wxString chosen =
      Prompts().SelectFile("Save game file", wxString::FromUTF8(fileWildcard_), wxFD_SAVE, this);
  if (chosen.empty()) return;
  const wxString path = WithExtensionOf(chosen, fileWildcard_);
  if (!ConfirmReplace(path)) return;
  const std::string error =
      WriteFileAtomically(std::string(path.fn_str()), [this](std::ostream& out) {
        WriteGame(out);
        return static_cast<bool>(out);
      });
  if (!error.empty()) {
    Prompts().Message(wxString::FromUTF8(error), "Save failed", wxOK | wxCENTRE | wxICON_ERROR,
                      this);
    return;
  }
  game_->MarkKept();
}

void GameFrame::LayoutChildren() {
  const wxSize client = GetClientSize();
  int panelWidth = std::min(client.x / 3, kMaxPanelWidth);
  if (panel_ != nullptr) {
    const int least = panel_->GetLeastSize().x;
    const int widest = std::max({kMaxPanelWidth, least, panel_->GetWidestLine()});
    panelWidth = std::min(std::clamp(client.x / 3, least, widest), client.x);
    panel_->SetSize(client.x - panelWidth, 0, panelWidth, client.y);
  }
  if (canvas_ != nullptr) canvas_->Resize(client.x - panelWidth, client.y);
}

void GameFrame::SwitchPanel(GamePanel* panel) {
  if (panel == panel_ || panel == nullptr) return;
  if (panel_ != nullptr) panel_->Hide();
  panel_ = panel;
  panel_->Show();
  KeepChildrenUsable();
  LayoutChildren();
}

void GameFrame::KeepChildrenUsable() {
  const wxSize panel = panel_->GetLeastSize();
  // Where the panel takes its third, the canvas keeps the other two.
  const int width = std::max(kLeastCanvas + panel.x, kLeastCanvas * 3 / 2);
  SetMinClientSize(wxSize(width, std::max(kLeastCanvas, panel.y)));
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

wxStatusBar* GameFrame::OnCreateStatusBar(int fields, long, wxWindowID id, const wxString& name) {
  auto* line = new StatusLine(this, id, name);
  line->SetFieldsCount(fields);
  return line;
}

void GameFrame::WriteGame(std::ostream& out) { game_->Save(out); }

LoadFailure GameFrame::ReadGame(std::istream& in) {
  return game_->Load(in) == 0 ? LoadFailure::None : LoadFailure::Refused;
}

wxString GameFrame::LoadFailureText(LoadFailure) const {
  return "Failed to open game file or replay moves!";
}

bool GameFrame::ConfirmDiscard() {
  if (!game_ || game_->CanDiscard() != 0) return true;
  return Prompts().Message("Discard current game?", "Confirm", wxYES_NO | wxCANCEL, this) == wxYES;
}

bool GameFrame::ConfirmReplace(const wxString& path) {
  if (!wxFileName::FileExists(path)) return true;
  const wxString question = wxFileName(path).GetFullName() + " already exists. Replace it?";
  return Prompts().Message(question, "Confirm", wxYES_NO | wxCANCEL | wxICON_QUESTION, this) ==
         wxYES;
}

void GameFrame::SetCurrentGame(std::unique_ptr<Game> game) { ReplaceCurrentGame(std::move(game)); }

std::unique_ptr<Game> GameFrame::ReplaceCurrentGame(std::unique_ptr<Game> game) {
  // Canvas and menu bar let go of the old game before it is deleted, and
  // no longer find it through the frame while they do.
  std::unique_ptr<Game> old = std::move(game_);
  if (old) {
    if (canvas_ != nullptr) canvas_->SetGame(nullptr);
    if (menuBar_ != nullptr) menuBar_->SetGame(nullptr);
  }
  game_ = std::move(game);
  if (game_) {
    canvas_->SetGame(game_.get());
    menuBar_->SetGame(game_.get());
  }
  return old;
}

void GameFrame::SetFrameIcon() {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  // Every size there is: the title bar and the task bar each take theirs.
  wxIconBundle icons;
  for (const int size : kProgramIconSizes) {
    const wxString file = FindProgramFile(wxString::FromUTF8(ProgramIconFileName(appName_, size)));
    wxIcon icon;
    if (!file.empty() && icon.LoadFile(file, wxBITMAP_TYPE_PNG)) icons.AddIcon(icon);
  }
  if (!icons.IsEmpty()) SetIcons(icons);
}

void GameFrame::FocusCanvas() {
  if (canvas_ != nullptr && !IsBeingDeleted()) canvas_->SetFocus();
}

void GameFrame::OnMenuEvent(wxCommandEvent& event) {
  if (menuBar_ == nullptr) return;
  if (menuBar_->HandleCommand(event.GetId()) != 0 && ConfirmDiscard()) {
    Close(true);
    return;
  }
  FocusCanvas();
}

void GameFrame::OnSizeEvent(wxSizeEvent&) { LayoutChildren(); }

void GameFrame::OnCloseEvent(wxCloseEvent& event) {
  // The title bar's close box asks what Quit asks; a session end that
  // cannot be refused closes.
  if (event.CanVeto() && !ConfirmDiscard()) {
    event.Veto();
    return;
  }
  // Nothing that works on these windows may outlive them.
  AbandonPendingSearch();
  StopCycleTimer();
  CloseHelpBook();
  SetCurrentGame(nullptr);
  Destroy();
}

void GameFrame::OnActivateEvent(wxActivateEvent& event) {
  if (event.GetActive()) FocusCanvas();
  event.Skip();
}
