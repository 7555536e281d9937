#include "dictionary/PhraseSearch.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

namespace {

constexpr LetterSet LetterBit(int letter) { return LetterSet{1} << letter; }

// A letter's field in the packed pool: its count and a guard bit above.
constexpr int FieldBits(int tiles) { return std::bit_width(static_cast<unsigned>(tiles)) + 1; }

// The widest packed pool of tiles spread over every letter in any way.
constexpr int MostPackedBits(int tiles) {
  std::array<int, SearchPattern::kMaxPositions + 1> most{};  // by tiles, over the letters so far
  for (int letter = 0; letter < kLetterCount; ++letter) {
    auto next = most;
    for (int total = 1; total <= tiles; ++total) {
      for (int count = 1; count <= total; ++count) {
        next[static_cast<std::size_t>(total)] =
            std::max(next[static_cast<std::size_t>(total)],
                     most[static_cast<std::size_t>(total - count)] + FieldBits(count));
      }
    }
    most = next;
  }
  return most[static_cast<std::size_t>(tiles)];
}

// The pool, and so a dead end's key, is one 64-bit word for the longest
// pattern: 26 letters once and 6 twice are the widest, 58 bits.
static_assert(MostPackedBits(SearchPattern::kMaxPositions) <= 64);

}  // namespace

// ---- Letter counts and the pool ----

void PhraseSearch::LetterTally::Add(int letter) {
  lanes[static_cast<std::size_t>(letter >> 3)] += std::uint64_t{1} << ((letter & 7) * 8);
}

int PhraseSearch::LetterTally::CountOf(int letter) const {
  return static_cast<int>((lanes[static_cast<std::size_t>(letter >> 3)] >> ((letter & 7) * 8)) &
                          0xFF);
}

void PhraseSearch::Pool::Reset(const PatternTiles& pool) {
  wildcards_ = pool.HasWildcards();
  pool_ = pool;
  guards_ = 0;
  stateCount_ = 1;
  left_ = 0;
  int bit = 0;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const auto at = static_cast<std::size_t>(letter);
    tiles_[at] = pool.TilesOf(letter);
    shift_[at] = bit;
    if (tiles_[at] == 0) continue;
    left_ |= static_cast<std::uint64_t>(tiles_[at]) << bit;
    stride_[at] = stateCount_;
    stateCount_ *= static_cast<std::uint32_t>(tiles_[at] + 1);
    bit += FieldBits(tiles_[at]);
    guards_ |= std::uint64_t{1} << (bit - 1);
  }
  assert(bit <= 64 && "bounded by MostPackedBits");
}

// Each field holds its letter's count below the guard bit, and the guard
// is set in left_ | guards_: the subtraction keeps a field's guard exactly
// where the pool has enough of that letter, and never borrows across. A
// count past the field's room sets the guard in the packed form itself.

std::uint32_t PhraseSearch::Pool::StateOf(std::uint64_t packed) const {
  std::uint32_t state = 0;
  for (std::size_t at = 0; at < tiles_.size(); ++at) {
    if (tiles_[at] == 0) continue;
    const auto mask = (std::uint64_t{1} << std::bit_width(static_cast<unsigned>(tiles_[at]))) - 1;
    state += static_cast<std::uint32_t>((packed >> shift_[at]) & mask) * stride_[at];
  }
  return state;
}

long PhraseSearch::Pool::SubsetCount(std::uint64_t packed) const {
  long count = 1;
  for (std::size_t at = 0; at < tiles_.size(); ++at) {
    if (tiles_[at] == 0) continue;
    const auto mask = (std::uint64_t{1} << std::bit_width(static_cast<unsigned>(tiles_[at]))) - 1;
    count *= tiles_[at] - static_cast<int>((packed >> shift_[at]) & mask) + 1;
  }
  return count;
}

// An odometer over the letters left, lowest digit first, so the states
// rise.
template <typename Visit>
long PhraseSearch::Pool::ForEachSubset(std::uint64_t packed, long limit, Visit visit) const {
  std::array<int, kLetterCount> digit{};
  std::array<int, kLetterCount> most{};
  std::array<std::uint32_t, kLetterCount> stride{};
  int digits = 0;
  for (std::size_t at = 0; at < tiles_.size(); ++at) {
    if (tiles_[at] == 0) continue;
    const auto mask = (std::uint64_t{1} << std::bit_width(static_cast<unsigned>(tiles_[at]))) - 1;
    most[static_cast<std::size_t>(digits)] =
        tiles_[at] - static_cast<int>((packed >> shift_[at]) & mask);
    stride[static_cast<std::size_t>(digits++)] = stride_[at];
  }
  std::uint32_t state = 0;
  long visits = 0;
  for (;;) {
    if (visits++ >= limit) return visits - 1;
    visit(state);
    int d = 0;
    for (; d < digits; ++d) {
      const auto at = static_cast<std::size_t>(d);
      if (digit[at] < most[at]) {
        ++digit[at];
        state += stride[at];
        break;
      }
      state -= static_cast<std::uint32_t>(digit[at]) * stride[at];
      digit[at] = 0;
    }
    if (d == digits) return visits;
  }
}

