/*
 * Generates the player's candidate moves by walking the dictionary graph along every line from
 * each anchor square. A word is built as a left part before the anchor, made of new letters or of
 * the board tiles already there, and then extended to the right square by square. LoadLetters
 * fixes which letters may be used and LoadLine reads a line's states, masks and scores.
 * WorkAnchor, LeftPart, RightPart and ExtendRight then recurse, taking letters with TakeLetter and
 * returning them with ReturnTaken on the way back. Each complete word passes through Evaluate to
 * the board's scoring, which reuses the tallies of a shared prefix. With Fudge off, LoadNeeds,
 * NeedsFillable, OpensAnchor and NeedsFit cut off branches, and the pure walk memoizes barren
 * nodes per anchor.
 */
#include "boardgame/rules/MoveGenerator.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "boardgame/rules/HintGroup.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/TurnState.h"
#include "dictionary/WordGraph.h"

namespace {

// Letters of an Unlimited player never run out within one word.
constexpr int kUnlimited = 1 << 30;

// A graph node's letter index, 'A'-'Z' as 0-25; anything else is no letter
// a square takes.
bool IsGraphLetter(int letter) {
  // The unsigned cast turns a negative index into a large one, so a single comparison rejects
  // values below 0 and from kLetterCount up. Callers pass GetLetter() - 1, so a node letter of 0
  // becomes -1.
  return static_cast<unsigned>(letter) < static_cast<unsigned>(kLetterCount);
}

bool IsTileState(int state) {
  return state == TavlorBoard::kStateTile || state == TavlorBoard::kStateBlankTile;
}

}  // namespace

MoveGenerator::MoveGenerator(Player& player)
    : player_(player), board_(player.GetBoard()), barren_(player.Turn().barren) {}

// The hint list and the best move are reset before the walk, because every candidate is compared
// against them. Without a dictionary graph no candidate is made, but the empty list is still
// sorted and pointed.
void MoveGenerator::GenerateMoves(int firstMove) {
  HintGroup& hints = player_.Turn().TheHintGroup;
  hints.Clear();
  Move& best = player_.Best();
  best.score = 0;
  // Below every 32-bit value, so the first candidate through the filters wins.
  best.value = std::numeric_limits<int>::min();
  // The cross-check masks must be current before LoadLine copies them into squares_.
  board_.ComputeCrossChecks();
  candidates_ = 0;
  nodes_ = NodeArray(board_.GetDictionary());
  fudge_ = player_.GetStrategy().fudge;
  // Pruning and LastLetter's early stop apply only when Fudge is zero or below. With Fudge, every
  // sibling is walked.
  prune_ = fudge_ <= 0;

  if (nodes_ != nullptr) {
    LoadLetters();
    // The kPure walks never take or return letters: only masks limit them, and the barren memo
    // relies on that.
    pureRight_ = rackType_ == RackType::Unlimited && fudge_ <= 0;
    for (const Direction dir : {Direction::Across, Direction::Down}) {
      if (firstMove != 0 && !board_.FirstDirAllows(dir)) continue;
      line_.dir = dir;
      for (int number = 1; number <= board_.LineCount(dir); ++number) {
        LoadLine(number, firstMove);
        for (int pos = 1; pos <= length_; ++pos) {
          if (squares_[pos].anchor) WorkAnchor(pos);
        }
      }
    }
  }
  // Ascending order puts the highest value last, which is where Next starts when PointAt finds no
  // match.
  hints.Sort();
  hints.PointAt(best);
}

int MoveGenerator::LastLetter(LetterSet letters) const {
  // Sibling lists run in ascending letters (the loader checks it), so a
  // walk without Fudge stops after the last letter it can use; Fudge
  // draws for every sibling.
  if (fudge_ > 0) return kLetterCount;  // past every letter: the last sibling ends it
  // Example: a set of A and C has bits 0 and 2, so bit_width is 3 and the walk stops after the
  // sibling for C, at index 2. An empty set gives -1.
  return std::bit_width(letters) - 1;
}

