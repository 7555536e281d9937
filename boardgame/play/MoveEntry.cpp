/*
 * MoveEntry keeps the move a human is composing. rack_ holds the tiles, and each tile has kSlots
 * tentative positions: board squares, or an exchange mark in slot 0. It also keeps a rack scroll
 * for each player, the selected tile, the last tile laid, discard mode and whether the rack is
 * shown. ClickSquare, ClickRack and Key change this state, and LoadRack must have filled rack_
 * first, because tile indices point into it. BuildMove and LaidWord only read the state: LaidWord
 * joins the placements with adjoining board tiles into one word, and BuildMove turns that word, or
 * the marked tiles, into move text. Board squares that lose a tentative tile collect in erased_
 * until TakeErasedSquares hands them out.
 */
#include "boardgame/play/MoveEntry.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "boardgame/rules/MoveItem.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/TavlorBoard.h"
#include "boardgame/rules/VLGame.h"
#include "dictionary/Dictionary.h"

// Forget sets racksShown_ to true, overriding the false default of the member initialiser.
MoveEntry::MoveEntry() { Forget(); }

// Unlike Reset, this records no erased squares; erased_ is simply emptied.
void MoveEntry::Forget() {
  ClearSlots();
  erased_.clear();
  rackScroll_.fill(0);
  selectedTile_ = -1;
  lastPlaced_ = -1;
  discardMode_ = false;
  racksShown_ = true;
}

void MoveEntry::ClearSlots() {
  for (auto& tile : slots_) tile.fill(Slot{});
}

// Each board placement is logged in erased_ before the slots are cleared, so the view can redraw
// those squares. With one player the rack stays shown. A computer player to move takes showRacks.
// Two or more humans take !hideRacks, and a single human among computers keeps the rack shown.
void MoveEntry::Reset(const VLGame& game, bool showRacks, bool hideRacks) {
  for (const auto& tile : slots_) {
    for (const Slot& slot : tile) Erase(slot);
  }
  ClearSlots();
  selectedTile_ = -1;
  lastPlaced_ = -1;
  discardMode_ = false;
  racksShown_ = true;
  if (game.NumPlayers() <= 1) return;
  if (game.GetPlayer(-1).IsComputer()) {
    racksShown_ = showRacks;
    return;
  }
  int humans = 0;
  for (int i = 0; i < game.NumPlayers(); ++i) humans += game.GetPlayer(i).IsComputer() ? 0 : 1;
  if (humans >= 2) racksShown_ = !hideRacks;
}

// Each letter kind repeats by its count, in index order: counts A 2 and E 1 give "AAE".
void MoveEntry::LoadRack(const Player& player) {
  rack_.clear();
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    const int count = player.LetterCount(letter);
    // Caps rack_ at kLetterKinds tiles, the number of rows in slots_, so every tile index has
    // slots.
    for (int n = 0; n < count && static_cast<int>(rack_.size()) < kLetterKinds; ++n) {
      rack_ += TileChar(letter);
    }
  }
}

// Only board squares are logged; an exchange mark (row 0) has nothing drawn on the board.
void MoveEntry::Erase(const Slot& slot) {
  if (slot.OnBoard()) erased_.push_back({slot.row, slot.col});
}

// The swap empties erased_, so each square is reported once.
std::vector<Square> MoveEntry::TakeErasedSquares() {
  std::vector<Square> squares;
  squares.swap(erased_);
  return squares;
}

int MoveEntry::SlotsInUse(int tile) const {
  const auto& slots = slots_[tile];
  return static_cast<int>(
      std::count_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.InUse(); }));
}

bool MoveEntry::HasBoardPlacement(int tile) const {
  const auto& slots = slots_[tile];
  return std::any_of(slots.begin(), slots.end(), [](const Slot& slot) { return slot.OnBoard(); });
}

// Fills the first free slot. This relies on slots in use staying packed at the front, which
// RemovePlacement keeps by shifting.
int MoveEntry::AddPlacement(int tile, int row, int col) {
  for (Slot& slot : slots_[tile]) {
    if (!slot.InUse()) {
      slot = {row, col};
      return 0;
    }
  }
  return -1;
}

