// The computer's turn of a Player: generation, the chosen word, exchanges.
#include <cstdint>
#include <string>

#include "boardgame/rules/HintGroup.h"
#include "boardgame/rules/MoveItem.h"
#include "boardgame/rules/MoveRecord.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/TavlorBoard.h"
#include "boardgame/rules/TurnState.h"

const HintGroup& Player::GenerateMoves(int firstMove) {
  generator_.GenerateMoves(firstMove);
  return turn_->TheHintGroup;
}

TurnResult Player::ComputerMove(int& firstMove, int mode) {
  HintGroup& hints = turn_->TheHintGroup;
  if (mode == 0) {
    GenerateMoves(firstMove);
  } else if (mode == 1 && hints.Count() == 0) {
    GenerateMoves(firstMove);  // nothing to step through: the best of a fresh list
  } else {
    if (mode > 1) GenerateMoves(firstMove);
    if (hints.Count() > 0) hints.Next(best_);
  }

  if (best_.score == 0) {
    if (rackType_ == RackType::Own && pool_->Total() > 0) ChooseExchange();
    return TurnResult::NoWord;
  }

  score_ = AddPoints(score_, best_.score);
  firstMove = 0;
  const Line line = best_.Placement();
  turn_->TheMoveRecord =
      MoveItem::Word(line, best_.Word(), best_.NewTileMask(), best_.score).RecordText();
  for (int i = 0; best_.word[i] != '\0'; ++i) {
    const Square square = line.At(i);
    if (board_->IsEmpty(square)) PlaceTile(square.row, square.col, best_.word[i]);
  }
  return TurnResult::Word;
}

void Player::ChooseExchange() {
  if (rackType_ != RackType::Own) return;
  // A U stays with a Q; a Q goes only without a U or a blank to play it.
  const bool keepU = rack_.Count('Q') > 0;
  const bool keepQ = rack_.Count('U') > 0 || rack_.Count(kBlankIndex) > 0;
  std::string tiles;

  // A letter goes in pass p when (w * p) / 3 + c + p > 5.
  auto goesIn = [](std::int64_t weight, int count, int pass) {
    return (weight * pass) / 3 + count + pass > 5;
  };
  int returned = 0;
  for (int pass = 1; returned <= rack_.Size() / 3; ++pass) {
    bool anyLeft = false;  // a tile that may still go in a later pass
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      const int count = LetterCount(letter);
      const int weight = Weight(letter);
      if (count == 0 || (letter == 'U' && keepU) || (letter == 'Q' && keepQ)) continue;
      if (count <= 1 && weight < 0) continue;
      int left = count;
      if (goesIn(weight, count, pass)) {
        rack_.Return(letter, 1);
        tiles += letter;
        ++returned;
        --left;
      }
      // (w * p) / 3 + p never grows with p once w <= -3.
      if (left > 0 && !(left <= 1 && weight < 0) &&
          (weight > -3 || goesIn(weight, left, pass + 1))) {
        anyLeft = true;
      }
    }
    if (!anyLeft) break;
  }
  AppendMoveRecordItem(turn_->TheMoveRecord,
                       MoveItem::Tiles(MoveItemKind::Exchange, tiles).RecordText());
}