// Own reads the rack's counts, Pool reads the shared pool's, and any other type gets every letter
// without limit but no blanks. have_ marks each letter, not the blank, that has at least one tile.
void MoveGenerator::LoadLetters() {
  rackType_ = player_.RackType();
  have_ = 0;
  tilesLeft_ = 0;
  for (int i = 0; i < kLetterKinds; ++i) {
    switch (rackType_) {
      case RackType::Own:
        available_[i] = player_.GetRack().Count(i);
        break;
      case RackType::Pool:
        available_[i] = player_.GetPool().Count(i);
        break;
      default:
        available_[i] = i == kBlankIndex ? 0 : kUnlimited;
        break;
    }
    if (i < kBlankIndex && available_[i] > 0) have_ |= LetterSet{1} << i;
    // This is a saturating sum that never exceeds kUnlimited. With an unlimited letter, min(0,
    // 2^30 - 2^30) + 2^30 gives 2^30, and each later letter gives min(2^30, 0) + 2^30, which is
    // 2^30 again, so the sum cannot overflow.
    tilesLeft_ = std::min(tilesLeft_, kUnlimited - available_[i]) + available_[i];
  }
}

void MoveGenerator::LoadLine(int number, int firstMove) {
  line_ = TavlorBoard::BoardLine(line_.dir, number);
  length_ = board_.LineLength(line_.dir);
  // Both border squares, 0 and length_ + 1, are loaded too, so a lookup at pos + 1 from the last
  // square reads a border square.
  for (int pos = 0; pos <= length_ + 1; ++pos) {
    LineSquare& square = squares_[pos];
    const auto [r, c] = line_.At(pos);
    square.state = board_.State(r, c);
    square.letter = board_.LetterIndex(r, c);
    square.mask = board_.CrossMask(line_.dir, r, c);
    square.anchor = false;
  }
  const Square first{board_.FirstRow(), board_.FirstCol()};
  bool anchored = false;
  for (int pos = 1; pos <= length_; ++pos) {
    const Square square = line_.At(pos);
    // On the first move, only the board's first square anchors a word, and only while it is still
    // empty.
    if (firstMove != 0) {
      squares_[pos].anchor = square == first && board_.IsEmpty(square);
    } else {
      squares_[pos].anchor = board_.IsAnchor(player_, square.row, square.col);
    }
    anchored = anchored || squares_[pos].anchor;
  }
  // scores_ is read only from anchors, so a line without any anchor skips the scoring lookups.
  if (!anchored) return;
  for (int pos = 1; pos <= length_; ++pos) {
    scores_[pos] = board_.Scoring().ScoreOf(line_.dir, line_.At(pos));
  }
}

// Chooses the left parts for the anchor at pos. There are none at the line's start. Otherwise they
// are the run of board tiles just before the anchor, or up to limit new letters on the empty
// squares in front of it.
void MoveGenerator::WorkAnchor(int pos) {
  anchorPos_ = pos;
  if (!LoadNeeds(pos)) return;
  leftPlain_ = false;  // until the squares before the anchor are known
  // A barren mark holds only for the anchor it was found at, so the memo is emptied for each
  // anchor.
  if (pureRight_) barren_.Clear();
  checkLeft_ = false;
  if (pos == 1) {
    LeftParts(0, 1, 0);
    return;
  }
  if (IsTileState(squares_[pos - 1].state)) {
    // The tiles before the anchor begin the word.
    int start = pos - 1;
    while (start > 1 && IsTileState(squares_[start - 1].state)) --start;
    int node = 1;
    int w = 0;
    for (int q = start; q < pos; ++q, ++w) {
      const int letter = squares_[q].letter;
      word_[w] = static_cast<char>('A' + letter);
      pattern_[w] = '-';
      const int found = FindSibling(nodes_, node, letter + 1);
      if (found == 0) return;  // an accepted word that begins no dictionary word
      node = nodes_[found].GetFirstChild();
    }
    // A limit of 0 allows no new left letters, so LeftPart only tries right parts from the node
    // reached through the tiles.
    LeftParts(w, node, 0);
    return;
  }
  int limit = 0;
  int q = pos - 1;
  // Counts back over empty squares, stopping at an earlier anchor or at the first square that is
  // not empty.
  while (q >= 1 && squares_[q].state == TavlorBoard::kStateEmpty && !squares_[q].anchor) {
    ++limit;
    --q;
  }
  // A word may not start right after a tile: that tile would belong to it.
  if (limit > 0 && q >= 1 && IsTileState(squares_[q].state)) --limit;
  // The right part needs tiles of its own.
  if (prune_) limit = std::max(std::min(limit, tilesLeft_ - needCount_), 0);
  // leftPlain_ stays true only if no left square crosses a word, which lets Evaluate tally the
  // left letters with TallyPlain. checkLeft_ turns on when any left square's mask excludes a
  // letter, so LeftPartFits must test the left part.
  leftPlain_ = true;
  for (int p = pos - limit; p < pos; ++p) {
    if (squares_[p].mask != kAllLetters) checkLeft_ = true;
    if (scores_[p].crossing.length != 0) leftPlain_ = false;
  }
  LeftParts(0, 1, limit);
}

