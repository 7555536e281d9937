/*
 * Runs the program's main window: it creates the canvas, both side panels and the menu bar, builds
 * games from the game dialog or from a saved file, and turns panel buttons into game actions.
 * While a move is worked out or entered, a BusyHold sets busy_ and disables the menu, and the
 * button, computer-turn and click handlers check that flag so no second action starts meanwhile.
 * CreateGameFromFile must run before ReadGame, which replays the file with the fileStart_ read
 * there. Entering and leaving layout editing swap the menu bar and panel and switch the canvas's
 * mode together.
 */
#include "boardgame/app/VLFrame.h"

#include <wx/utils.h>

#include <istream>
#include <ostream>

#include "boardgame/app/CfgBoardDlg.h"
#include "boardgame/app/DialogControls.h"
#include "boardgame/app/EditMenuBar.h"
#include "boardgame/app/GameMenuBar.h"
#include "boardgame/app/GetGameDlg.h"
#include "boardgame/app/ShowPoolDlg.h"
#include "boardgame/app/VLCanvas.h"
#include "boardgame/app/VLEditBoard.h"
#include "boardgame/app/VLEditPanel.h"
#include "boardgame/app/VLGamePanel.h"
#include "boardgame/app/VLProgram.h"
#include "boardgame/app/VLSettings.h"
#include "boardgame/play/GameStatusText.h"
#include "boardgame/rules/SavedGame.h"
#include "dictionary/Dictionary.h"
#include "gamewin/UserPrompts.h"

// Sets busy_ and disables the menu for its lifetime, with a busy cursor on request; the destructor
// undoes each step, the cursor last.
VLFrame::BusyHold::BusyHold(VLFrame& frame, bool busyCursor)
    : frame_(frame), busyCursor_(busyCursor) {
  frame_.busy_ = true;
  if (busyCursor_) wxBeginBusyCursor();
  if (GameMenu* menu = frame_.GetGameMenu()) menu->DisableAll();
}

VLFrame::BusyHold::~BusyHold() {
  frame_.busy_ = false;
  if (GameMenu* menu = frame_.GetGameMenu()) menu->EnableAll();
  if (busyCursor_) wxEndBusyCursor();
}

VLFrame::VLFrame() : ProgramFrame(kVLTitle, 650, 500, kVLAppName, kVLFilePattern) {}

VLFrame::~VLFrame() = default;

// Holds because CreateCanvas always makes a VLCanvas.
VLCanvas& VLFrame::Canvas() const { return static_cast<VLCanvas&>(*GetCanvas()); }

void VLFrame::CreateChildren() {
  GameFrame::CreateChildren();
  Canvas().SetRacksShown(false);
}

GameCanvas* VLFrame::CreateCanvas(int width, int height) {
  return new VLCanvas(this, width, height);
}

// Both panels are made here, but only the game panel is returned as the first one shown; SetMode
// later swaps in editPanel_.
GamePanel* VLFrame::CreatePanel(int x, int width, int height) {
  editPanel_ = new VLEditPanel(this, x, width, height);
  gamePanel_ = new VLGamePanel(this, x, width, height);
  return gamePanel_;
}

GameMenu* VLFrame::CreateMenuBar() { return new GameMenuBar(GetCanvas()); }

std::unique_ptr<Game> VLFrame::CreateGame() {
  const VLSettings settings;
  // A negative gameNumber_ means ask: the dialog supplies the number, the player count and the
  // cheating flag, and Cancel yields no game. Otherwise the stored values are reused without
  // asking.
  if (gameNumber_ < 0) {
    // The saved player count, bounded by NumPlayers' limits, with the current count as default,
    // seeds the dialog.
    numPlayers_ =
        settings.Read(VLKeys::kMisc, {VLKeys::NumPlayers.name, numPlayers_,
                                      VLKeys::NumPlayers.minimum, VLKeys::NumPlayers.maximum});
    GetGameDlg dialog(settings, gameNumber_, numPlayers_);
    if (dialog.ShowModal() != GetGameDlg::kOk) return nullptr;
    gameNumber_ = dialog.GameNumber();
    numPlayers_ = dialog.NumPlayers();
    allowCheating_ = dialog.AllowCheating();
  }
  return BuildGame(settings, settings.ReadGameRules(gameNumber_, numPlayers_));
}

std::unique_ptr<WinVLGame> VLFrame::BuildGame(const VLSettings& settings, const GameRules& rules) {
  auto game =
      std::make_unique<WinVLGame>(*this, gameNumber_, allowCheating_, rules, *TheDictionary);
  // Player fields are cleared before the new game's players get their strategies, letter weights
  // and rack type.
  gamePanel_->ClearPlayerFields();
  for (int i = 0; i < game->NumPlayers(); ++i) {
    settings.LoadStrategy(*game, i);
    settings.LoadLetterWeights(*game, i);
    game->GetPlayer(i).SetRackType(rules.rackType);
  }
  return game;
}