// With row 0 or more, slot k is overwritten in place. Otherwise the later slots shift up:
// [A,B,C,-] with k 1 becomes [A,C,-,-].
void MoveEntry::RemovePlacement(int tile, int k, int row, int col) {
  auto& slots = slots_[tile];
  if (!slots[k].InUse()) return;
  Erase(slots[k]);
  if (row >= 0) {
    slots[k] = {row, col};
    return;
  }
  for (int j = k; j + 1 < kSlots; ++j) slots[j] = slots[j + 1];
  slots[kSlots - 1] = Slot{};
}

// Scans from the end for the latest slot in use. Emptying that slot with (-1, -1) keeps the slots
// packed.
void MoveEntry::MoveLastPlacement(int tile, int row, int col) {
  auto& slots = slots_[tile];
  for (int k = kSlots - 1; k >= 0; --k) {
    if (slots[k].InUse()) {
      Erase(slots[k]);
      slots[k] = {row, col};
      return;
    }
  }
}

// Only tiles within rack_ are searched; k means something only when a tile is returned.
int MoveEntry::TileAt(int row, int col, int& k) const {
  for (int tile = 0; tile < static_cast<int>(rack_.size()); ++tile) {
    for (k = 0; k < kSlots; ++k) {
      const Slot& slot = slots_[tile][k];
      if (slot.OnBoard() && slot.row == row && slot.col == col) return tile;
    }
  }
  return -1;
}

// An Own rack allows 1. A Pool rack allows at most as many as the pool holds of that letter, so a
// pool with 2 Qs allows 2. Any other rack type allows kSlots.
int MoveEntry::PlacementLimit(const VLGame& game, int tile) const {
  const Player& player = game.GetPlayer(-1);
  switch (player.RackType()) {
    case RackType::Own:
      return 1;
    case RackType::Pool:
      return std::min(kSlots, game.GetPool().Count(TileIndex(rack_[tile])));
    default:
      return kSlots;
  }
}

// Clearing lastPlaced_ makes the next square click lay this tile instead of moving the previous
// one.
void MoveEntry::Select(int tile) {
  selectedTile_ = tile;
  lastPlaced_ = -1;
}

void MoveEntry::Mark(int tile) {
  // A tile laid before the exchange began counts as marked already; its
  // square stays where ResetMove will find it.
  if (!slots_[tile][0].InUse()) slots_[tile][0] = {0, 0};
}

// Discard mode and squares already holding a board tile ignore clicks. A square with a tentative
// tile loses it. Otherwise the selected tile is laid, or, with nothing selected, the last tile
// laid moves here.
void MoveEntry::ClickSquare(const VLGame& game, int row, int col) {
  if (discardMode_ || !game.GetBoard().IsEmpty(row, col)) return;
  int k = 0;
  if (const int tile = TileAt(row, col, k); tile >= 0) {
    RemovePlacement(tile, k, -1, -1);
    // A tile with nothing left on the board has nothing to move either.
    if (tile == lastPlaced_ && SlotsInUse(tile) == 0) lastPlaced_ = -1;
    return;
  }
  if (selectedTile_ >= 0) {
    // A tile of an own rack lies on one square at most: laying it again moves it.
    if (PlacementLimit(game, selectedTile_) == 1 && SlotsInUse(selectedTile_) > 0) {
      MoveLastPlacement(selectedTile_, row, col);
    } else if (AddPlacement(selectedTile_, row, col) != 0) {
      return;
    }
    lastPlaced_ = selectedTile_;
    selectedTile_ = -1;
    return;
  }
  // Repeated clicks with nothing selected keep moving the same tile around the board.
  if (lastPlaced_ >= 0) MoveLastPlacement(lastPlaced_, row, col);
}

