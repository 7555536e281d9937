#pragma once

#include <array>
#include <string>
#include <vector>

#include "boardgame/play/MoveEntry.h"
#include "gamewin/GameCanvas.h"
#include "gamewin/ProgramWindow.h"

class VLEditBoard;
class VLFrame;
class VLGame;
struct OverrideQuestion;

// The board view of winvl32: the board of the current game with its
// premium marks and tiles, the rack of the player to move below it, the
// tentative tiles of the move being composed, and while a layout is edited
// the squares of that layout. Only the cells whose picture changed are
// drawn again (the cell cache); a full repaint comes with paints, resizes,
// mode switches and new games.
class VLCanvas : public ProgramWindow<GameCanvas, VLFrame> {
 public:
  // Colour slots, with their keys in "winvl.ini" section "Colours".
  enum : int {
    kBackground = 0,
    kUnplayableSquare = 1,
    kNormalSquare = 2,
    kPlacedTile = 3,
    kPlayer1Tile = 4,
    kRackTile = 8,
    kSelectedTile = 9,
    kRejectedTile = 10,
    kRack = 11,
    kRackBase = 12,
    kSlotCount = 13,
  };
  enum class Mode { Play, EditLayout };

  // Hidden, without a game, the rack hidden.
  VLCanvas(wxFrame* frame, int width, int height);

  void SetGame(Game* game) override;
  // The layout drawn while editing (not owned), or nullptr.
  void SetEditBoard(VLEditBoard* editBoard);
  VLEditBoard* EditBoard() const { return editBoard_; }
  // Lays the grid out for what the mode shows and repaints.
  void SetMode(Mode mode);
  Mode GetMode() const { return mode_; }

  bool RacksShown() const { return entry_.RacksShown(); }
  void SetRacksShown(bool shown) { entry_.SetRacksShown(shown); }
  void SetShowOwners(bool show) { showOwners_ = show; }
  void SetDiscardMode(bool on);

  // The incremental repaint: changed cells, then the rack. With showSteps
  // each changed tile reaches the screen on its own.
  void RefreshBoard(bool showSteps);
  // Ends the move entry for a new turn (placements erased from the board).
  void ResetMove();
  // The move text of the tentative tiles ("AHDHEARTS", "PQX"), or why they
  // make no move. Blank letters that more than one letter fits are asked
  // for; backing out of the question plays nothing.
  MoveEntry::Refusal BuildMove(std::string& text);
  // Red arrows in the margins at the square of a bad cross word, or their
  // erasure; a question about an unknown word draws nothing.
  void MarkBadCrossWord(const OverrideQuestion& question, bool erase);
  // What a question about the move must leave in view, on the screen: the
  // word of the tentative tiles (with the board tiles it joins) and, for a
  // bad cross word, its marks in the margins. None without a game.
  std::vector<wxRect> QuestionedRects(const OverrideQuestion& question) const;

  // One tile with its top-left corner at (x, y) in the current brush: the
  // letter (a lower-case one, a blank's, in red; ' ' none) and its points
  // (0 none).
  void DrawTile(int x, int y, int w, int h, char ch, int value);

  // Top-left pixel of the rack box; needs a game.
  wxPoint GetRackOrigin() const;
  const MoveEntry& Entry() const { return entry_; }

 protected:
  void OnCellLeftClick(int row, int col) override;
  void OnOutsideLeftClick(int x, int y) override;
  void OnKey(int keyCode) override;
  void Redraw() override;

 private:
  // What the current mode shows: the edit board's size, the game board's,
  // or 0 x 0.
  void GetGridSize(int& rows, int& cols) const;
  void LayOutGrid();
  // How many rack tiles the box shows.
  int VisibleRackTiles() const;

  void DrawBoard();
  void DrawSquare(int row, int col, char code);
  void DrawTileAt(int row, int col, char ch, int value, int owner);
  void UseTileColour(int owner);
  void DrawRack();
  void EraseTakenBack();
  void FillCellCache(int value);
  void EditSquare(int row, int col);
  // After a click: the frame's status, prompt and a refresh.
  void Changed();

  Mode mode_ = Mode::Play;
  VLGame* game_ = nullptr;
  VLEditBoard* editBoard_ = nullptr;
  bool showOwners_ = false;
  MoveEntry entry_;
  // What each board cell shows: 0 no tile, 1-26 'A'-'Z', 27 a blank tile;
  // in layout editing 1 once drawn.
  std::array<std::array<int, 21>, 21> cellCache_{};
};