void PhraseSearch::Pool::Take(std::uint64_t packed, const LetterTally& letters) {
  if (!wildcards_) {
    left_ -= packed;
    return;
  }
  [[maybe_unused]] const bool taken = TakeEach(letters);
  assert(taken && "a listed word fits the pool it was listed for");
}

bool PhraseSearch::Pool::TakeIfFits(std::uint64_t packed, const LetterTally& letters) {
  if (wildcards_) return TakeEach(letters);
  if (!Fits(packed, letters)) return false;
  left_ -= packed;
  return true;
}

void PhraseSearch::Pool::Return(std::uint64_t packed, const LetterTally& letters) {
  if (!wildcards_) {
    left_ += packed;
    return;
  }
  ReturnEach(letters);
}

bool PhraseSearch::Pool::FitsEach(const LetterTally& letters) {
  if (!TakeEach(letters)) return false;
  ReturnEach(letters);
  return true;
}

bool PhraseSearch::Pool::TakeEach(const LetterTally& letters) {
  LetterTally taken;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    for (int n = letters.CountOf(letter); n > 0; --n) {
      if (!pool_.Take(letter)) {
        ReturnEach(taken);
        return false;
      }
      taken.Add(letter);
    }
  }
  return true;
}

void PhraseSearch::Pool::ReturnEach(const LetterTally& letters) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    for (int n = letters.CountOf(letter); n > 0; --n) pool_.Return(letter);
  }
}

void PhraseSearch::WordLetters::Reset(const std::vector<Candidate>& open,
                                      const std::vector<Candidate>& anchored) {
  bits_.assign((std::size_t{1} << kBitsLog) / 64, 0);
  const auto add = [this](std::uint64_t packed) {
    const std::uint64_t bit = BitOf(packed);
    bits_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
  };
  add(0);
  for (const auto* words : {&open, &anchored}) {
    for (const Candidate& word : *words) add(word.packed);
  }
}

// ---- Set-up ----

void PhraseSearch::Begin(const Dictionary& dictionary, const SearchPattern& pattern) {
  pattern_ = pattern;
  depth_ = -1;
  allOpen_ = pattern_.FixedPositions() == 0;
  const int count = pattern_.positionCount;
  openRun_[static_cast<std::size_t>(count)] = 0;
  for (int position = count - 1; position >= 0; --position) {
    const auto at = static_cast<std::size_t>(position);
    openRun_[at] = pattern_.IsPoolPosition(position) ? openRun_[at + 1] + 1 : 0;
  }
  longestOpenRun_ = *std::max_element(openRun_.begin(), openRun_.end());
  fullPool_.Reset(pattern_.pool);
  pool_ = fullPool_;
  CollectWords(dictionary);
  RankWords();
  const auto entriesOf = [](const std::vector<Candidate>& words, std::vector<Entry>& list) {
    list.clear();
    for (std::uint32_t index = 0; index < words.size(); ++index) {
      list.push_back({words[index].packed, index, words[index].state, words[index].length});
    }
  };
  entriesOf(open_, openList_);
  entriesOf(anchored_, anchoredList_);
  openByLetters_ = openList_;
  std::sort(openByLetters_.begin(), openByLetters_.end(), [](const Entry& a, const Entry& b) {
    return a.packed != b.packed ? a.packed < b.packed : a.index < b.index;
  });
  if (!fullPool_.HasWildcards()) wordLetters_.Reset(open_, anchored_);
  openUsed_ = static_cast<std::uint32_t>(openList_.size());
  anchoredUsed_ = static_cast<std::uint32_t>(anchoredList_.size());
  shortest_ = pattern_.positionCount + 1;
  for (const auto* words : {&open_, &anchored_}) {
    for (const Candidate& word : *words) shortest_ = std::min<int>(shortest_, word.length);
  }
  for (int position = 0; position <= count; ++position) {
    int longestAfter = 0;
    for (int later = position + openRun_[static_cast<std::size_t>(position)] + 1; later < count;
         ++later) {
      longestAfter = std::max(longestAfter, openRun_[static_cast<std::size_t>(later)]);
    }
    lastRun_[static_cast<std::size_t>(position)] = longestAfter < shortest_;
  }
  BuildCompletionTable();
  deadEnds_.Clear();
  leftState_ = pool_.StateCount() - 1;
  if (count > 0 && dictionary.HasNodes()) PushFrame(0, nullptr);
}