// A click at p 0 or less scrolls left by 1 - p (p 0 by one, p -2 by three), stopping at 0. A click
// right of the tiles scrolls right by p - visible, but only while the new scroll is within
// kMaxScroll and tiles remain beyond the window. With visible 7, ten tiles and scroll 0, a click
// at p 8 gives scroll 1.
void MoveEntry::ClickRack(const VLGame& game, int p, int visible) {
  const int player = game.CurrentPlayer();
  int& scroll = rackScroll_[player];
  const int count = static_cast<int>(rack_.size());
  if (p <= 0) {
    scroll = std::max(0, scroll - (1 - p));
    return;
  }
  if (p > visible) {
    const int d = p - visible;
    if (scroll + d <= kMaxScroll && count > visible + scroll) scroll += d;
    return;
  }
  // Position p counts from 1 from the first tile shown: scroll 2 and p 1 give tile 2.
  const int tile = scroll + p - 1;
  if (tile >= count) return;
  if (discardMode_) {
    // Marking is all a rack click does during an exchange: a second click
    // takes the mark (or the tile laid before) back.
    if (IsMarked(tile)) {
      MoveLastPlacement(tile, -1, -1);
    } else {
      Mark(tile);
    }
    return;
  }
  // A click switches the selection, or selects a tile not yet laid.
  if (selectedTile_ >= 0 || SlotsInUse(tile) == 0) {
    Select(tile);
    return;
  }
  // A tile of an Own rack that is already laid is taken back and selected to be laid afresh. Other
  // rack types select the tile again only while it is under its limit; at the limit the click does
  // nothing.
  if (game.GetPlayer(-1).RackType() == RackType::Own) {
    MoveLastPlacement(tile, -1, -1);
    Select(tile);
  } else if (SlotsInUse(tile) < PlacementLimit(game, tile)) {
    Select(tile);
  }
}

// Any key clears the selection. While the rack is hidden, the key only reveals it.
void MoveEntry::Key(const VLGame& game, int key, int visible) {
  selectedTile_ = -1;
  if (key >= 'a' && key <= 'z') key = std::toupper(key);
  if (!racksShown_) {
    racksShown_ = true;
    return;
  }
  const int count = static_cast<int>(rack_.size());
  int tile = -1;
  // Picks the first tile with this letter that can still be laid, else the first tile with this
  // letter. For "AAE" on an Own rack with the first A laid, the second A is chosen.
  for (int i = 0; i < count; ++i) {
    if (rack_[i] != key) continue;
    if (tile < 0) tile = i;
    // Of an own rack, the first such tile not yet laid.
    if (PlacementLimit(game, i) > SlotsInUse(i)) {
      tile = i;
      break;
    }
  }
  if (tile < 0) return;
  if (discardMode_) {
    Mark(tile);
  } else {
    Select(tile);
  }
  // Scrolls so the tile is in view: with visible 7, scroll 0 and tile 9, the scroll becomes 3.
  int& scroll = rackScroll_[game.CurrentPlayer()];
  if (tile < scroll) scroll = tile;
  if (tile >= scroll + visible) scroll = tile - visible + 1;
}

MoveEntry::Refusal MoveEntry::LaidWord(const VLGame& game, Line& line, std::string& word) const {
  if (discardMode_) return Refusal::NothingLaid;
  // Only tiles below both the player's TileCount and the rack size are read.
  const int n = std::min(game.GetPlayer(-1).TileCount(), static_cast<int>(rack_.size()));
  // The line of the placements and its first square.
  Square first;
  int placed = 0;
  std::optional<Direction> dir;
  // The second placement fixes the direction. Each later one must share the cross coordinate with
  // the first. first keeps the lowest coordinate along the line, and only that coordinate can
  // differ.
  for (int tile = 0; tile < n; ++tile) {
    for (const Slot& slot : slots_[tile]) {
      if (!slot.OnBoard()) continue;
      const Square square{slot.row, slot.col};
      if (placed++ == 0) {
        first = square;
        continue;
      }
      if (!dir) {
        if (square.row == first.row) {
          dir = Direction::Across;
        } else if (square.col == first.col) {
          dir = Direction::Down;
        } else {
          return Refusal::NotInOneLine;
        }
      }
      if (Line::Along(square, Other(*dir)) != Line::Along(first, Other(*dir)))
        return Refusal::NotInOneLine;
      if (square.row < first.row) {
        first.row = square.row;
      } else if (square.col < first.col) {
        first.col = square.col;
      }
    }
  }
  // Nothing is laid. When the rack is hidden, the refusal tells the player to show it instead.
  if (placed == 0) return racksShown_ ? Refusal::NothingLaid : Refusal::RackHidden;

  const TavlorBoard& board = game.GetBoard();
  // Neighbours are tried above, left, then below; a lone tile with none of these reads Across.
  if (!dir) {
    // One tile joins the word of the board tiles beside it.
    const auto [r0, c0] = first;
    if (board.HasTile(r0 - 1, c0)) {
      dir = Direction::Down;
    } else if (board.HasTile(r0, c0 - 1)) {
      dir = Direction::Across;
    } else if (r0 < board.Rows() && board.HasTile(r0 + 1, c0)) {
      dir = Direction::Down;
    } else {
      dir = Direction::Across;
    }
  }
  const Line placedLine{first, *dir};

  // The board tiles before the first placed square (the border holds none).
  int prefix = 0;
  while (board.HasTile(placedLine.At(-prefix - 1))) ++prefix;
  // A buffer of spaces twice the largest board size. Board prefix letters come first, then each
  // placed letter at prefix plus its offset from first.
  constexpr int kLength = 2 * TavlorBoard::kMaxSize;
  word.assign(kLength, ' ');
  for (int i = 0; i < prefix; ++i) word[i] = board.LetterChar(placedLine.At(i - prefix));
  for (int tile = 0; tile < n; ++tile) {
    for (const Slot& slot : slots_[tile]) {
      if (!slot.OnBoard()) continue;
      // Across with first at column 5, a tile at column 7 has offset 2 and goes to word[prefix +
      // 2].
      const int offset = Line::Along({slot.row, slot.col}, *dir) - Line::Along(first, *dir);
      word[prefix + offset] = rack_[tile];
    }
  }
  // Walks from the prefix, filling spaces from board tiles. It stops at the first square past the
  // board or without a tile.
  int end = prefix;
  for (;; ++end) {
    if (end >= kLength) break;
    if (word[end] != ' ') continue;
    const Square square = placedLine.At(end - prefix);
    if (square.row > board.Rows() || square.col > board.Cols() || !board.HasTile(square)) break;
    word[end] = board.LetterChar(square);
  }
  // A placed letter beyond the stop means an empty square in between. For example, tiles at
  // columns 5 and 7 with column 6 empty stop at 6 and leave 7: Gap.
  if (word.find_first_not_of(' ', end) != std::string::npos) return Refusal::Gap;
  word.resize(end);
  // The word's line starts at its first prefix board tile, not at the first placed tile.
  line = Line{placedLine.At(-prefix), *dir};
  return Refusal::None;
}