// Lists the squares a word from this anchor must fill, each with its cross-check mask: the anchor
// itself and, for each run of tiles that follows, the square after that run. If a run reaches the
// border or a square that is neither empty nor a tile, it returns !prune_ without the fill test.
bool MoveGenerator::LoadNeeds(int pos) {
  needCount_ = 0;
  for (int q = pos;;) {
    const LineSquare& square = squares_[q];
    if (q > length_ || square.state != TavlorBoard::kStateEmpty) return !prune_;
    needPos_[needCount_] = q;
    needMasks_[needCount_++] = square.mask;
    // A next square without a tile ends the list.
    if (!IsTileState(squares_[q + 1].state)) break;
    for (++q; IsTileState(squares_[q].state); ++q) {
    }
  }
  return !prune_ || NeedsFillable();
}

bool MoveGenerator::NeedsFillable() const {
  // Fails when fewer tiles remain than squares to fill, or when a needed square's mask shares no
  // letter with what is held. A held blank makes every letter usable.
  if (tilesLeft_ < needCount_) return false;
  const LetterSet usable = available_[kBlankIndex] > 0 ? kAllLetters : have_;
  for (int k = 0; k < needCount_; ++k) {
    if ((needMasks_[k] & usable) == 0) return false;
  }
  return true;
}

// Whether any sibling from node on carries a held letter that the anchor square's mask allows. It
// scans the whole sibling list.
bool MoveGenerator::OpensAnchor(int node) const {
  const LetterSet allowed = needMasks_[0] & (available_[kBlankIndex] > 0 ? kAllLetters : have_);
  for (int i = node;; ++i) {
    const int letter = nodes_[i].GetLetter() - 1;
    if (IsGraphLetter(letter) && ((allowed >> letter) & 1u) != 0) return true;
    if (nodes_[i].IsLastSibling()) return false;
  }
}

// Whether the graph below node can fill need square k and every later one. For each fitting
// letter, it follows the board tiles up to need k + 1 and then recurses. Held letters are checked
// as a set, not by counts.
bool MoveGenerator::NeedsFit(int node, int k) const {
  if (node == 0) return false;
  const LetterSet allowed = needMasks_[k] & (available_[kBlankIndex] > 0 ? kAllLetters : have_);
  const int last = std::bit_width(allowed) - 1;
  for (int i = node; last >= 0; ++i) {
    const DictNode& child = nodes_[i];
    const int letter = child.GetLetter() - 1;
    if (IsGraphLetter(letter) && ((allowed >> letter) & 1u) != 0) {
      if (k + 1 == needCount_) return true;
      // Through the run of tiles up to the next square to fill.
      int next = child.GetFirstChild();
      for (int q = needPos_[k] + 1; q < needPos_[k + 1] && next != 0; ++q) {
        const int found = FindSibling(nodes_, next, squares_[q].letter + 1);
        next = found == 0 ? 0 : nodes_[found].GetFirstChild();
      }
      if (NeedsFit(next, k + 1)) return true;
    }
    if (child.IsLastSibling() || letter >= last) break;
  }
  return false;
}

template <bool kPure>
void MoveGenerator::RightPart(int w, int node) {
  // A node marked barren at this anchor yielded no candidate before, so its right part is skipped.
  if (kPure && barren_.Barren(node) > 0) return;
  // With a single need square, OpensAnchor in LeftPart has already tested it. NeedsFit is only
  // asked when runs of tiles make further squares compulsory.
  if (prune_ && needCount_ > 1 && !NeedsFit(node, 0)) {
    if (kPure) barren_.NoteBarren(node, 1);
    return;
  }
  const long before = candidates_;
  // The left part's squares moved.
  pendingLeft_ = leftPlain_ && w > 0 ? w : 0;
  // tallied_ is the count of squares of word_ whose tallies are valid. Evaluate makes the plain
  // left squares valid at the first candidate.
  tallied_ = pendingLeft_;
  ExtendRight<kPure>(w, node, anchorPos_);
  if (kPure && candidates_ == before) barren_.NoteBarren(node, 1);
}

