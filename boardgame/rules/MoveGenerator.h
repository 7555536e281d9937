#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/Move.h"
#include "boardgame/rules/RuleCodes.h"
#include "boardgame/rules/TavlorBoard.h"
#include "dictionary/LetterSet.h"

class DictNode;
class Player;

// The computer's word finder: from every anchor square, across and then
// down, it walks the dictionary's word graph along the line, with the
// player's letters and the board's cross-checks, and hands every complete
// candidate to TavlorBoard::EvaluateMove. It reuses its buffers across
// generations and allocates nothing during the walk. Owned by its player.
class MoveGenerator {
 public:
  explicit MoveGenerator(Player& player);

  // One generation: the player's best move and the sorted TheHintGroup.
  void GenerateMoves(int firstMove);

  // Called with every candidate before it is evaluated (tests, tools).
  using Observer = std::function<void(const Move&)>;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }
  // Candidates evaluated by the last generation.
  long CandidateCount() const { return candidates_; }

 private:
  // One square of the line being worked, position 0 and n + 1 the border.
  struct LineSquare {
    int state = 0;
    int letter = 0;      // letter index of a tile
    LetterSet mask = 0;  // letters the pass may place here
    bool anchor = false;
  };

  void LoadLetters();
  void LoadLine(int number, int firstMove);
  void WorkAnchor(int pos);
  void LeftPart(int w, int node, int limit);
  void ExtendRight(int w, int node, int pos);
  // ExtendRight from the anchor after a left part of w letters.
  void RightPart(int w, int node);
  bool LeftPartFits(int length) const;
  bool TakeLetter(int letter, bool& blank);
  void ReturnTaken(int letter, bool blank);
  void Evaluate(int w, int pos);

  Player& player_;
  TavlorBoard& board_;
  const DictNode* nodes_ = nullptr;  // element 0 is no node
  Observer observer_;
  long candidates_ = 0;

  Line line_;       // the line worked, from its border square 0
  int length_ = 0;  // squares in the line
  int anchorPos_ = 0;
  bool checkLeft_ = false;  // some square before the anchor constrains letters
  int fudge_ = 0;

  // The player's letters during the walk, taken and returned in place;
  // an Unlimited player never runs out and has no blank.
  RackType rackType_ = RackType::Own;
  int available_[kLetterKinds] = {};
  LetterSet have_ = 0;  // letters 'A'-'Z' with a tile left

  LineSquare squares_[TavlorBoard::kStride];
  char word_[kMaxWordLength + 1] = {};
  char pattern_[kMaxWordLength + 1] = {};
  // tallies_[j] scores the first j letters of word_, for j up to
  // tallied_; a letter written at w lowers tallied_ to w, and a new left
  // part (which moves the squares) to 0. A candidate tallies what is left.
  TavlorBoard::WordTally tallies_[kMaxWordLength + 1] = {};
  int tallied_ = 0;

  // With unlimited letters and no Fudge, what the walk finds from the
  // anchor on depends on the graph node alone: a node that led to no
  // candidate at this anchor is not walked from it again. One bit a node,
  // cleared for each anchor.
  bool pureRight_ = false;
  std::vector<std::uint64_t> barren_;
};