// Open words once, for any run of pool positions; then, offset by offset,
// the words that cover a fixed position there. The graph's order makes
// each list rise in byte order.
void PhraseSearch::CollectWords(const Dictionary& dictionary) {
  text_.clear();
  open_.clear();
  anchored_.clear();
  anchoredStart_.fill(0);
  if (!dictionary.HasNodes()) return;
  PatternTiles pool = pattern_.pool;
  Collect(dictionary, pool, 1, 0, 0, false);
  for (int offset = 0; offset < pattern_.positionCount; ++offset) {
    const auto at = static_cast<std::size_t>(offset);
    anchoredStart_[at] = static_cast<std::uint32_t>(anchored_.size());
    if (!allOpen_) Collect(dictionary, pool, 1, offset, 0, true);
    // The words that end the pattern must take exactly the pool left:
    // they go last in their group, by pool letters, to be looked up.
    const auto begin = anchored_.begin() + anchoredStart_[at];
    const auto final =
        fullPool_.HasWildcards()
            ? anchored_.end()
            : std::stable_partition(begin, anchored_.end(), [&](const Candidate& word) {
                return offset + word.length < pattern_.positionCount;
              });
    std::stable_sort(final, anchored_.end(),
                     [](const Candidate& a, const Candidate& b) { return a.packed < b.packed; });
    finalStart_[at] = static_cast<std::uint32_t>(final - anchored_.begin());
  }
  for (auto at = static_cast<std::size_t>(pattern_.positionCount); at < anchoredStart_.size();
       ++at) {
    anchoredStart_[at] = static_cast<std::uint32_t>(anchored_.size());
    finalStart_[at] = anchoredStart_[at];
  }
}

// Open words rise in text and are each other's ranks; with fixed positions
// the anchored words take their places among them.
void PhraseSearch::RankWords() {
  for (std::uint32_t index = 0; index < open_.size(); ++index) open_[index].rank = index;
  if (anchored_.empty()) return;
  std::vector<Candidate*> all;
  for (auto* list : {&open_, &anchored_}) {
    for (Candidate& word : *list) all.push_back(&word);
  }
  std::sort(all.begin(), all.end(),
            [this](const Candidate* a, const Candidate* b) { return TextOf(*a) < TextOf(*b); });
  std::uint32_t rank = 0;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (k > 0 && TextOf(*all[k]) != TextOf(*all[k - 1])) ++rank;
    all[k]->rank = rank;
  }
}

void PhraseSearch::Collect(const Dictionary& dictionary, PatternTiles& pool, int listStart,
                           int offset, int depth, bool anchored) {
  const int position = offset + depth;
  const int length = depth + 1;
  const int longest = anchored ? pattern_.positionCount - offset : longestOpenRun_;
  const bool onPool = !anchored || pattern_.IsPoolPosition(position);
  for (int index = listStart;; ++index) {
    const DictNode& node = dictionary.GetNode(index);
    const int letter = node.GetLetter() - 1;
    const bool fits =
        onPool
            ? pool.Take(letter)
            : (pattern_.positionMasks[static_cast<std::size_t>(position)] & LetterBit(letter)) != 0;
    if (fits) {
      wordBuffer_[static_cast<std::size_t>(depth)] = static_cast<char>('A' + letter);
      if (node.IsWordEnd() && length >= pattern_.minLength && length <= pattern_.maxLength) {
        AddCandidate(offset, length, anchored);
      }
      if (node.GetFirstChild() != 0 && length < longest && length < pattern_.maxLength) {
        Collect(dictionary, pool, node.GetFirstChild(), offset, depth + 1, anchored);
      }
      if (onPool) pool.Return(letter);
    }
    if (node.IsLastSibling()) break;
  }
}

