/*
 * Routes every letter question and change through the rack type. Own uses the player's rack, Pool
 * the shared pool, and any other type answers as if each letter were always at hand and changes
 * nothing. Points are added with AddPoints, and the strategy's random tests draw from the turn
 * state's random numbers.
 */
#include "boardgame/rules/Player.h"

#include <cstdint>

#include "boardgame/rules/HintGroup.h"
#include "boardgame/rules/TavlorBoard.h"
#include "boardgame/rules/TurnState.h"

Player::Player(int index, int human, Dictionary& dictionary, TavlorBoard& board, LetterPool& pool,
               TurnState& turn, int rackSize, const LetterTable* weights)
    : human_(human),
      index_(index),
      rack_(pool, rackSize),
      board_(&board),
      dictionary_(&dictionary),
      pool_(&pool),
      turn_(&turn),
      chooser_(pool, turn),
      generator_(*this) {
  SetWeights(weights);
}

void Player::SetWeights(const LetterTable* weights) {
  if (weights != nullptr) weights_ = *weights;
}

void Player::Reset() {
  // Only an Own rack holds tiles to give back.
  if (rackType_ == RackType::Own) rack_.ReturnAll();
  score_ = 0;
}

int Player::LetterCount(int letter) const {
  switch (rackType_) {
    case RackType::Own:
      return rack_.Count(letter);
    case RackType::Pool:
      // A Pool player sees at most one of each letter the pool still has.
      return pool_->Count(letter) > 0 ? 1 : 0;
    default:
      return 1;
  }
}

bool Player::CanPlay(char& letter) const {
  switch (rackType_) {
    case RackType::Own:
      return rack_.HasLetter(letter) > 0;
    case RackType::Pool:
      return pool_->HasLetter(letter) > 0;
    default:
      return true;
  }
}

void Player::RemoveLetter(int letter, int n) {
  if (rackType_ == RackType::Own) {
    rack_.Remove(letter, n);
  } else if (rackType_ == RackType::Pool) {
    pool_->Remove(letter, n);
  }
}

void Player::ReturnLetter(int letter, int n) {
  if (rackType_ == RackType::Own) {
    rack_.Add(letter, n);
  } else if (rackType_ == RackType::Pool) {
    pool_->Add(letter, n);
  }
}

int Player::TileCount() const {
  switch (rackType_) {
    case RackType::Own:
      return rack_.Total();
    case RackType::Pool: {
      int kinds = 0;
      // Counts letter kinds with a tile left, not tiles.
      for (int count : pool_->Counts()) kinds += count > 0 ? 1 : 0;
      return kinds;
    }
    default:
      return kLetterKinds;
  }
}

int Player::RackSize() const { return rackType_ == RackType::Own ? rack_.Size() : kLetterKinds; }

int Player::RackValue() const {
  if (rackType_ != RackType::Own) return 0;
  int value = 0;
  for (int i = 0; i < kLetterKinds; ++i) {
    // The product is formed in 64 bits so that AddPoints gets it before any int overflow.
    value = AddPoints(value, std::int64_t{LetterCount(i)} * pool_->Score(i));
  }
  return value;
}

namespace {

// What an Unlimited rack answers for tiles drawn: never none.
constexpr int kUnlimitedTiles = 999;

}  // namespace

int Player::Refill() {
  switch (rackType_) {
    case RackType::Own:
      return rack_.Fill(*turn_);
    case RackType::Pool:
      // A Pool player has nothing to draw; the pool's total doubles as the tiles-left answer.
      return pool_->Total();
    default:
      return kUnlimitedTiles;
  }
}

int Player::TakeTiles(std::string_view text) {
  switch (rackType_) {
    case RackType::Own:
      return rack_.TakeTiles(*turn_, text);
    case RackType::Pool:
      return pool_->TakeTiles(*turn_, text);
    default:
      return kUnlimitedTiles;
  }
}

int Player::IsOut() const {
  // Nobody is out while the pool holds tiles; other rack types never go out.
  if (pool_->Total() > 0) return 0;
  switch (rackType_) {
    case RackType::Own:
      return rack_.Total() == 0 ? 1 : 0;
    case RackType::Pool:
      return 1;
    default:
      return 0;
  }
}

void Player::SetRackType(::RackType type) {
  // The rack is emptied before the type changes and filled after, so switching Own to Own returns
  // and redraws the tiles.
  if (rackType_ == RackType::Own) rack_.ReturnAll();
  rackType_ = type;
  if (rackType_ == RackType::Own) rack_.Fill(*turn_);
}

bool Player::SkipAnchor() const { return turn_->random.Random(100) < GetStrategy().anchorSkip; }

bool Player::FudgeAllows() const {
  const int fudge = GetStrategy().fudge;
  // A fudge of 0 or below allows without drawing a random number, which leaves the random sequence
  // untouched.
  return fudge <= 0 || turn_->random.Random(fudge) != 0;
}

void Player::PlaceTile(int r, int c, char letter) {
  // The letter leaves the player's letters before the board records the tile.
  RemoveLetter(letter, 1);
  board_->PlaceTile(index_, r, c, letter);
}
