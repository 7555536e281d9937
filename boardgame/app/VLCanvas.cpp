#include "boardgame/app/VLCanvas.h"

#include <wx/choicdlg.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "boardgame/app/EditSquareDlg.h"
#include "boardgame/app/VLEditBoard.h"
#include "boardgame/app/VLFrame.h"
#include "boardgame/app/VLSettings.h"
#include "boardgame/app/WinVLGame.h"
#include "boardgame/rules/OverrideQuestion.h"
#include "dictionary/Dictionary.h"
#include "dictionary/LetterSet.h"
#include "gamecore/CharacterKey.h"
#include "gamewin/ColourNames.h"
#include "gamewin/TextContrast.h"

namespace {

constexpr int kBlankCode = 27;

// The rack box stands this many pixels below its top edge, and its base
// strip is as high.
constexpr int kRackInset = 5;
// The least heights of a tile's points (smaller digits smudge into grey:
// 13 reads as 11) and of the letter above them (with the tails of J and
// Q; lower, it would stand smaller than its points). A tile without room
// for both shows the letter alone.
constexpr int kMinPointsHeight = 7;
constexpr int kMinLetterHeight = 10;

// A tile's letter in black or white, a blank's letter in a dark or a light
// red: whichever stands out more on the tile, so that every tile colour,
// the defaults' blue included, keeps its letters readable.
const wxColour& TileInk(const wxColour& tile, bool blank) {
  static const wxColour kDarkRed(176, 0, 0);
  static const wxColour kLightRed(255, 176, 176);
  return blank ? ContrastingInk(tile, kDarkRed, kLightRed)
               : ContrastingInk(tile, *wxBLACK, *wxWHITE);
}

// "Choose letter for blank in position 3 of 'CA_'": the position counted
// from 1, as a player counts letters. Cancel and the close box answer
// nothing.
std::optional<char> ChooseBlankLetter(LetterSet mask, int position, const std::string& word) {
  wxArrayString choices;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if ((mask >> letter) & 1) choices.Add(wxString(static_cast<char>('A' + letter)));
  }
  if (choices.empty()) return std::nullopt;
  const wxString message =
      wxString::Format("Choose letter for blank in position %d of '%s'", position + 1, word);
  wxSingleChoiceDialog dialog(nullptr, message, "Choose blank", choices);
  dialog.SetSize(200, 150);
  dialog.Centre();
  const int picked = dialog.ShowModal() == wxID_OK ? dialog.GetSelection() : -1;
  if (picked < 0 || picked >= static_cast<int>(choices.size())) return std::nullopt;
  return static_cast<char>(std::tolower(choices[static_cast<std::size_t>(picked)][0].GetValue()));
}

}  // namespace

VLCanvas::VLCanvas(wxFrame* frame, int width, int height)
    : ProgramWindow(frame, width, height, kSlotCount, 0) {
  const IniFile ini(kVLIniFile);
  struct Slot {
    const char* label;
    const char* key;
    ColourIndex colour;
  };
  static constexpr Slot kSlots[kSlotCount] = {
      {"Background", "CanvasBackground", kWhite},
      {"Unplayable Square", "BlackSquare", kBlack},
      {"Normal Square", "NormalSquare", kCyan},
      {"Placed Tile", "PlacedTile", kLightGrey},
      {"Player 1 Tile", "Player0Tile", kWhite},
      {"Player 2 Tile", "Player1Tile", kYellow},
      {"Player 3 Tile", "Player2Tile", kBlue},
      {"Player 4 Tile", "Player3Tile", kGreen},
      {"Rack Tile", "RackTile", kWhite},
      {"Selected Tile", "SelectedTile", kRed},
      {"Rejected Tile", "RejectedTile", kLightGrey},
      {"Rack", "Rack", kGreen},
      {"Rack Base", "RackBase", kGrey},
  };
  for (int slot = 0; slot < kSlotCount; ++slot) {
    AddColourResource(ini, slot, kSlots[slot].label, kSlots[slot].key, kSlots[slot].colour);
  }
  entry_.SetRacksShown(false);
  Hide();
}

