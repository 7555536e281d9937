/*
 * Runs single-word pattern searches over the dictionary's letter graph, either at once by
 * recursion or in resumable slices with an explicit stack, and hands multi-word searches to
 * PhraseSearch. Both forms share PrepareSearch, which parses the pattern, clamps the limits and
 * builds listLetters_. Both take letters through TakePosition and ReturnPosition in matched pairs.
 * A search runs as passes, each with one length and start position. Each hit goes through
 * ReportWord, the concept filter and HitWriter. StopRequested or the hit cap ends the search.
 */
#include "dictionary/PatternSearch.h"

#include <algorithm>
#include <bit>

// A global flag that Stopped and PhraseSearch::Run read; each set-up clears it.
bool StopRequested = false;

namespace {

constexpr LetterSet LetterBit(int letter) { return LetterSet{1} << letter; }

}  // namespace

PatternSearch::PatternSearch(const Dictionary& dictionary) : dict_(dictionary) {}

// ---- Set-up ----

std::string PatternSearch::PrepareSearch(std::string_view pattern, SearchType type, int minLength,
                                         int maxLength, int minCount, int maxCount,
                                         std::string_view conceptKeys) {
  StopRequested = false;
  hits_.Reset(hitCap_);
  passCount_ = 0;
  finished_ = true;
  // A resumable phrase walk still under way ends here, since the pattern it walks is about to
  // change.
  phrases_.Abandon();
  conceptFilter_.reset();

  std::string fault = pattern_.Parse(pattern);
  const int positions = pattern_.positionCount;
  pattern_.minLength = minLength < 1 ? 1 : minLength;
  // A maxLength of 0 or past the pattern means the whole pattern: with 7 positions, a maxLength of
  // 0 or 9 becomes 7.
  pattern_.maxLength = maxLength < 1 || maxLength > positions ? positions : maxLength;
  pattern_.minCount = minCount < 1 ? 1 : minCount;
  if (type != SearchType::MultiWord) {
    pattern_.maxCount = 1;
  } else {
    pattern_.maxCount = maxCount < 1 ? positions : maxCount;
  }
  // A refused pattern has no positions: nothing more to set up.
  if (!fault.empty()) return fault;

  // Lists run over consecutive nodes in rising letters, so the letters from
  // a node to its list's end build up from the array's end; the root list
  // (from node 1) holds all 26. Phrases walk words, not nodes.
  if (type != SearchType::MultiWord) {
    const int nodeCount = dict_.GetNodeCount();
    listLetters_.assign(static_cast<std::size_t>(nodeCount), 0);
    // Walking down from the last node lets each node build on its successor's set. Node 0 keeps an
    // empty set, so a walk sent to list 0 finds no letters.
    for (int index = nodeCount - 1; index > 0; --index) {
      const DictNode& node = dict_.GetNode(index);
      // Example: a list of nodes 5, 6 and 7 with letters C, F and K gives 7 {K}, 6 {F,K} and 5
      // {C,F,K}. The index check keeps the last node from reading past the array.
      const LetterSet after =
          node.IsLastSibling() || index + 1 == nodeCount ? 0 : listLetters_[index + 1];
      listLetters_[index] = LetterBit(node.GetLetter() - 1) | after;
    }
  }

  if (!conceptKeys.empty()) conceptFilter_ = dict_.BuildConceptFilter(conceptKeys, 0, nullptr);
  return fault;
}

// ---- Pool bookkeeping ----

bool PatternSearch::TakePosition(int letter, int position) {
  if (pattern_.IsPoolPosition(position)) return pattern_.pool.Take(letter);
  return (pattern_.positionMasks[static_cast<std::size_t>(position)] & LetterBit(letter)) != 0;
}

void PatternSearch::ReturnPosition(int letter, int position) {
  if (pattern_.IsPoolPosition(position)) pattern_.pool.Return(letter);
}

// The letters that may stand at position: a fixed set, or what the pool
// still has.
LetterSet PatternSearch::CandidateLetters(int position) const {
  if (!pattern_.IsPoolPosition(position)) {
    return pattern_.positionMasks[static_cast<std::size_t>(position)];
  }
  return pattern_.pool.Available();
}

int PatternSearch::NodeOfLetter(int listStart, int letter) const {
  // The number of set letters below letter gives its node: in list 5 above, K has C and F below
  // it, so it is node 7.
  return listStart + std::popcount(listLetters_[listStart] & (LetterBit(letter) - 1));
}