// In discard mode the text is 'P' followed by the marked letters: Q and X marked give "PQX".
// Otherwise open blanks are resolved through the dictionary while ResolvePattern returns a
// position of 0 or more.
MoveEntry::Refusal MoveEntry::BuildMove(const VLGame& game, const Dictionary* dictionary,
                                        const BlankChooser& choose, std::string& text) const {
  if (discardMode_) {
    const int n = std::min(game.GetPlayer(-1).TileCount(), static_cast<int>(rack_.size()));
    text.assign(1, 'P');
    for (int tile = 0; tile < n; ++tile) {
      if (IsMarked(tile)) text += rack_[tile];
    }
    return Refusal::None;
  }
  Line line;
  std::string word;
  if (const Refusal refusal = LaidWord(game, line, word); refusal != Refusal::None) return refusal;

  if (dictionary != nullptr && dictionary->HasNodes()) {
    LetterSet mask = 0;
    for (int p = dictionary->ResolvePattern(word, mask); p >= 0;
         p = dictionary->ResolvePattern(word, mask)) {
      const std::optional<char> chosen = choose(mask, p, word);
      // A chooser that backs out gives '\0', which fails the range check and refuses the move.
      const char letter = chosen ? UpperLetter(*chosen) : '\0';
      if (letter < 'A' || letter > 'Z' || ((mask >> (letter - 'A')) & 1) == 0)
        return Refusal::BlankNotChosen;
      // The chosen letter is stored in lower case in the word.
      word[p] = static_cast<char>(std::tolower(letter));
    }
  }
  text = MoveItem::Word(line, word).Command();
  return Refusal::None;
}

std::string_view RefusalText(MoveEntry::Refusal refusal) {
  switch (refusal) {
    case MoveEntry::Refusal::None:
      return "";
    case MoveEntry::Refusal::RackHidden:
      return "Click the rack to see your tiles, then lay a word and click Done";
    case MoveEntry::Refusal::NothingLaid:
      return "No tiles laid: click a rack tile, then a square, then Done";
    case MoveEntry::Refusal::NotInOneLine:
      return "The tiles must lie in one row or one column";
    case MoveEntry::Refusal::Gap:
      return "The tiles leave a gap: a word must run without empty squares";
    case MoveEntry::Refusal::BlankNotChosen:
      return "No letter chosen for the blank: nothing played";
  }
  // Reached only for a value outside the enumerators.
  return "";
}