void VLCanvas::SetGame(Game* game) {
  // The frame has already let go of the previous game: only forget it. The
  // same game set again (after a load's replay) keeps its turn's racks;
  // another one shows them as a new turn does, so a rack stays face down
  // for people who share the screen, also while a message box is open
  // before the frame brings the turn up to date.
  const bool sameGame = game == game_;
  const bool racksShown = entry_.RacksShown();
  entry_.Forget();
  game_ = static_cast<VLGame*>(game);
  if (sameGame) {
    entry_.SetRacksShown(racksShown);
  } else if (game_ != nullptr) {
    ResetMove();
  }
  LayOutGrid();
  FillCellCache(0);
}

void VLCanvas::SetEditBoard(VLEditBoard* editBoard) { editBoard_ = editBoard; }

void VLCanvas::SetMode(Mode mode) {
  mode_ = mode;
  LayOutGrid();
  Repaint();
}

void VLCanvas::SetDiscardMode(bool on) { entry_.SetDiscardMode(on); }

void VLCanvas::GetGridSize(int& rows, int& cols) const {
  rows = 0;
  cols = 0;
  if (mode_ == Mode::EditLayout) {
    if (editBoard_ != nullptr) editBoard_->GetSize(rows, cols);
  } else if (game_ != nullptr) {
    game_->GetBoardSize(rows, cols);
  }
}

void VLCanvas::LayOutGrid() {
  int rows = 0;
  int cols = 0;
  GetGridSize(rows, cols);
  if (rows > 0 && cols > 0) SetGrid(rows, cols, true, 0, 1);
}

int VLCanvas::VisibleRackTiles() const {
  return std::min(game_->GetPlayer(-1).RackSize(), game_->GetBoard().Cols() - 2);
}

wxPoint VLCanvas::GetRackOrigin() const {
  wxASSERT_MSG(game_ != nullptr, "game");
  const int n = game_->GetPlayer(-1).RackSize();
  const int cw = GetCellWidth();
  const int x = std::max(cw, cw + (GetGridWidth() - (n + 1) * cw) / 2);
  return {x, GetGridHeight() + 3 * GetCellHeight() / 2};
}

void VLCanvas::Redraw() {
  DrawBoard();
  if (GetGameFrame() != nullptr) Frame().RefreshPlayer(false);
}

void VLCanvas::DrawBoard() {
  int rows = 0;
  int cols = 0;
  GetGridSize(rows, cols);
  if (rows == 0) return;
  UseResource(kNormalSquare);
  SetPenColour(kBlack);
  DrawGrid();
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      DrawSquare(row, col,
                 mode_ == Mode::EditLayout ? editBoard_->GetSquare(row, col)
                                           : game_->GetBoard().SquareType(row + 1, col + 1));
    }
  }
  FillCellCache(0);
}

void VLCanvas::FillCellCache(int value) {
  for (auto& row : cellCache_) row.fill(value);
}

void VLCanvas::DrawSquare(int row, int col, char code) {
  SetPenColour(kBlack);
  if (code == '@') {
    FillCell(row, col, true, kUnplayableSquare);
    return;
  }
  FillCell(row, col, true, kNormalSquare);
  const wxPoint centre = CellCentre(row, col);
  const int r = GetCellHeight() / 8 + 1;
  int k = 0;
  if (code >= 'a' && code <= 'z') {
    k = code - 'a';
  } else if (code >= 'A' && code <= 'Z') {
    k = code - 'A';
    SetPenColour(kRed);
  }
  if (k >= 4) {
    DrawFittedText(centre.x, centre.y, {2 * r, 2 * r}, wxString::Format("%d", k + 1));
  } else {
    if (k >= 1) DrawPlus(centre.x, centre.y, r);
    if (k >= 2) DrawCross(centre.x, centre.y, r);
    if (k == 3) DrawBox(centre.x, centre.y, r);
  }
  SetPenColour(kBlack);
}