// The word in wordBuffer_; an anchored walk keeps only the words that
// cover a fixed position.
void PhraseSearch::AddCandidate(int offset, int length, bool anchored) {
  Candidate word;
  bool coversFixed = false;
  word.wholeFits = true;
  for (int k = 0; k < length; ++k) {
    const int letter = wordBuffer_[static_cast<std::size_t>(k)] - 'A';
    word.wholeFits = word.wholeFits && fullPool_.AddLetter(letter, word.wholePacked);
    if (!anchored || pattern_.IsPoolPosition(offset + k)) {
      word.letters.Add(letter);
      fullPool_.AddLetter(letter, word.packed);
    } else {
      coversFixed = true;
    }
  }
  if (anchored && !coversFixed) return;
  if (!fullPool_.HasWildcards()) word.state = fullPool_.StateOf(word.packed);
  word.text = static_cast<std::uint32_t>(text_.size());
  word.length = static_cast<std::uint8_t>(length);
  word.offset = static_cast<std::uint8_t>(offset);
  text_.append(wordBuffer_.data(), static_cast<std::size_t>(length));
  (anchored ? anchored_ : open_).push_back(word);
}

// ---- The walk ----

bool PhraseSearch::Run(long maxSteps, HitWriter& hits) {
  for (long steps = 0; depth_ >= 0 && (maxSteps <= 0 || steps < maxSteps);) {
    if (StopRequested || hits.AtCap()) {
      depth_ = -1;
      break;
    }
    filtered_ = 0;
    Step(hits);
    steps += 1 + static_cast<long>(filtered_ / kEntriesPerStep);
  }
  return depth_ < 0;
}

// One step gives back the frame's last word and takes its next one,
// reporting a phrase that is complete or opening the next frame; a frame
// without words left closes.
void PhraseSearch::Step(HitWriter& hits) {
  Frame& frame = frames_[static_cast<std::size_t>(depth_)];
  if (frame.chosen != nullptr) {
    pool_.Return(frame.chosen->packed, frame.chosen->letters);
    leftState_ += frame.chosen->state;
  }
  bool open = false;
  const Candidate* word = NextChoice(frame, open);
  frame.chosen = word;
  if (word == nullptr) {
    openUsed_ = frame.openBegin;
    anchoredUsed_ = frame.anchoredBegin;
    if (frame.filled && depth_ > 0) frames_[static_cast<std::size_t>(depth_ - 1)].filled = true;
    if (!frame.filled) MarkDead(frame);
    --depth_;
    return;
  }
  pool_.Take(word->packed, word->letters);
  leftState_ -= word->state;
  frame.chosenOpen = open;
  const int end = frame.offset + word->length;
  const int wordNumber = depth_ + 1;
  if (end == pattern_.positionCount) {
    if (wordNumber >= pattern_.minCount) {
      frame.filled = true;
      ReportPhrase(hits);
    }
  } else if (CanStartWord(end, wordNumber)) {
    PushFrame(end, &frame);
  }
}

// The next frame's words: those that still fit the pool; after an open
// word, the open words below it are left out (they would only repeat a
// phrase in a higher order). The frame of the last word allowed keeps only
// words that fill all that is left.
// Words from the highest index down: a state that is reached for the first
// time by adding word i to a state that words from i on can spell gets i.
// States rise with their letters, so a word may repeat within its turn.
void PhraseSearch::BuildCompletionTable() {
  // About the work of a small fraction of a second, and 16 MiB.
  constexpr long kMostTableWork = 20'000'000;
  constexpr std::uint32_t kMostTableStates = 1u << 22;
  completion_.clear();
  learnsTable_ = false;
  if (pool_.HasWildcards() || pool_.StateCount() > kMostTableStates) return;
  std::vector<const Candidate*> words;
  for (const auto* list : {&open_, &anchored_}) {
    for (const Candidate& word : *list) words.push_back(&word);
  }
  long work = 0;
  for (const Candidate* word : words) {
    work += pool_.SubsetCount(word->packed);
    if (work > kMostTableWork) {
      LearnTable();
      return;
    }
  }
  completion_.assign(pool_.StateCount(), -1);
  completion_[0] = std::numeric_limits<std::int32_t>::max();
  for (auto index = static_cast<std::int32_t>(words.size()) - 1; index >= 0; --index) {
    const Candidate& word = *words[static_cast<std::size_t>(index)];
    pool_.ForEachSubset(word.packed, kMostTableWork, [&](std::uint32_t state) {
      if (completion_[state] < index) return;
      std::int32_t& next = completion_[state + word.state];
      if (next < index) next = index;
    });
  }
}

