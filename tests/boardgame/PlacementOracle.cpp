/*
 * Enumerates every legal word placement for a player by brute force, as an independent check on
 * the move generator. FindPlacements visits each allowed direction, each row or column as a
 * BoardRun, and each start and end square. Spans that pass the edge, blocking and anchor rules
 * then have every listed word of matching length tried through Place. Place checks the squares,
 * uses CrossWordThrough to check the cross words, and takes letters from a fresh Letters copy for
 * each word. Results go into a std::set, so duplicates collapse and the order follows Placement's
 * comparison.
 */
#include "tests/boardgame/PlacementOracle.h"

#include <array>
#include <cctype>
#include <sstream>

namespace {

// One row (Across) or column (Down) of the board, addressed by 1-based positions 1..Length; Row
// and Col turn a position into board coordinates.
struct BoardRun {
  const TavlorBoard& board;
  Direction dir;
  int index;  // the row across, the column down

  bool Across() const { return dir == Direction::Across; }
  int Length() const { return Across() ? board.Cols() : board.Rows(); }
  int Row(int pos) const { return Across() ? index : pos; }
  int Col(int pos) const { return Across() ? pos : index; }
  // Only Tile checks the range, so positions 0 and Length+1 read as "no tile" at the board edges;
  // Empty, Blocked and Letter must get a position in 1..Length.
  bool Tile(int pos) const {
    return pos >= 1 && pos <= Length() && board.HasTile(Row(pos), Col(pos));
  }
  bool Empty(int pos) const { return board.IsEmpty(Row(pos), Col(pos)); }
  bool Blocked(int pos) const { return board.IsBlocked(Row(pos), Col(pos)); }
  char Letter(int pos) const { return board.LetterChar(Row(pos), Col(pos)); }
};

// Bounds-checked tile test on board coordinates, so neighbour probes off the board count as empty.
bool TileAt(const TavlorBoard& board, int r, int c) {
  return r >= 1 && r <= board.Rows() && c >= 1 && c <= board.Cols() && board.HasTile(r, c);
}

// The word the letter makes with the tiles beside (r, c) across the move,
// or "" when no tile stands beside it.
std::string CrossWordThrough(const TavlorBoard& board, Direction dir, int r, int c, char letter) {
  // The step runs across the move: an Across move looks for a cross word down its column (dr 1), a
  // Down move along its row (dc 1).
  const int dr = dir == Direction::Across ? 1 : 0;
  const int dc = dir == Direction::Across ? 0 : 1;
  int startR = r;
  int startC = c;
  // Walks back to the first tile of the unbroken run that ends just before (r, c).
  while (TileAt(board, startR - dr, startC - dc)) {
    startR -= dr;
    startC -= dc;
  }
  std::string word;
  // Walks forward from that start; (r, c) always lies on the path, so the new letter is always
  // included, and the first gap after it ends the word.
  for (int rr = startR, cc = startC;; rr += dr, cc += dc) {
    if (rr == r && cc == c) {
      word += letter;
    } else if (TileAt(board, rr, cc)) {
      word += board.LetterChar(rr, cc);
    } else {
      break;
    }
  }
  // A lone letter means no tile touches it across the move. Example: C above, new A, T below gives
  // "CAT".
  return word.size() > 1 ? word : "";
}

// Occupied squares are never anchors. On the first move (firstMove nonzero) only the board's first
// square counts, whatever the FreeForm rule.
bool IsAnchorSquare(const TavlorBoard& board, const Player& player, int r, int c, int firstMove) {
  if (!board.IsEmpty(r, c)) return false;
  if (firstMove) return r == board.FirstRow() && c == board.FirstCol();
  auto own = [&](int rr, int cc) {
    return TileAt(board, rr, cc) && board.Owner(rr, cc) == player.Index();
  };
  switch (board.FreeForm()) {
    case FreeFormRule::TouchTiles:
      // TouchTiles: any orthogonal neighbour holding a tile, whoever owns it.
      return TileAt(board, r - 1, c) || TileAt(board, r + 1, c) || TileAt(board, r, c - 1) ||
             TileAt(board, r, c + 1);
    case FreeFormRule::NearOwnTiles: {
      // Scans the whole board on every call to learn whether the player owns any tile at all; once
      // one is found, the || stops calling own but the loop still runs to the end.
      bool hasOwn = false;
      for (int rr = 1; rr <= board.Rows(); ++rr) {
        for (int cc = 1; cc <= board.Cols(); ++cc) hasOwn = hasOwn || own(rr, cc);
      }
      if (!hasOwn) {
        const int rows = board.Rows();
        const int cols = board.Cols();
        // With no own tile, the square must lie in the middle third, using integer division; on 15
        // rows that is rows 5 to 10.
        return r >= rows / 3 && r <= 2 * rows / 3 && c >= cols / 3 && c <= 2 * cols / 3;
      }
      return own(r - 1, c) || own(r + 1, c) || own(r, c - 1) || own(r, c + 1);
    }
    default:
      // Any other FreeForm value makes every empty square an anchor.
      return true;
  }
}

// Per-kind letter supply: the player's rack, the shared pool, or, for any other rack type, 100 of
// each letter and no blanks. Count is called with the kind index i.
std::array<int, kLetterKinds> Letters(const Player& player) {
  std::array<int, kLetterKinds> letters{};
  for (int i = 0; i < kLetterKinds; ++i) {
    switch (player.RackType()) {
      case RackType::Own:
        letters[i] = player.GetRack().Count(i);
        break;
      case RackType::Pool:
        letters[i] = player.GetPool().Count(i);
        break;
      default:
        letters[i] = i == kBlankIndex ? 0 : 100;
        break;
    }
  }
  return letters;
}

// The placement of word on squares from..to of the line, or "" when it
// breaks a rule of the squares or the letters.
std::string Place(const BoardRun& line, const Player& player, const std::set<std::string>& words,
                  const std::string& word, int from) {
  // A fresh copy for each word, so letters used by one candidate are never charged to the next.
  std::array<int, kLetterKinds> letters = Letters(player);
  std::string placed;
  for (int k = 0; k < static_cast<int>(word.size()); ++k) {
    const int pos = from + k;
    const char letter = word[k];
    // A square that already holds a tile is kept and must show exactly the word's letter, or the
    // whole word is rejected.
    if (line.Tile(pos)) {
      if (line.Letter(pos) != letter) return "";
      placed += letter;
      continue;
    }
    // Cross words are checked only for new letters; a kept tile's cross word already stands on the
    // board.
    const std::string cross =
        CrossWordThrough(line.board, line.dir, line.Row(pos), line.Col(pos), letter);
    if (!cross.empty() && words.count(cross) == 0) return "";
    // The word's letters index the table as letter - 'A', so words must be upper-case A..Z. A real
    // tile of the letter is spent before any blank.
    if (letters[letter - 'A'] > 0) {
      --letters[letter - 'A'];
      placed += letter;
    } else if (letters[kBlankIndex] > 0) {
      --letters[kBlankIndex];
      // A blank plays the letter and is recorded in lower case, matching Placement's notation.
      placed += static_cast<char>(std::tolower(letter));
    } else {
      return "";
    }
  }
  return placed;
}

}  // namespace

