#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/Move.h"
#include "boardgame/rules/MoveChooser.h"
#include "boardgame/rules/MoveGenerator.h"
#include "boardgame/rules/PlaceResult.h"
#include "boardgame/rules/RuleCodes.h"
#include "boardgame/rules/Strategy.h"
#include "boardgame/rules/TileRack.h"
#include "boardgame/rules/TurnResult.h"

class Dictionary;

class HintGroup;
class TavlorBoard;
class GameNotices;
struct TurnState;

// One participant: human or computer, score, rack, where its letters come
// from (rack type) and the strategy values that steer its computer moves.
// The game owns the players; a player owns its rack, move generator and
// chooser, and uses the game's dictionary, board, pool and turn state.
class Player {
 public:
  // weights: 27 letter weights or null (all 0).
  Player(int index, int human, Dictionary& dictionary, TavlorBoard& board, LetterPool& pool,
         TurnState& turn, int rackSize, const LetterTable* weights);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Copies the weights when given.
  void SetWeights(const LetterTable* weights);
  // Rack tiles back to the pool (RackType::Own) and score 0.
  void Reset();

  // letter: an index 0-26, 'A'-'Z', '[' or 'a'-'z' (see LetterIndex).
  int LetterCount(int letter) const;
  int BlankCount() const { return LetterCount(kBlankIndex); }
  // For the generator, letter 'A'-'Z': whether the player can play it; may
  // turn it into lower case when only a blank can play it.
  bool CanPlay(char& letter) const;
  void RemoveLetter(int letter, int n);
  void ReturnLetter(int letter, int n);
  int TileCount() const;
  int RackSize() const;
  // Points of the tiles on an Own rack; 0 for other types.
  int RackValue() const;
  // Refills the rack (Own; records "T"); 0 means no tiles left.
  int Refill();
  // Replays drawn tiles ("I" and "T" items) or undoes an exchange.
  int TakeTiles(std::string_view text);
  int IsOut() const;
  void SetLead(int average) { chooser_.SetLead(AddPoints(score_, -std::int64_t{average})); }
  void AddScore(int n) { score_ = AddPoints(score_, n); }
  // Leaving Own returns the rack's tiles; entering it fills the rack.
  void SetRackType(::RackType type);
  // True for a random AnchorSkip percentage of the anchor tests.
  bool SkipAnchor() const;
  // The rack for RackType::Own, else null.
  TileRack* Rack() { return rackType_ == RackType::Own ? &rack_ : nullptr; }
  const TileRack& GetRack() const { return rack_; }

  // The computer's moves. GenerateMoves leaves the best candidate in Best()
  // (score 0 when none) and returns the turn state's sorted TheHintGroup,
  // its cursor on that candidate.
  const HintGroup& GenerateMoves(int firstMove);
  // mode 0 a fresh generation, 1 the next entry of the hint list (the best
  // of a fresh generation when the list is empty), above 1 a generation and
  // then its next entry. A placed word sets firstMove to 0.
  TurnResult ComputerMove(int& firstMove, int mode);
  // Puts tiles of an Own rack back into the pool and records "P" with
  // them; ends once more than a third of the rack went or nothing can go.
  void ChooseExchange();
  // False with probability 1/fudge, always true for fudge 0.
  bool FudgeAllows() const;
  // The letter leaves the player's letters (lower case as a blank) and
  // becomes the player's tile on the square.
  void PlaceTile(int r, int c, char letter);
  MoveGenerator& Generator() { return generator_; }
  // The choice among the candidates by the strategy.
  MoveChooser& Chooser() { return chooser_; }
  const MoveChooser& Chooser() const { return chooser_; }

  // Typed moves and the console turn (defined in PlayerCommand.cpp).
  // Typed or replayed command ("AHDHEARTS", "PA_"); "" when carried out, else the message.
  std::string DoCommand(GameNotices& game, int& firstMove, std::string& command);
  // Places a typed word on line and adds its points; Best() becomes the word.
  PlacedWord PlayWord(GameNotices& game, std::string_view word, Line line, int firstMove);
  TurnResult ConsoleMove(GameNotices& game, int& firstMove, std::istream& in, std::ostream& out);
  // The console for a human player, ComputerMove(firstMove, 0) for the computer.
  TurnResult MakeMove(GameNotices& game, int& firstMove);

  // Fields.
  bool IsComputer() const { return human_ == 0; }
  void SetHuman() { human_ = 1; }
  void SetComputer() { human_ = 0; }
  int Index() const { return index_; }
  int Score() const { return score_; }
  int Lead() const { return chooser_.Lead(); }
  ::RackType RackType() const { return rackType_; }
  Move& Best() { return best_; }
  const Move& Best() const { return best_; }
  TavlorBoard& GetBoard() const { return *board_; }
  Dictionary& GetDictionary() const { return *dictionary_; }
  void SetDictionary(Dictionary& dictionary) { dictionary_ = &dictionary; }
  LetterPool& GetPool() const { return *pool_; }
  // The game's hint list, tie count, move record and random numbers.
  TurnState& Turn() const { return *turn_; }

  // A lower-case letter gives the blank's weight.
  int Weight(int letter) const { return weights_[LetterIndex(letter)]; }
  const LetterTable& Weights() const { return weights_; }
  // The values that steer the computer's moves.
  const Strategy& GetStrategy() const { return chooser_.GetStrategy(); }
  Strategy& GetStrategy() { return chooser_.GetStrategy(); }
  void SetStrategy(const Strategy& strategy) { chooser_.GetStrategy() = strategy; }

 private:
  int human_;
  int index_;
  TileRack rack_;
  TavlorBoard* board_;
  Dictionary* dictionary_;
  LetterPool* pool_;
  TurnState* turn_;
  Move best_;
  int score_ = 0;
  ::RackType rackType_ = RackType::Own;
  LetterTable weights_{};
  MoveChooser chooser_;
  MoveGenerator generator_;
};