// Where the table costs too much to build but not to hold, the walk fills
// it in as it goes: all states may be spelled until a frame that no word
// limit holds back finds no words for one. Only without fixed positions,
// where the table's words and the walk's are the same.
void PhraseSearch::LearnTable() {
  constexpr std::uint32_t kMostLearntStates = std::uint32_t{1} << 22;  // 16 MiB
  if (!allOpen_ || pattern_.maxCount < pattern_.positionCount ||
      pool_.StateCount() > kMostLearntStates) {
    return;
  }
  completion_.assign(pool_.StateCount(), std::numeric_limits<std::int32_t>::max());
  learnsTable_ = true;
}

// The anchored words come after all open ones in the table, so in the last
// run what an open word leaves must be spelled by open words not below it
// and anchored words. Elsewhere the table only tells whether the pool left
// can be spelled at all.
std::int32_t PhraseSearch::BoundOf(const Entry& entry, int offset) const {
  return lastRun_[static_cast<std::size_t>(offset)] ? static_cast<std::int32_t>(entry.index) : 0;
}

bool PhraseSearch::Completes(const Entry& entry, std::int32_t bound) const {
  return completion_.empty() || completion_[leftState_ - entry.state] >= bound;
}

void PhraseSearch::PushFrame(int offset, const Frame* parent) {
  Frame& frame = frames_[static_cast<std::size_t>(depth_ + 1)];
  frame.offset = offset;
  frame.chosen = nullptr;
  frame.filled = false;
  const bool afterOpen = parent != nullptr && parent->chosenOpen;
  frame.from = afterOpen ? openList_[parent->openAt - 1].index : 0;
  const auto remaining = static_cast<std::uint32_t>(pattern_.positionCount - offset);
  const std::uint32_t exactLength = depth_ + 2 == pattern_.maxCount ? remaining : 0;
  // The last word is looked up by its letters: without wildcards it takes
  // all the pool left, and no place is cheaper to remember than to try.
  const bool lookUpLast = exactLength != 0 && !pool_.HasWildcards();
  frame.state = leftState_;
  frame.recall = Recall::None;
  if (learnsTable_ && CountsAreFree(offset, depth_ + 1)) {
    frame.recall = Recall::Table;
  } else if (!pool_.HasWildcards() && !lookUpLast) {
    frame.recall = Recall::DeadEnds;
    frame.place = PlaceOf(offset, depth_ + 1);
    if (deadEnds_.IsDead(frame.place, frame.from)) return;
  }

  // After an open word the words to come are not below it, and each of
  // them must leave what the others can spell.
  frame.openBegin = openUsed_;
  if (lookUpLast) {
    AppendWholeOpen(frame.from, exactLength);
  } else {
    const std::int32_t bound =
        afterOpen ? BoundOf(openList_[parent->openAt - 1], parent->offset) : 0;
    Filter(openList_, openUsed_, afterOpen ? parent->openAt - 1 : 0,
           afterOpen ? parent->openEnd : static_cast<std::uint32_t>(open_.size()), open_,
           {exactLength, bound, depth_ + 3 == pattern_.maxCount});
  }
  frame.openAt = frame.openBegin;
  frame.openEnd = openUsed_;

  frame.anchoredBegin = anchoredUsed_;
  const auto group = static_cast<std::size_t>(offset);
  // Without wildcards a word that ends the pattern is one of the final
  // words looked up below.
  if (!lookUpLast) {
    Filter(anchoredList_, anchoredUsed_, anchoredStart_[group], finalStart_[group], anchored_,
           {exactLength, 0, depth_ + 3 == pattern_.maxCount});
  }
  const std::uint32_t scanned = anchoredUsed_;
  const auto finalBegin = anchoredList_.begin() + finalStart_[group];
  const auto finalWords = std::equal_range(
      finalBegin, anchoredList_.begin() + anchoredStart_[group + 1], Entry{pool_.Left(), 0, 0, 0},
      [](const Entry& a, const Entry& b) { return a.packed < b.packed; });
  const auto first = static_cast<std::size_t>(finalWords.first - anchoredList_.begin());
  const auto last = static_cast<std::size_t>(finalWords.second - anchoredList_.begin());
  for (std::size_t at = first; at < last; ++at) {
    if (anchoredList_.size() <= anchoredUsed_) anchoredList_.resize(anchoredList_.size() * 2 + 1);
    anchoredList_[anchoredUsed_++] = anchoredList_[at];
  }
  if (scanned != frame.anchoredBegin && scanned != anchoredUsed_) {
    std::sort(anchoredList_.begin() + frame.anchoredBegin, anchoredList_.begin() + anchoredUsed_,
              [this](const Entry& a, const Entry& b) {
                return anchored_[a.index].rank < anchored_[b.index].rank;
              });
  }
  frame.anchoredAt = frame.anchoredBegin;
  frame.anchoredEnd = anchoredUsed_;

  if (frame.openBegin == frame.openEnd && frame.anchoredBegin == frame.anchoredEnd) {
    openUsed_ = frame.openBegin;
    anchoredUsed_ = frame.anchoredBegin;
    MarkDead(frame);
    return;
  }
  ++depth_;
}