std::unique_ptr<Game> VLFrame::CreateGameFromFile(std::istream& in, LoadFailure& failure) {
  // fileStart_ keeps the file's start for ReadGame; a bad start yields no game.
  failure = ReadSavedGameStart(in, fileStart_);
  if (failure != LoadFailure::None) return nullptr;
  gameNumber_ = fileStart_.gameNumber;
  numPlayers_ = fileStart_.numPlayers;
  // A file without rule lines is played under today's settings.
  if (!fileStart_.rules) return CreateGame();
  return BuildGame(VLSettings(), *fileStart_.rules);
}

LoadFailure VLFrame::ReadGame(std::istream& in) { return CurrentGame()->LoadSaved(in, fileStart_); }

wxString VLFrame::LoadFailureText(LoadFailure failure) const {
  return wxString::FromUTF8(std::string(GameFileLoadText(failure)));
}

void VLFrame::WriteGame(std::ostream& out) { CurrentGame()->WriteSavedGame(out, gameNumber_); }

bool VLFrame::NewGame() {
  const int previous = gameNumber_;
  gameNumber_ = -1;  // CreateGame asks for one
  if (!GameFrame::NewGame()) {
    // On cancel or failure the earlier number is put back, so the game still shown keeps its own.
    gameNumber_ = previous;
    return false;
  }
  // A new game begins with the rack face up, and owner colours as the settings say.
  Canvas().SetRacksShown(true);
  Canvas().SetShowOwners(VLSettings().ReadMisc().showOwners);
  WinVLGame& game = *CurrentGame();
  gamePanel_->ShowGameStatus(&game);
  game.Start();
  game.MarkKept();  // the first draws are no work to lose
  ShowPrompt();
  return true;
}

bool VLFrame::LoadGame() {
  // Saved before the load, which sets them for the file's game even when it then fails.
  const int gameNumber = gameNumber_;
  const bool allowCheating = allowCheating_;
  const bool racksShown = Canvas().RacksShown();
  const bool loaded = GameFrame::LoadGame();
  if (!loaded) {
    // The game that stays is shown as before; the file's game, replayed
    // in part, may have changed these.
    gameNumber_ = gameNumber;
    allowCheating_ = allowCheating;
    Canvas().SetRacksShown(racksShown);
  }
  RefreshPlayer(false);
  // Over the loaded game's board, drawn in full by now.
  if (loaded && !CurrentGame()->RescoredTurns().empty()) {
    const ReplayedUnder rules =
        fileStart_.rules ? ReplayedUnder::SavedRules : ReplayedUnder::CurrentSettings;
    Prompts().Message(wxString::FromUTF8(RescoredText(CurrentGame()->RescoredTurns(), rules)),
                      "Scores changed", wxOK | wxCENTRE | wxICON_WARNING, this);
  }
  return loaded;
}

void VLFrame::LoadStrategy(int player) {
  if (WinVLGame* game = CurrentGame()) VLSettings().LoadStrategy(*game, player);
}

void VLFrame::LoadLetterWeights(int player) {
  if (WinVLGame* game = CurrentGame()) VLSettings().LoadLetterWeights(*game, player);
}

void VLFrame::OnButton(int index) {
  // StopRequested is set before any other check, so Stop counts even while busy or after the game
  // is over.
  if (index == VLGamePanel::kStop) StopRequested = true;
  WinVLGame* game = CurrentGame();
  if (game == nullptr || game->IsOver() != 0) return;
  if (index == VLGamePanel::kStop) {
    game->MakeAllHuman();
    ShowPrompt();
    return;
  }
  // Stop is handled above this check, so it still gets through while a computer move holds busy_.
  if (busy_) return;
  // Auto, Next and Undo are ignored unless cheating was allowed for this game; Redo is always
  // allowed.
  const bool cheat =
      index == VLGamePanel::kAuto || index == VLGamePanel::kNext || index == VLGamePanel::kUndo;
  if (cheat && !allowCheating_) return;
  PressButton(*game, index);
}

void VLFrame::PressButton(WinVLGame& game, int index) {
  switch (index) {
    case VLGamePanel::kPass:
      // Pass only enters discard mode; the chosen tiles are given up when Done builds the move.
      Canvas().SetDiscardMode(true);
      Canvas().RefreshBoard(false);
      SetStatusText("Discard tiles and click Done", 0);
      return;
    case VLGamePanel::kDone:
      Done(game);
      return;
    case VLGamePanel::kAuto: {
      Canvas().ResetMove();
      {
        // The inner braces end the hold before ShowPrompt, so the prompt is written with the menu
        // enabled again and busy_ cleared.
        const BusyHold hold(*this, true);
        game.Play(1);
      }
      ShowPrompt();
      return;
    }
    case VLGamePanel::kNext: {
      {
        const BusyHold hold(*this, true);
        game.NextAlternative();
      }
      ShowPrompt();
      return;
    }
    case VLGamePanel::kRun:
      Canvas().ResetMove();
      // The current player turns into a computer player; ComputerTurn, which needs IsComputer,
      // then plays for it.
      game.GetPlayer(-1).SetComputer();
      RefreshPlayer(false);
      return;
    case VLGamePanel::kUndo: {
      const BusyHold hold(*this, false);
      game.Undo(1);
      return;
    }
    case VLGamePanel::kRedo: {
      const BusyHold hold(*this, false);
      game.Redo(1);
      return;
    }
    default:
      return;
  }
}

