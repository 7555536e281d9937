#pragma once

#include <cstdint>
#include <functional>

#include "boardgame/rules/BarrenMemo.h"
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
// candidate, scored square by square on the way, to
// BoardScoring::EvaluateCandidate. Candidates come in the order of that walk
// (the hint list, ties and the choice depend on it); the shortcuts below
// only pass over parts of it that yield none. It reuses its buffers across
// generations and allocates nothing during the walk. Owned by its player.
class MoveGenerator {
 public:
  explicit MoveGenerator(Player& player);

  // One generation: the player's best move and the turn state's sorted
  // TheHintGroup.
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
  // LeftPart<pureRight_>.
  void LeftParts(int w, int node, int limit);
  template <bool kPure>
  void LeftPart(int w, int node, int limit);
  // kPure: unlimited letters without Fudge (pureRight_), nothing to take
  // or draw for.
  template <bool kPure>
  void ExtendRight(int w, int node, int pos);
  // ExtendRight from the anchor after a left part of w letters.
  template <bool kPure>
  void RightPart(int w, int node);
  bool LeftPartFits(int length) const;
  // Notes the squares every right part from the anchor at pos must fill;
  // false when none can end on the line.
  bool LoadNeeds(int pos);
  // Whether the letters left can still fill them.
  bool NeedsFillable() const;
  // Whether some path from node fits them, from the k-th on (letters
  // not counted).
  bool NeedsFit(int node, int k) const;
  // Whether node has a child the anchor admits.
  bool OpensAnchor(int node) const;
  // The highest letter index of letters a walk need try (-1 for none).
  int LastLetter(LetterSet letters) const;
  bool TakeLetter(int letter, bool& blank);
  void ReturnTaken(int letter, bool blank);
  void Evaluate(int w, int pos);
  void Observe(const Line& start) const;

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
  int tilesLeft_ = 0;

  // A word may not end on a tile: a right part fills the anchor and, past
  // each run of tiles that follows, the next square, up to a square the
  // word may end on. Without Fudge (which draws for every letter tried)
  // a walk that cannot fill them is passed over.
  bool prune_ = false;
  int needCount_ = 0;
  int needPos_[TavlorBoard::kStride] = {};
  LetterSet needMasks_[TavlorBoard::kStride] = {};

  LineSquare squares_[TavlorBoard::kStride];
  // What the line's squares score whatever the letter; read only on lines
  // with an anchor.
  BoardScoring::SquareScore scores_[TavlorBoard::kStride];
  char word_[kMaxWordLength + 1] = {};
  char pattern_[kMaxWordLength + 1] = {};
  // tallies_[j] scores the first j letters of word_, for j up to
  // tallied_; a letter written at w lowers tallied_ to w, and a new left
  // part (which moves the squares) to 0, or to its length where that is
  // tallied at once (below). A candidate tallies what is left.
  BoardScoring::WordTally tallies_[kMaxWordLength + 1] = {};
  int tallied_ = 0;
  // Where the squares before the anchor cross no word (leftPlain_), a new
  // left part's tally is made in one step at its first candidate
  // (pendingLeft_, its length), as most candidates share a left part.
  bool leftPlain_ = false;
  int pendingLeft_ = 0;

  // With unlimited letters and no Fudge, what the walk finds from the
  // anchor on depends on the graph node alone, and without a check before
  // the anchor what a left part finds depends on its node and the letters
  // it may still add: a walk that found nothing at this anchor is not
  // taken again (barren_, cleared for each anchor).
  bool pureRight_ = false;
  // The game's memo, shared by its players as they never generate at once.
  BarrenMemo& barren_;
};