bool MoveGenerator::LeftPartFits(int length) const {
  for (int j = 0; j < length; ++j) {
    // The left part ends just before the anchor, so letter j sits at anchorPos_ - length + j. The
    // | 0x20 folds case, so both 'C' and a blank's 'c' give 2.
    const int letter = (word_[j] | 0x20) - 'a';
    if (((squares_[anchorPos_ - length + j].mask >> letter) & 1u) == 0) return false;
  }
  return true;
}

// Uses a real tile when one is held, otherwise a blank, and blank reports which. ReturnTaken must
// receive the same letter and flag. Returns false, changing nothing, when neither is held.
bool MoveGenerator::TakeLetter(int letter, bool& blank) {
  if (available_[letter] > 0) {
    blank = false;
    --tilesLeft_;
    if (--available_[letter] == 0) have_ &= ~(LetterSet{1} << letter);
  } else if (available_[kBlankIndex] > 0) {
    blank = true;
    --available_[kBlankIndex];
    --tilesLeft_;
  } else {
    return false;
  }
  // A Pool player's letters come out of the pool itself.
  if (rackType_ == RackType::Pool) player_.GetPool().Remove(blank ? kBlankIndex : letter, 1);
  return true;
}

void MoveGenerator::ReturnTaken(int letter, bool blank) {
  const int index = blank ? kBlankIndex : letter;
  ++tilesLeft_;
  // A letter re-enters have_ only when a real tile of it comes back from 0.
  if (++available_[index] == 1 && !blank) have_ |= LetterSet{1} << letter;
  if (rackType_ == RackType::Pool) player_.GetPool().Add(index, 1);
}

// The template instance is chosen once per anchor, so the inner loops test kPure at compile time.
void MoveGenerator::LeftParts(int w, int node, int limit) {
  if (pureRight_) {
    LeftPart<true>(w, node, limit);
  } else {
    LeftPart<false>(w, node, limit);
  }
}

template <bool kPure>
void MoveGenerator::LeftPart(int w, int node, int limit) {
  if (node == 0) return;
  // The memo is used only in pure walks whose left squares carry no cross-checks. A node noted
  // with limit + 1 after a fruitless search is skipped whenever the new limit is at most the one
  // it failed with.
  const bool memo = kPure && !checkLeft_;
  if (memo && barren_.Barren(node) > limit) return;
  // Letters only run out further on (unlimited ones never).
  if (!kPure && prune_ && !NeedsFillable()) return;
  const long before = candidates_;
  // Pruning requires some child that fits the anchor square. checkLeft_ requires the left letters
  // to fit their squares' masks.
  if ((!prune_ || OpensAnchor(node)) && (!checkLeft_ || LeftPartFits(w))) {
    RightPart<kPure>(w, node);
  }
  const LetterSet usable = kPure || available_[kBlankIndex] > 0 ? kAllLetters : have_;
  // A limit of 0 or below makes last -1, so the loop never runs and the left part stops growing.
  const int last = limit <= 0 ? -1 : kPure ? std::bit_width(usable) - 1 : LastLetter(usable);
  const DictNode* const nodes = nodes_;
  const bool fudged = !kPure && fudge_ > 0;
  for (int i = node; last >= 0; ++i) {
    const DictNode child = nodes[i];
    const int letter = child.GetLetter() - 1;
    bool blank = false;
    // A left part that ends a word with no longer one has no right part.
    if ((!fudged || player_.FudgeAllows()) && IsGraphLetter(letter) && child.GetFirstChild() != 0 &&
        (kPure || TakeLetter(letter, blank))) {
      const char ch = static_cast<char>((blank ? 'a' : 'A') + letter);
      word_[w] = pattern_[w] = ch;
      LeftPart<kPure>(w + 1, child.GetFirstChild(), limit - 1);
      if (!kPure) ReturnTaken(letter, blank);
    }
    if (child.IsLastSibling() || letter >= last) break;
  }
  if (memo && candidates_ == before) barren_.NoteBarren(node, limit + 1);
}