void VLCanvas::DrawTile(int x, int y, int w, int h, char ch, int value) {
  SetPenColour(kBlack);
  DrawRoundBox(x, y, w, h);
  const bool blank = std::islower(static_cast<unsigned char>(ch)) != 0;
  SetTextColour(TileInk(GetDC().GetBrush().GetColour(), blank));
  ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // The letter stands in the upper part, centred; the points sit in the
  // lower right corner, below the lowest ink of any letter (the tails of J
  // and Q), so that no letter meets even a two-digit value. Where a tile is
  // too small for both to read, it shows the letter alone.
  // Blank rows between the outline and the ink, one at least: ink on the
  // outline's rounded corner does not read.
  const int margin = std::max(1, h / 25);
  const int inkTop = y + 1 + margin;
  const int inkBottom = y + h - 2 - margin;
  const int inkWidth = w - 2 - 2 * margin;
  const CanvasFonts::Face& points =
      FaceForBox({w, std::max(7 * h / 25, kMinPointsHeight)}, CanvasFonts::Fit::Capitals);
  const int pointsTop = inkBottom + 1 - points.digitHeight;
  const int letterHeight = pointsTop - (1 + h / 50) - inkTop;
  // Every tile of a size places its letter alike, with points or without.
  const bool roomForPoints = letterHeight >= kMinLetterHeight;
  const int letterBottom = roomForPoints ? inkTop + letterHeight - 1 : inkBottom;
  if (ch != ' ') {
    const CanvasFonts::Face& letter =
        FaceForBox({inkWidth, letterBottom - inkTop + 1}, CanvasFonts::Fit::Letters);
    const int spare = letterBottom - inkTop + 1 - letter.letterHeight;
    DrawFaceText(letter, x + w / 2, inkTop + spare / 2 - letter.letterTop, wxString(ch));
  }
  if (value != 0 && roomForPoints) {
    DrawFaceText(points, x + w - 2 - margin - w / 20, pointsTop - points.digitTop,
                 wxString::Format("%d", value), TextAlign::Right);
  }
  SetPenColour(kBlack);
}

void VLCanvas::UseTileColour(int owner) {
  UseResource(owner < 0 ? kPlacedTile : kPlayer1Tile + std::clamp(owner, 0, 3));
}

void VLCanvas::DrawTileAt(int row, int col, char ch, int value, int owner) {
  UseTileColour(owner);
  DrawTile(GetCellWidth() * (col + 1), GetCellHeight() * (row + 1), GetCellWidth(), GetCellHeight(),
           ch, value);
}

void VLCanvas::RefreshBoard(bool showSteps) {
  if (mode_ == Mode::EditLayout) {
    if (editBoard_ == nullptr) return;
    int rows = 0;
    int cols = 0;
    editBoard_->GetSize(rows, cols);
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) {
        if (cellCache_[row][col] > 0) continue;
        DrawSquare(row, col, editBoard_->GetSquare(row, col));
        cellCache_[row][col] = 1;
      }
    }
    ShowDrawing();
    return;
  }
  if (game_ == nullptr) return;
  EraseTakenBack();
  const TavlorBoard& board = game_->GetBoard();
  const LetterPool& pool = game_->GetPool();
  for (int row = 0; row < board.Rows(); ++row) {
    for (int col = 0; col < board.Cols(); ++col) {
      int& cached = cellCache_[row][col];
      if (!board.HasTile(row + 1, col + 1)) {
        if (cached != 0) DrawSquare(row, col, board.SquareType(row + 1, col + 1));
        cached = 0;
        continue;
      }
      char letter = board.LetterChar(row + 1, col + 1);
      int code = letter - 'A' + 1;
      const int owner = showOwners_ ? board.Owner(row + 1, col + 1) : 0;
      if (board.IsBlankTile(row + 1, col + 1)) {
        letter = static_cast<char>(std::tolower(letter));
        code = kBlankCode;
      }
      if (cached == code) continue;
      DrawTileAt(row, col, letter, pool.Score(letter), owner);
      cached = code;
      if (showSteps) ShowDrawing();
    }
  }
  DrawRack();
  ShowDrawing();
}

