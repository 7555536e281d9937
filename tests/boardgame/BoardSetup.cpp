/*
 * Builds a test board, pool and two players from a word list and rules, plus helpers that set
 * tiles and racks from strings. Board positions are 1-based. Tiles are taken out of the pool only
 * while it still has them, so a layout may use more of a letter than the pool holds.
 */
#include "tests/boardgame/BoardSetup.h"

#include "tests/support/TestDictionary.h"

std::vector<std::string> PlainLayout(int rows, int cols) {
  return std::vector<std::string>(rows, std::string(cols, 'a'));
}

std::vector<std::string> TileRows(const TavlorBoard& board) {
  std::vector<std::string> rows;
  for (int r = 1; r <= board.Rows(); ++r) {
    std::string text;
    for (int c = 1; c <= board.Cols(); ++c) {
      if (board.IsBlocked(r, c)) {
        text += '@';
      } else if (!board.HasTile(r, c)) {
        text += '.';
      } else {
        const char letter = board.LetterChar(r, c);
        // Blank tiles print in lower case: a blank played as 'E' shows as 'e'.
        text += board.IsBlankTile(r, c) ? static_cast<char>(letter - 'A' + 'a') : letter;
      }
    }
    rows.push_back(text);
  }
  return rows;
}

GameRules BoardTestRules() {
  GameRules rules;
  // Allows the first word either across or down.
  rules.firstDirection = FirstDirection::Either;
  return rules;
}

BoardSetup::BoardSetup(const std::vector<std::string>& words, const GameRules& rules)
    : dictionary(MakeTestDictionary(words)),
      pool(&rules.counts, &rules.scores),
      board(*dictionary, pool, rules.rows, rules.cols, rules.firstRow, rules.firstCol,
            rules.firstDirection, rules.bonus, rules.bonusTiles, rules.layout, rules.freeForm,
            rules.hotSquares),
      player(0, 0, *dictionary, board, pool, turn, rules.rackTiles, nullptr),
      other(1, 0, *dictionary, board, pool, turn, rules.rackTiles, nullptr) {
  board.ResetCells();
}

void BoardSetup::PutTiles(const std::vector<std::string>& rows, int owner) {
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
    const std::string& text = rows[r - 1];
    for (int c = 1; c <= static_cast<int>(text.size()); ++c) {
      const char ch = text[c - 1];
      if (!IsWordLetter(ch)) continue;
      const int letter = LetterIndex(ch);
      // A letter the pool has run out of is still placed; the pool just stays at zero.
      if (pool.Count(letter) > 0) pool.Remove(letter, 1);
      board.PlaceTile(owner, r, c, ch);
    }
  }
}

void BoardSetup::SetRack(Player& target, const std::string& tiles) {
  TileRack& rack = *target.Rack();
  // The rack is emptied first, so tiles gives the whole rack.
  rack.ReturnAll();
  for (const char ch : tiles) {
    const int letter = TileIndex(ch);
    rack.Add(letter, 1);
    if (pool.Count(letter) > 0) pool.Remove(letter, 1);
  }
}