// Hands each candidate, as a Move, to observer_ before it is scored.
void MoveGenerator::Observe(const Line& start) const {
  Move candidate;
  candidate.SetWord(word_);
  candidate.SetPattern(pattern_);
  candidate.SetPlacement(start);
  observer_(candidate);
}

// Inline in the walk: it runs for every candidate.
inline void MoveGenerator::Evaluate(int w, int pos) {
  // The left part's tallies are made only here, at its first candidate, into
  // tallies_[pendingLeft_], so a left part that leads to no word never costs a tally. Clearing
  // pendingLeft_ stops later candidates of the same left part from redoing the work.
  if (pendingLeft_ != 0) {
    board_.Scoring().TallyPlain(player_, &scores_[anchorPos_ - pendingLeft_], word_, pendingLeft_,
                                tallies_[pendingLeft_]);
    pendingLeft_ = 0;
  }
  // Terminating at w + 1 cuts off any longer word left over from an earlier branch.
  word_[w + 1] = '\0';
  pattern_[w + 1] = '\0';
  ++candidates_;
  // The word starts w squares before pos, so a word ending at square 9 with w = 3 starts at square
  // 6.
  const Line start{line_.At(pos - w), line_.dir};
  if (observer_) Observe(start);
  // EvaluateCandidate reuses the tallies up to tallied_ and fills the rest up to w + 1, so the
  // next candidate sharing this prefix starts from there.
  board_.Scoring().EvaluateCandidate(player_, &scores_[pos - w], word_, tallied_, w + 1, start,
                                     pattern_, tallies_, player_.Best());
  tallied_ = w + 1;
}

template <bool kPure>
void MoveGenerator::ExtendRight(int w, int node, int pos) {
  if (node == 0) return;
  const LineSquare& square = squares_[pos];
  if (square.state == TavlorBoard::kStateEmpty) {
    const LetterSet allowed =
        kPure ? square.mask : square.mask & (available_[kBlankIndex] > 0 ? kAllLetters : have_);
    // Without the Fudge filter nothing random happens in the loop.
    if (allowed == 0 && (kPure || fudge_ <= 0)) return;
    // The border square (pos > length_) admits no letter, so nothing ends there.
    const bool endsHere = pos > length_ || !IsTileState(squares_[pos + 1].state);
    const int last = kPure ? std::bit_width(allowed) - 1 : LastLetter(allowed);
    // Locals: the calls below would make the members be read again.
    const DictNode* const nodes = nodes_;
    const bool fudged = !kPure && fudge_ > 0;
    for (int i = node;; ++i) {
      const DictNode child = nodes[i];
      const int letter = child.GetLetter() - 1;
      bool blank = false;
      if ((!fudged || player_.FudgeAllows()) && IsGraphLetter(letter) &&
          ((allowed >> letter) & 1u) != 0 && (kPure || TakeLetter(letter, blank))) {
        const char ch = static_cast<char>((blank ? 'a' : 'A') + letter);
        word_[w] = pattern_[w] = ch;
        // Rewriting letter w makes the tallies from w on stale. Example: after CAT, tallied_ is 3,
        // and placing R at w = 2 for CAR lowers it to 2, so only the last square is tallied again.
        if (tallied_ > w) tallied_ = w;
        // A word is scored only when the next square holds no tile, since a tile there would
        // extend it.
        if (child.IsWordEnd() && endsHere) Evaluate(w, pos);
        if (child.GetFirstChild() != 0) ExtendRight<kPure>(w + 1, child.GetFirstChild(), pos + 1);
        // The letter is returned before the next sibling is tried, so the counts match their state
        // on entry.
        if (!kPure) ReturnTaken(letter, blank);
      }
      if (child.IsLastSibling() || letter >= last) break;
    }
  } else if (IsTileState(square.state)) {
    // The tile's letter must continue the word in the graph, or no word runs through this square.
    const int found = FindSibling(nodes_, node, square.letter + 1);
    if (found == 0) return;
    const bool blankTile = square.state == TavlorBoard::kStateBlankTile;
    // A blank tile on the board is written in lower case, as a blank.
    word_[w] = static_cast<char>((blankTile ? 'a' : 'A') + square.letter);
    pattern_[w] = '-';
    if (tallied_ > w) tallied_ = w;
    ExtendRight<kPure>(w + 1, nodes_[found].GetFirstChild(), pos + 1);
  }
  // A blocked square ends the word like the board's edge.
}