// Appends to openList_ the open words from index from on whose letters
// are all the pool left, with length letters.
void PhraseSearch::AppendWholeOpen(std::uint32_t from, std::uint32_t length) {
  const auto byLetters =
      std::equal_range(openByLetters_.begin(), openByLetters_.end(), Entry{pool_.Left(), 0, 0, 0},
                       [](const Entry& a, const Entry& b) { return a.packed < b.packed; });
  const auto first = std::lower_bound(byLetters.first, byLetters.second, from,
                                      [](const Entry& a, std::uint32_t b) { return a.index < b; });
  for (auto entry = first; entry != byLetters.second; ++entry) {
    if (entry->length != length) continue;
    if (openList_.size() <= openUsed_) openList_.resize(openList_.size() * 2 + 1);
    openList_[openUsed_++] = *entry;
  }
}

// Appends to list the entries of list[from, to) that fit the pool and
// the rule: exactLength letters unless it is 0; with the table, what an
// entry leaves spelled by words from the bound on; before the last word,
// what it leaves being the letters of a word.
void PhraseSearch::Filter(std::vector<Entry>& list, std::uint32_t& used, std::uint32_t from,
                          std::uint32_t to, const std::vector<Candidate>& words,
                          const FilterRule& rule) {
  const std::uint32_t exactLength = rule.exactLength;
  const std::int32_t bound = rule.bound;
  const std::uint32_t count = to - from;
  // With wildcards an entry is tried letter by letter: about a step each.
  filtered_ += pool_.HasWildcards() ? count * kEntriesPerStep : count;
  if (list.size() < std::size_t{used} + count) {
    list.resize(std::max(list.size() * 2, std::size_t{used} + count));
  }
  const Entry* in = list.data() + from;
  Entry* out = list.data() + used;
  std::uint32_t kept = 0;
  if (!pool_.HasWildcards()) {
    // Without branches: every entry is copied, and kept only when it fits
    // (and, with the table, what it leaves can be spelled by words not
    // below the bound; 0 is the empty state, which always can).
    const std::uint64_t guards = pool_.Guards();
    const std::uint64_t room = pool_.Left() | guards;
    const std::int32_t* const completion = completion_.empty() ? nullptr : completion_.data();
    for (std::uint32_t k = 0; k < count; ++k) {
      const Entry entry = in[k];
      bool keep = ((room - entry.packed) & guards) == guards &&
                  (exactLength == 0 || entry.length == exactLength);
      if (completion != nullptr) {
        keep = keep && completion[keep ? leftState_ - entry.state : 0] >= bound;
      }
      if (rule.beforeLast) keep = keep && wordLetters_.MayHold(pool_.Left() - entry.packed);
      out[kept] = entry;
      kept += keep ? 1 : 0;
    }
  } else {
    for (std::uint32_t k = 0; k < count; ++k) {
      const Entry entry = in[k];
      if ((exactLength == 0 || entry.length == exactLength) &&
          pool_.Fits(entry.packed, words[entry.index].letters)) {
        out[kept++] = entry;
      }
    }
  }
  used += kept;
}

// The lower of the next open word that fits the frame's run of pool
// positions and the next anchored word.
const PhraseSearch::Candidate* PhraseSearch::NextChoice(Frame& frame, bool& open) {
  const auto run = static_cast<std::uint32_t>(openRun_[static_cast<std::size_t>(frame.offset)]);
  const auto usable = [&](const Entry& entry) {
    return entry.length <= run && Completes(entry, BoundOf(entry, frame.offset));
  };
  while (frame.openAt < frame.openEnd && !usable(openList_[frame.openAt])) ++frame.openAt;
  while (frame.anchoredAt < frame.anchoredEnd && !Completes(anchoredList_[frame.anchoredAt], 0)) {
    ++frame.anchoredAt;
  }
  const Candidate* openWord =
      frame.openAt < frame.openEnd ? &open_[openList_[frame.openAt].index] : nullptr;
  const Candidate* anchoredWord = frame.anchoredAt < frame.anchoredEnd
                                      ? &anchored_[anchoredList_[frame.anchoredAt].index]
                                      : nullptr;
  open =
      anchoredWord == nullptr || (openWord != nullptr && TextOf(*openWord) < TextOf(*anchoredWord));
  if (open) {
    if (openWord != nullptr) ++frame.openAt;
    return openWord;
  }
  ++frame.anchoredAt;
  return anchoredWord;
}