void VLCanvas::EraseTakenBack() {
  for (const Square& square : entry_.TakeErasedSquares()) {
    if (game_ == nullptr || mode_ != Mode::Play) continue;
    if (game_->GetBoard().HasTile(square.row, square.col)) continue;
    DrawSquare(square.row - 1, square.col - 1,
               game_->GetBoard().SquareType(square.row, square.col));
  }
}

void VLCanvas::DrawRack() {
  if (game_ == nullptr) return;
  const Player& player = game_->GetPlayer(-1);
  entry_.LoadRack(player);
  const int c = game_->CurrentPlayer();
  const int m = VisibleRackTiles();
  const int cw = GetCellWidth();
  const int ch = GetCellHeight();
  const int bw = (m + 1) * cw;
  const wxPoint origin = GetRackOrigin();
  ClearMargins();
  SetPenColour(kBlack);
  UseResource(kRack);
  GetDC().DrawRectangle(origin.x, origin.y, bw, ch + kRackInset);
  UseResource(kRackBase);
  GetDC().DrawRectangle(origin.x, origin.y + ch + kRackInset, bw, kRackInset);
  UseResource(kRackTile);

  const LetterPool& pool = game_->GetPool();
  const std::string& rack = entry_.Rack();
  const bool shown = entry_.RacksShown();
  bool beyondRight = false;
  for (int i = 0; i < static_cast<int>(rack.size()); ++i) {
    const int letter = TileIndex(rack[i]);
    const char face = letter == kBlankIndex ? ' ' : rack[i];
    const int score = pool.Score(letter);
    const int p = i - entry_.RackScroll(c);
    if (p >= m) beyondRight = true;
    if (p >= 0 && p < m) {
      if (i == entry_.SelectedTile()) {
        UseResource(kSelectedTile);
      } else if (entry_.DiscardMode() && entry_.IsMarked(i)) {
        UseResource(kRejectedTile);
      } else if (entry_.HasBoardPlacement(i)) {
        UseResource(kPlacedTile);
      } else {
        UseTileColour(showOwners_ ? c : 0);
      }
      DrawTile(origin.x + p * cw + cw / 2, origin.y + kRackInset, cw, ch, shown ? face : ' ',
               shown ? score : 0);
    }
    if (entry_.DiscardMode()) continue;
    for (int k = 0; k < MoveEntry::kSlots; ++k) {
      const MoveEntry::Slot& slot = entry_.GetSlot(i, k);
      if (slot.OnBoard()) DrawTileAt(slot.row - 1, slot.col - 1, face, score, -1);
    }
  }
  SetPenColour(kBlack);
  const int length = cw / 2 - 10;
  const int middle = origin.y + kRackInset + ch / 2;
  if (entry_.RackScroll(c) > 0) DrawArrowLeft(origin.x + kRackInset, middle, length);
  if (beyondRight) DrawArrowRight(origin.x + bw - kRackInset, middle, length);
}

void VLCanvas::MarkBadCrossWord(const OverrideQuestion& question, bool erase) {
  if (question.kind != OverrideQuestion::Kind::BadCrossWord) return;
  const auto [row, col] = question.square;
  if (erase) {
    SetPenColour(GetResource(kBackground).GetColour());
  } else {
    SetPenColour(kRed);
  }
  const int cw = GetCellWidth();
  const int ch = GetCellHeight();
  DrawArrowDown(col * cw + cw / 2, ch / 2 - 2, ch / 2 - 5);
  DrawArrowRight(cw / 2 - 2, row * ch + ch / 2, cw / 2 - 5);
  SetPenColour(kBlack);
  ShowDrawing();
}