// ---- Recursive form ----

std::string PatternSearch::Search(std::string_view pattern, SearchType type, int minLength,
                                  int maxLength, int minCount, int maxCount,
                                  std::string_view conceptKeys) {
  // Without nodes only the parse runs, so the caller still learns whether the pattern is refused.
  if (!dict_.HasNodes()) return SearchPattern{}.Parse(pattern);
  std::string fault =
      PrepareSearch(pattern, type, minLength, maxLength, minCount, maxCount, conceptKeys);
  const int positions = pattern_.positionCount;
  if (positions == 0) return fault;
  hits_.SetStream(dict_.GetOutput());
  switch (type) {
    case SearchType::Anagram:
      SearchSingle(1, 0, 0, positions);
      break;
    case SearchType::Prefix:
      for (int length = pattern_.minLength; length <= pattern_.maxLength; ++length) {
        SearchSingle(1, 0, 0, length);
      }
      break;
    case SearchType::Suffix:
      for (int length = pattern_.minLength; length <= pattern_.maxLength; ++length) {
        // A suffix starts where it ends the pattern: with 5 positions, length 3 starts at position
        // 2.
        SearchSingle(1, 0, positions - length, length);
      }
      break;
    case SearchType::MultiWord:
      phrases_.Begin(dict_, pattern_);
      phrases_.Run(0, hits_);
      break;
  }
  hits_.Flush();
  return fault;
}

void PatternSearch::SearchSingle(int listStart, int depth, int position, int length) {
  const LetterSet list = listLetters_[static_cast<std::size_t>(listStart)];
  // candidates &= candidates - 1 drops the lowest letter, so letters are tried in rising order,
  // matching the order of the nodes.
  for (LetterSet candidates = list & CandidateLetters(position); candidates != 0 && !Stopped();
       candidates &= candidates - 1) {
    const int letter = std::countr_zero(candidates);
    // The pool can still refuse a letter that Available listed, since Available ignores what
    // taking it costs other letters.
    if (!TakePosition(letter, position)) continue;
    const DictNode& node = dict_.GetNode(NodeOfLetter(listStart, letter));
    wordBuffer_[depth] = static_cast<char>('A' + letter);
    if (depth + 1 < length) {
      SearchSingle(node.GetFirstChild(), depth + 1, position + 1, length);
    } else if (node.IsWordEnd()) {
      ReportWord({wordBuffer_.data(), static_cast<std::size_t>(depth) + 1});
    }
    // The letter goes back before the next sibling is tried, keeping takes and returns paired.
    ReturnPosition(letter, position);
  }
}

// ---- Resumable form ----

std::string PatternSearch::BeginSearch(std::string_view pattern, SearchType type, int minLength,
                                       int maxLength, int minCount, int maxCount,
                                       std::string_view conceptKeys) {
  if (!dict_.HasNodes()) return SearchPattern{}.Parse(pattern);
  searchType_ = type;
  std::string fault =
      PrepareSearch(pattern, type, minLength, maxLength, minCount, maxCount, conceptKeys);
  const int positions = pattern_.positionCount;
  const auto addPass = [this](int length, int offset) {
    if (passCount_ >= kMaxPasses) return;
    passLength_[passCount_] = length;
    passOffset_[passCount_] = offset;
    ++passCount_;
  };
  if (positions > 0) {
    switch (type) {
      case SearchType::Anagram:
      case SearchType::MultiWord:
        // A multi-word search queues one pass only so that finished_ starts false; PhraseSearch
        // tracks its own progress.
        addPass(positions, 0);
        break;
      case SearchType::Prefix:
        for (int length = pattern_.minLength; length <= pattern_.maxLength; ++length) {
          addPass(length, 0);
        }
        break;
      case SearchType::Suffix:
        for (int length = pattern_.minLength; length <= pattern_.maxLength; ++length) {
          addPass(length, positions - length);
        }
        break;
    }
  }
  passIndex_ = 0;
  finished_ = passCount_ == 0;
  if (finished_) return fault;
  if (type == SearchType::MultiWord) {
    phrases_.Begin(dict_, pattern_);
  } else {
    StartPass(passLength_[0], passOffset_[0]);
  }
  return fault;
}

