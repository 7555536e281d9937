#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boardgame/rules/TileCounts.h"
#include "dictionary/LetterSet.h"
#include "gamecore/Direction.h"

class Dictionary;
class Player;
class VLGame;

// The move a human player is composing on the board view, without any
// window: rack tiles selected, tentative tiles on board squares, tiles
// marked for an exchange, the rack's scroll offsets, and the move text
// built from them ("AHDHEARTS", "PQX"). Squares are 1-based as on the
// board. A tile is named by its index in Rack(): the tiles of the player to
// move, letters in order, blanks ('_') last.
class MoveEntry {
 public:
  static constexpr int kSlots = 6;
  // Rack scrolling to the right stops once the first tile shown is this one.
  static constexpr int kMaxScroll = 20;

  // One tentative position of a tile: row 1 or more a board square, row 0
  // (first slot only) an exchange mark, -1 empty.
  struct Slot {
    int row = -1;
    int col = -1;
    bool InUse() const { return row >= 0; }
    bool OnBoard() const { return row >= 1; }
  };
  // Asks which letter a blank stands for: mask holds the letters that fit,
  // position counts from 0 in word ("CA_", open blanks '_'). Returns one of
  // the mask's letters in upper or lower case, or nothing when the player
  // backed out.
  using BlankChooser =
      std::function<std::optional<char>(LetterSet mask, int position, const std::string& word)>;
  // Why the tentative tiles make no move; None when they make one.
  enum class Refusal { None, RackHidden, NothingLaid, NotInOneLine, Gap, BlankNotChosen };

  MoveEntry();

  // A new game: no move under way, every rack shown from its first tile.
  void Forget();
  // A new turn: nothing placed, selected or marked; the rack of the player to
  // move shown or hidden by the settings (showRacks for a computer,
  // hideRacks when two or more humans play).
  void Reset(const VLGame& game, bool showRacks, bool hideRacks);
  // Rebuilds Rack() from the player's tiles.
  void LoadRack(const Player& player);

  // A left click on board square (row, col), 1-based.
  void ClickSquare(const VLGame& game, int row, int col);
  // A click on visible rack position p (1..visible; 0 or less left of the
  // tiles, above visible right of them).
  void ClickRack(const VLGame& game, int p, int visible);
  // A typed tile character: 'A'-'Z' (lower case taken as upper), '_' blank.
  void Key(const VLGame& game, int key, int visible);

  // The move text of the entry into text, or why the tentative tiles make
  // no move. dictionary may be null (blanks then stay '_').
  Refusal BuildMove(const VLGame& game, const Dictionary* dictionary, const BlankChooser& choose,
                    std::string& text) const;
  // The word the tentative tiles lay with the board tiles they join: its
  // line from its first square and its letters (a blank still '_'), or why
  // they lay none. Discarding lays none either.
  Refusal LaidWord(const VLGame& game, Line& line, std::string& word) const;

  // Slot k of tile: row below 0 removes it (later slots move up), else
  // moves it.
  void RemovePlacement(int tile, int k, int row, int col);
  // The tile's first free slot := (row, col); -1 when all six are in use.
  int AddPlacement(int tile, int row, int col);
  // The tile's latest slot in use := (row, col); (-1, -1) takes it back.
  // Nothing when no slot is in use.
  void MoveLastPlacement(int tile, int row, int col);

  // Board squares whose tentative tiles were taken away since the last
  // call; the view draws them plain again.
  std::vector<Square> TakeErasedSquares();

  const std::string& Rack() const { return rack_; }
  const Slot& GetSlot(int tile, int k) const { return slots_[tile][k]; }
  int SlotsInUse(int tile) const;
  bool HasBoardPlacement(int tile) const;
  bool IsMarked(int tile) const { return slots_[tile][0].InUse(); }
  int SelectedTile() const { return selectedTile_; }
  int LastPlaced() const { return lastPlaced_; }
  bool DiscardMode() const { return discardMode_; }
  void SetDiscardMode(bool on) { discardMode_ = on; }
  bool RacksShown() const { return racksShown_; }
  void SetRacksShown(bool shown) { racksShown_ = shown; }
  int RackScroll(int player) const { return rackScroll_[player]; }

 private:
  void ClearSlots();
  void Erase(const Slot& slot);
  // The tile with a tentative tile on the square, or -1; k receives its slot.
  int TileAt(int row, int col, int& k) const;
  // How many times tile may be laid in one move under the player's rack type.
  int PlacementLimit(const VLGame& game, int tile) const;
  void Select(int tile);
  void Mark(int tile);

  std::string rack_;
  std::array<std::array<Slot, kSlots>, kLetterKinds> slots_{};
  std::array<int, 4> rackScroll_{};
  int selectedTile_ = -1;
  int lastPlaced_ = -1;
  bool discardMode_ = false;
  bool racksShown_ = false;
  std::vector<Square> erased_;
};

// What the status line says about a refused Done, e.g. "The tiles leave a
// gap ..."; "" for None.
std::string_view RefusalText(MoveEntry::Refusal refusal);