// Copies the move, then upper-cases each letter whose pattern character is '-'; the other letters
// stay as the move holds them. The pattern must be at least as long as the word.
Placement ToPlacement(const Move& move) {
  Placement placement{move.dir, move.row, move.col, move.word};
  for (std::size_t k = 0; k < placement.word.size(); ++k) {
    if (move.pattern[k] == '-')
      placement.word[k] = static_cast<char>(std::toupper(placement.word[k]));
  }
  return placement;
}

// Compact text for messages, e.g. an Across CAT starting at row 8, column 4 prints "A8,4 CAT".
std::string Describe(const Placement& placement) {
  std::ostringstream text;
  text << (placement.dir == Direction::Across ? 'A' : 'D') << placement.row << ',' << placement.col
       << ' ' << placement.word;
  return text.str();
}

std::set<Placement> FindPlacements(const TavlorBoard& board, const Player& player,
                                   const std::set<std::string>& words, int firstMove) {
  std::set<Placement> found;
  for (const Direction dir : kBothDirections) {
    // On the first move, a direction is skipped when the board's first direction is the other one.
    const FirstDirection other =
        dir == Direction::Across ? FirstDirection::Down : FirstDirection::Across;
    if (firstMove && board.FirstDir() == other) continue;
    const int lines = dir == Direction::Across ? board.Rows() : board.Cols();
    for (int index = 1; index <= lines; ++index) {
      const BoardRun line{board, dir, index};
      const int length = line.Length();
      for (int from = 1; from <= length; ++from) {
        // A span may not start right after a tile, because the word would then continue past its
        // first square.
        if (line.Tile(from - 1)) continue;
        for (int to = from; to <= length; ++to) {
          // A blocked square ends this start: every longer span would cross it too.
          if (line.Blocked(to)) break;
          // The last square must be new, and no tile may follow it.
          if (!line.Empty(to) || line.Tile(to + 1)) continue;
          int anchor = 0;
          // Finds the first anchor in from..to; 0 means none, because positions start at 1.
          for (int pos = from; pos <= to && anchor == 0; ++pos) {
            if (IsAnchorSquare(board, player, line.Row(pos), line.Col(pos), firstMove)) {
              anchor = pos;
            }
          }
          if (anchor == 0) continue;
          bool allTiles = true;
          bool allNew = true;
          // Each tile before the anchor clears allNew and each empty square clears allTiles; with
          // the anchor at from both stay true.
          for (int pos = from; pos < anchor; ++pos) {
            (line.Tile(pos) ? allNew : allTiles) = false;
          }
          if (!allTiles && !allNew) continue;
          // Only words exactly as long as the span are tried, so Place never runs past the span.
          for (const std::string& word : words) {
            if (static_cast<int>(word.size()) != to - from + 1) continue;
            const std::string placed = Place(line, player, words, word, from);
            if (placed.empty()) continue;
            // Stores the span's first square in board coordinates; the set drops a placement found
            // twice.
            found.insert({dir, line.Row(from), line.Col(from), placed});
          }
        }
      }
    }
  }
  return found;
}