// Whether the positions from nextPosition on can still be filled by words
// of the allowed lengths (and no shorter than the shortest word found) without passing maxCount nor
// falling short of minCount.
bool PhraseSearch::CanStartWord(int nextPosition, int wordNumber) const {
  const int remaining = pattern_.positionCount - nextPosition;
  const int shortest = std::max(pattern_.minLength, shortest_);
  if (wordNumber >= pattern_.maxCount || remaining < shortest) return false;
  const long long most =
      static_cast<long long>(pattern_.maxCount - wordNumber) * pattern_.maxLength;
  return most >= remaining && wordNumber + remaining / shortest >= pattern_.minCount;
}

// Whether no word limit holds back the words from offset on.
bool PhraseSearch::CountsAreFree(int offset, int wordNumber) const {
  return pattern_.maxCount - wordNumber >= pattern_.positionCount - offset &&
         wordNumber >= pattern_.minCount;
}

// A frame left without a filled pattern: no words from its first allowed
// one on fill what it was given.
void PhraseSearch::MarkDead(const Frame& frame) {
  if (frame.recall == Recall::Table) {
    std::int32_t& completion = completion_[frame.state];
    completion = std::min(completion, static_cast<std::int32_t>(frame.from) - 1);
  } else if (frame.recall == Recall::DeadEnds) {
    deadEnds_.MarkDead(frame.place, frame.from);
  }
}

// The words that can fill the rest depend on the pool left, the position
// and how many words may and must still come (past the positions left, a
// limit allows nothing more).
DeadEnds::Place PhraseSearch::PlaceOf(int offset, int wordNumber) const {
  const int remaining = pattern_.positionCount - offset;
  const auto allowed =
      static_cast<std::uint32_t>(std::min(pattern_.maxCount - wordNumber, remaining));
  const auto needed = static_cast<std::uint32_t>(std::max(pattern_.minCount - wordNumber, 0));
  constexpr int kBits = 8;
  static_assert(kMaxPositions < (1 << kBits));
  return {pool_.Left(),
          static_cast<std::uint32_t>(offset) | allowed << kBits | needed << 2 * kBits};
}

// "DOG ACT" is written as "ACT DOG ", once.
void PhraseSearch::ReportPhrase(HitWriter& hits) {
  wordCount_ = depth_ + 1;
  std::array<int, kMaxPositions> order;
  for (int k = 0; k < wordCount_; ++k) {
    const Frame& frame = frames_[static_cast<std::size_t>(k)];
    chosen_[static_cast<std::size_t>(k)] = frame.chosen;
    words_[static_cast<std::size_t>(k)] = TextOf(*frame.chosen);
    offsets_[static_cast<std::size_t>(k)] = frame.offset;
    order[static_cast<std::size_t>(k)] = k;
  }
  const auto end = order.begin() + wordCount_;
  if (!allOpen_) {
    if (!IsLowestOrder()) return;
    std::sort(order.begin(), end, [this](int a, int b) { return RankOf(a) < RankOf(b); });
  }
  std::array<char, 2 * kMaxPositions + 2> text;
  std::size_t length = 0;
  for (auto word = order.begin(); word != end; ++word) {
    const std::string_view letters = words_[static_cast<std::size_t>(*word)];
    std::copy(letters.begin(), letters.end(), text.begin() + static_cast<std::ptrdiff_t>(length));
    length += letters.size();
    text[length++] = ' ';
  }
  hits.Write({text.data(), length});
}

// ---- The lowest order of a phrase ----
//
// The walk meets word orders in rising order, so an order is the first of
// its phrase exactly when no lower order of the same words fits the
// pattern. A lower order shares the first slots with this one and then has
// a lower word; the rest of it is sought among the orders without a
// falling pair of open words, since any fitting order can be made into one
// of those by swapping such pairs, and swapping only lowers it.