int PatternSearch::ContinueSearch(int maxSteps) {
  if (finished_ || !dict_.HasNodes()) {
    finished_ = true;
    return -1;
  }
  hits_.SetStream(dict_.GetOutput());
  // A slice always makes at least one step, even for a maxSteps of 0 or below.
  const int steps = std::max(maxSteps, 1);
  if (searchType_ == SearchType::MultiWord) {
    finished_ = phrases_.Run(steps, hits_);
  } else {
    for (int step = 0; step < steps && !finished_; ++step) {
      if (Stopped()) {
        finished_ = true;
      } else if (Step() < 0) {
        // A step of -1 ends the pass; the next queued pass starts, or the search finishes after
        // the last one.
        if (++passIndex_ >= passCount_) {
          finished_ = true;
        } else {
          StartPass(passLength_[passIndex_], passOffset_[passIndex_]);
        }
      }
    }
  }
  hits_.Flush();
  // Each slice's hits are flushed before it returns, so the output keeps up with the resumable
  // search.
  return finished_ ? -1 : 0;
}

void PatternSearch::Abandon() {
  finished_ = true;
  phrases_.Abandon();
}

// A pass whose first position no letter can fill is empty: top_ is -1.
void PatternSearch::StartPass(int length, int offset) {
  lastDepth_ = length - 1;
  top_ = 0;
  listStart_[0] = 1;
  positionOffset_ = offset;
  if (!SetCandidate(0, TopCandidates())) top_ = -1;
}

// One step tries the node on top of the stack: it goes down or on to the
// next sibling that may fit.
int PatternSearch::Step() {
  if (top_ < 0) return -1;
  // A letter that the pool refuses skips straight to the node's next sibling.
  if (TakeTop()) {
    const DictNode& node = dict_.GetNode(stack_[top_]);
    if (top_ == lastDepth_) {
      if (node.IsWordEnd()) {
        ReportWord({wordBuffer_.data(), static_cast<std::size_t>(lastDepth_) + 1});
      }
    } else if (node.GetFirstChild() != 0 && PushChild(node.GetFirstChild())) {
      // Going down keeps the letter taken; it goes back when Backtrack leaves this node.
      return 0;
    }
    ReturnTop();
  }
  return Backtrack();
}

// Moves the top node, whose tile is back, to its next sibling that may
// fit, leaving lists that have none. -1 when the pass is done.
int PatternSearch::Backtrack() {
  for (;;) {
    const int letter = dict_.GetNode(stack_[top_]).GetLetter() - 1;
    // Only letters above the current one stay: for C, ~((0b100 << 1) - 1) clears A, B and C.
    if (SetCandidate(top_, TopCandidates() & ~((LetterBit(letter) << 1) - 1))) return 0;
    if (top_ == 0) return -1;
    --top_;
    // After the pop, the parent's letter goes back before the parent's next sibling is tried.
    ReturnTop();
  }
}

LetterSet PatternSearch::TopCandidates() const {
  return listLetters_[static_cast<std::size_t>(listStart_[top_])] &
         CandidateLetters(top_ + positionOffset_);
}

bool PatternSearch::SetCandidate(int depth, LetterSet candidates) {
  if (candidates == 0) return false;
  // The lowest remaining letter is chosen, and NodeOfLetter turns it into its node.
  stack_[depth] = NodeOfLetter(listStart_[depth], std::countr_zero(candidates));
  return true;
}

bool PatternSearch::TakeTop() {
  const int letter = dict_.GetNode(stack_[top_]).GetLetter() - 1;
  if (!TakePosition(letter, top_ + positionOffset_)) return false;
  wordBuffer_[top_] = static_cast<char>('A' + letter);
  return true;
}

void PatternSearch::ReturnTop() {
  ReturnPosition(dict_.GetNode(stack_[top_]).GetLetter() - 1, top_ + positionOffset_);
}

bool PatternSearch::PushChild(int listStart) {
  ++top_;
  listStart_[top_] = listStart;
  if (SetCandidate(top_, TopCandidates())) return true;
  // When no letter of the child list fits, the push is undone and Step backtracks at the same
  // depth.
  --top_;
  return false;
}

// ---- Hits ----

void PatternSearch::ReportWord(std::string_view word) {
  // When concept keys were given, a word outside the filter is dropped and not counted.
  if (conceptFilter_ && !conceptFilter_->Contains(word)) return;
  hits_.Write(word);
}