std::vector<wxRect> VLCanvas::QuestionedRects(const OverrideQuestion& question) const {
  std::vector<wxRect> rects;
  if (game_ == nullptr) return rects;
  const auto squares = [this](int top, int left, int bottom, int right) {
    const int cw = GetCellWidth();
    const int ch = GetCellHeight();
    return wxRect(ClientToScreen(wxPoint(left * cw, top * ch)),
                  wxSize((right - left + 1) * cw, (bottom - top + 1) * ch));
  };
  // The word in question, as Done lays it with the board tiles it joins.
  ::Line line;
  std::string word;
  if (entry_.LaidWord(*game_, line, word) == MoveEntry::Refusal::None) {
    const Square last = line.At(static_cast<int>(word.size()) - 1);
    rects.push_back(squares(line.start.row, line.start.col, last.row, last.col));
  }
  if (question.kind == OverrideQuestion::Kind::BadCrossWord) {
    // The red marks in the margins.
    const auto [row, col] = question.square;
    rects.push_back(squares(0, col, 0, col));
    rects.push_back(squares(row, 0, row, 0));
  }
  return rects;
}

void VLCanvas::ResetMove() {
  if (game_ == nullptr) return;
  const MiscSettings misc = VLSettings().ReadMisc();
  entry_.Reset(*game_, misc.showRacks, misc.hideRacks);
  EraseTakenBack();
}

MoveEntry::Refusal VLCanvas::BuildMove(std::string& text) {
  if (game_ == nullptr) return MoveEntry::Refusal::NothingLaid;
  entry_.LoadRack(game_->GetPlayer(-1));
  return entry_.BuildMove(*game_, TheDictionary.get(), ChooseBlankLetter, text);
}

void VLCanvas::OnCellLeftClick(int row, int col) {
  if (mode_ == Mode::EditLayout) {
    EditSquare(row, col);
    return;
  }
  if (game_ == nullptr || game_->IsOver() != 0 || Frame().IsBusy()) return;
  entry_.ClickSquare(*game_, row + 1, col + 1);
  Changed();
}

void VLCanvas::OnOutsideLeftClick(int x, int y) {
  if (game_ == nullptr || mode_ != Mode::Play || Frame().IsBusy()) return;
  const wxPoint origin = GetRackOrigin();
  const int cw = GetCellWidth();
  if (y >= origin.y + kRackInset && y <= origin.y + GetCellHeight() + kRackInset) {
    if (!entry_.RacksShown()) {
      entry_.SetRacksShown(true);
    } else {
      // Truncating division, so a click just left of the tiles gives 0.
      const int p = (x - origin.x + cw / 2) / cw;
      entry_.ClickRack(*game_, p, VisibleRackTiles());
    }
  }
  Changed();
}

void VLCanvas::OnKey(int keyCode) {
  if (game_ == nullptr || mode_ != Mode::Play || Frame().IsBusy()) return;
  if (!IsCharacterKey(keyCode)) return;
  const bool wasShown = entry_.RacksShown();
  entry_.Key(*game_, keyCode, VisibleRackTiles());
  // A key that reveals the rack changes the prompt as a click does; others
  // leave the status line alone (it may say why Done was refused).
  if (entry_.RacksShown() != wasShown) {
    Changed();
  } else {
    RefreshBoard(false);
  }
}

void VLCanvas::EditSquare(int row, int col) {
  if (editBoard_ == nullptr) return;
  EditSquareDlg dialog(editBoard_->GetSquare(row, col));
  if (dialog.ShowModal() != EditSquareDlg::kOk) return;
  const char code = dialog.Code();
  editBoard_->SetSquare(row, col, code);
  DrawSquare(row, col, code);
  ShowDrawing();
}

void VLCanvas::Changed() { Frame().RefreshPlayer(false); }