bool PhraseSearch::IsLowestOrder() {
  // Words in rising order are the lowest order of all.
  int rising = 1;
  while (rising < wordCount_ && RankOf(rising - 1) <= RankOf(rising)) ++rising;
  if (rising == wordCount_) return true;
  for (int word = 0; word < wordCount_; ++word) byRank_[static_cast<std::size_t>(word)] = word;
  std::sort(byRank_.begin(), byRank_.begin() + wordCount_,
            [this](int a, int b) { return RankOf(a) < RankOf(b); });
  checkPool_ = fullPool_;
  std::uint32_t used = 0;
  for (int slot = 0; slot < wordCount_; ++slot) {
    const int offset = offsets_[static_cast<std::size_t>(slot)];
    std::uint32_t lastRank = 0;
    bool tried = false;
    for (int k = 0; k < wordCount_; ++k) {
      const int word = byRank_[static_cast<std::size_t>(k)];
      if (RankOf(word) >= RankOf(slot)) break;
      if ((used & (std::uint32_t{1} << word)) || (tried && RankOf(word) == lastRank)) continue;
      tried = true;
      lastRank = RankOf(word);
      LetterTally letters;
      std::uint64_t packed = 0;
      bool open = false;
      if (!PlaceWord(word, offset, letters, packed, open) ||
          !checkPool_.TakeIfFits(packed, letters)) {
        continue;
      }
      const int next = offset + static_cast<int>(words_[static_cast<std::size_t>(word)].size());
      const bool lower = LowerOrderFits(next, used | (std::uint32_t{1} << word), open ? word : -1);
      checkPool_.Return(packed, letters);
      if (lower) return false;
    }
    const Candidate& current = *chosen_[static_cast<std::size_t>(slot)];
    checkPool_.Take(current.packed, current.letters);
    used |= std::uint32_t{1} << slot;
  }
  return true;
}

// Whether the words not in used can fill the positions from offset on;
// previous is the open word just before, or -1.
bool PhraseSearch::LowerOrderFits(int offset, std::uint32_t used, int previous) {
  if (offset == pattern_.positionCount) return true;
  std::uint32_t lastRank = 0;
  bool tried = false;
  for (int k = 0; k < wordCount_; ++k) {
    const int word = byRank_[static_cast<std::size_t>(k)];
    if (used & (std::uint32_t{1} << word)) continue;
    // The same text again would only repeat the same orders.
    if (tried && RankOf(word) == lastRank) continue;
    tried = true;
    lastRank = RankOf(word);
    LetterTally letters;
    std::uint64_t packed = 0;
    bool open = false;
    if (!PlaceWord(word, offset, letters, packed, open)) continue;
    if (open && previous >= 0 && RankOf(word) < RankOf(previous)) continue;
    if (!checkPool_.TakeIfFits(packed, letters)) continue;
    const bool fits =
        LowerOrderFits(offset + static_cast<int>(words_[static_cast<std::size_t>(word)].size()),
                       used | (std::uint32_t{1} << word), open ? word : -1);
    checkPool_.Return(packed, letters);
    if (fits) return true;
  }
  return false;
}

// A word wholly on pool positions takes all its letters, known already
// without wildcards; elsewhere PlaceAt works it out.
bool PhraseSearch::PlaceWord(int word, int offset, LetterTally& letters, std::uint64_t& packed,
                             bool& open) const {
  const auto at = static_cast<std::size_t>(word);
  const std::string_view text = words_[at];
  if (!fullPool_.HasWildcards() &&
      static_cast<int>(text.size()) <= openRun_[static_cast<std::size_t>(offset)]) {
    packed = chosen_[at]->wholePacked;
    open = true;
    return chosen_[at]->wholeFits;
  }
  return PlaceAt(text, offset, letters, packed, open);
}

// Whether word fits the fixed positions from offset on and the pool could
// give what it needs; letters and packed receive that, open whether it
// covers no fixed position.
bool PhraseSearch::PlaceAt(std::string_view word, int offset, LetterTally& letters,
                           std::uint64_t& packed, bool& open) const {
  if (offset + static_cast<int>(word.size()) > pattern_.positionCount) return false;
  open = true;
  packed = 0;
  for (std::size_t k = 0; k < word.size(); ++k) {
    const int position = offset + static_cast<int>(k);
    const int letter = word[k] - 'A';
    if (pattern_.IsPoolPosition(position)) {
      letters.Add(letter);
      if (!fullPool_.AddLetter(letter, packed)) return false;
    } else if ((pattern_.positionMasks[static_cast<std::size_t>(position)] & LetterBit(letter)) ==
               0) {
      return false;
    } else {
      open = false;
    }
  }
  return true;
}