void VLFrame::Done(WinVLGame& game) {
  // The hold covers the blank-letter question that BuildMove may ask, so no button or menu acts
  // meanwhile.
  const BusyHold hold(*this, false);
  std::string text;
  // A refused or rejected move leaves the tentative tiles in place and shows why on the status
  // line.
  if (const MoveEntry::Refusal refusal = Canvas().BuildMove(text);
      refusal != MoveEntry::Refusal::None) {
    SetStatusText(wxString::FromUTF8(std::string(RefusalText(refusal))), 0);
    return;
  }
  const std::string error = game.ApplyMoveCommand(text);
  if (!error.empty()) {
    SetStatusText(wxString::FromUTF8(error), 0);
    return;
  }
  // Only an accepted move clears the entry before the player's view is shown.
  Canvas().ResetMove();
  game.ShowPlayer(game.CurrentPlayer(), 1);
}

void VLFrame::ComputerTurn() {
  WinVLGame* game = CurrentGame();
  // Nothing happens while busy_ is set or when a human is to move.
  if (game == nullptr || busy_ || !game->GetPlayer(-1).IsComputer()) return;
  {
    // The turn change shows or hides the next player's rack; a flag put
    // back after that drawing would no longer match what it drew.
    const BusyHold hold(*this, true);
    game->PlayMove(0);
  }
  ShowPrompt();
}

void VLFrame::ShowPlayer(bool showSteps) {
  // ShowPlayer drops the tentative tiles first; RefreshPlayer redraws and keeps them.
  Canvas().ResetMove();
  RefreshPlayer(showSteps);
}

void VLFrame::RefreshPlayer(bool showSteps) {
  Canvas().RefreshBoard(showSteps);
  // The canvas may repaint before the panels exist.
  if (mode_ == Mode::Play && gamePanel_ != nullptr) gamePanel_->ShowGameStatus(CurrentGame());
  ShowPrompt();
}

void VLFrame::ShowPrompt() {
  SetStatusText(wxString::FromUTF8(
                    PromptText(mode_ == Mode::EditLayout, CurrentGame(), Canvas().RacksShown())),
                0);
}

void VLFrame::MarkMessageSquare(const OverrideQuestion& question) {
  Canvas().MarkBadCrossWord(question, false);
}

void VLFrame::UnmarkMessageSquare(const OverrideQuestion& question) {
  Canvas().MarkBadCrossWord(question, true);
}

std::string VLFrame::ChooseTiles(int count) {
  const WinVLGame* game = CurrentGame();
  if (game == nullptr) return "";
  // Cancel and a missing game both answer an empty string.
  ShowPoolDlg dialog(game->GetPool(), ShowPoolDlg::Form::ChooseTiles, count);
  return dialog.ShowModal() == ShowPoolDlg::kOk ? dialog.Tiles() : "";
}

void VLFrame::EnterEditMode() {
  // CallAfter shows the dialog only after the current event has been handled.
  CallAfter([this] {
    const VLSettings settings;
    CfgBoardDlg dialog(settings);
    if (dialog.ShowModal() != CfgBoardDlg::kOk) return;
    // The canvas lets go of the old board before the unique_ptr replaces it, so it never draws
    // from a board already destroyed.
    Canvas().SetEditBoard(nullptr);
    editBoard_ = std::make_unique<VLEditBoard>(settings, dialog.BoardNumber(), dialog.Settings(),
                                               dialog.StartFrom());
    Canvas().SetEditBoard(editBoard_.get());
    SetMode(Mode::EditLayout, new EditMenuBar(GetCanvas()), editPanel_);
  });
}

void VLFrame::EnterGameMode() {
  CallAfter([this] { SetMode(Mode::Play, new GameMenuBar(GetCanvas()), gamePanel_); });
}

void VLFrame::SaveLayoutAndExit() {
  if (editBoard_ != nullptr) {
    VLSettings settings;
    // A layout that could not be written stays in the editor with its edits.
    if (!CheckSettingsSaved(editBoard_->Save(settings), this)) return;
  }
  EnterGameMode();
}

// The canvas switches first, so its grid is laid out for the new mode before the menu, panel and
// prompt follow.
void VLFrame::SetMode(Mode mode, GameMenu* menuBar, GamePanel* panel) {
  mode_ = mode;
  Canvas().SetMode(mode == Mode::EditLayout ? VLCanvas::Mode::EditLayout : VLCanvas::Mode::Play);
  SwitchMenuBar(menuBar);
  SwitchPanel(panel);
  LayoutChildren();
  ShowPrompt();
}
