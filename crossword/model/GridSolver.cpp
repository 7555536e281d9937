// The constraint solver of a crossword grid.
#include "crossword/model/GridSolver.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include "dictionary/WordGraph.h"

namespace {

// A match file line: the 1-based number left-aligned in seven columns,
// then the word, e.g. "12     CAT".
void WriteMatchLine(std::ostream& out, long number, std::string_view word) {
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "%-7ld", number);
  out << prefix << word << '\n';
}

// Clears the solver's pointer to a cache when Solve leaves, also by an
// exception.
class CacheScope {
 public:
  CacheScope(SolveCache*& slot, SolveCache* cache) : slot_(slot) { slot_ = cache; }
  ~CacheScope() { slot_ = nullptr; }
  CacheScope(const CacheScope&) = delete;
  CacheScope& operator=(const CacheScope&) = delete;

 private:
  SolveCache*& slot_;
};

}  // namespace

void GridSolver::SetDictionary(Dictionary& dictionary) {
  dictionary_ = &dictionary;
  maxLen_ = dictionary.GetMaxDepth() + 1;
  // The same object may hold other words now: look them up by content.
  lengths_ = nullptr;
  BindIndex();
}

void GridSolver::BindIndex() {
  if (lengths_ != nullptr && indexed_ == dictionary_ &&
      indexedNodes_ == dictionary_->GetNodeCount())
    return;
  lengths_ = WordLengthIndex::For(*dictionary_);
  indexed_ = dictionary_;
  indexedNodes_ = dictionary_->GetNodeCount();
}

// Every length a run of the grid can have, searched open once per
// dictionary, so that no square computation waits for it.
void GridSolver::PrepareOpenWords() {
  // Every line of an open match file comes from a search asked for.
  if (dictionary_->GetNodeCount() < 2 || matchFile_ != nullptr) return;
  BindIndex();
  const int longest = std::min(maxLen_, std::max(grid_.rows, grid_.cols));
  const auto matches = matches_;
  const auto counts = counts_;
  for (int length = 2; length <= longest; ++length) {
    if (lengths_->Open(length).known) continue;
    word_ = {{{0, 0}, Direction::Across}, length};
    if (wordMasks_.size() < static_cast<std::size_t>(length)) {
      wordMasks_.resize(static_cast<std::size_t>(length));
      walkLetters_.resize(static_cast<std::size_t>(length));
    }
    std::fill_n(wordMasks_.begin(), length, kAllLetters);
    counts_ = {};
    wordBuffer_.assign(static_cast<std::size_t>(length), '?');
    PrepareWalk(false);
    walk_.countOnly = true;
    WalkOpen();
  }
  matches_ = matches;
  counts_ = counts;
}

void GridSolver::PrepareWalk(bool useAnagram) {
  walk_ = Walk{};
  walk_.nodes = NodeArray(*dictionary_);
  walk_.lengths = lengths_->Data();
  walk_.anagram = useAnagram;
}

void GridSolver::ForgetSolve() {
  solved_ = false;
  solveNotes_.Clear();
  solveRunOut_.reset();
}

void GridSolver::ClearResults() {
  for (auto& matches : matches_.ways) {
    for (std::string& match : matches) match.clear();
  }
  ForgetSolve();
  notes_.Clear();
  counts_ = {};
}

// The run of open squares through square, cut at word starts.
GridSolver::Slot GridSolver::FindSlot(Square square, Direction dir) const {
  const Line through{square, dir};
  const int along = Line::Along(square, dir);
  const std::uint32_t start = GridSquares::StartFlag(dir);
  int first = 0;
  while (along + first > 0 && !grid_.IsBlock(through.At(first - 1)) &&
         !grid_.HasFlag(through.At(first), start))
    --first;
  int last = 0;
  while (along + last < grid_.Extent(dir) - 1 && !grid_.IsBlock(through.At(last + 1)) &&
         !grid_.HasFlag(through.At(last + 1), start))
    ++last;
  return {{through.At(first), dir}, last - first + 1};
}

void GridSolver::ConstrainSquare(Square square, std::optional<Direction> only) {
  grid_.ClearWayLetters();
  counts_ = {};
  for (const Direction dir : kBothDirections) ConstrainDirection(square, only, dir);
  const std::size_t at = grid_.At(square);
  grid_.candMask[at] =
      grid_.wayLetters[Direction::Across][at] & grid_.wayLetters[Direction::Down][at];
  PlaceForced(square);
}

// A forced letter that leaves an anagram out undoes what the anagram
// narrowed, and the letters forced from that.
void GridSolver::PlaceForced(Square square) {
  const std::size_t at = grid_.At(square);
  const LetterSet letters = grid_.candMask[at] & kAllLetters;
  const bool leavesOut = std::popcount(letters) == 1 && grid_.cells[at] == '?' &&
                         LetterLeavesOutAnagram(square, LetterOf(letters));
  if (!PlaceIfForced(square)) return;
  grid_.flags[at] |= GridSquares::kAutoPlaced;
  if (leavesOut) StartAfresh(square);
}

// The grid answers as a fresh load of it with only this letter placed (in
// a Solve, with those that started it afresh before); a Solve under way
// starts again.
void GridSolver::StartAfresh(Square square) {
  if (!solving_) keptLetters_.clear();
  keptLetters_.push_back(grid_.At(square));
  grid_.TakeOutSolverLetters(keptLetters_);
  ForgetSolve();
  startedAfresh_ = true;
}

void GridSolver::ConstrainDirection(Square square, std::optional<Direction> only, Direction dir) {
  const std::size_t at = grid_.At(square);
  std::vector<LetterSet>& found = grid_.wayLetters[dir];
  if (grid_.flags[at] & GridSquares::BypassFlag(dir)) {
    found[at] = grid_.userMask[at];
    // Only the across bypass widens the square, so the down search that
    // follows starts from the user's letters.
    if (dir == Direction::Across) grid_.candMask[at] = grid_.userMask[at];
    return;
  }
  if (only && *only != dir) {
    found[at] = grid_.candMask[at];
    return;
  }
  word_ = FindSlot(square, dir);
  if (word_.length > maxLen_) {
    for (int k = 0; k < word_.length; ++k) found[SlotSquare(k)] = grid_.candMask[SlotSquare(k)];
    return;
  }
  if (word_.length < 2) {
    found[at] = grid_.candMask[at];
    return;
  }
  const std::string& anagram = WordAnagram(word_);
  const bool useAnagram = !anagram.empty() && AnagramFits(anagram);
  if (!anagram.empty() && !useAnagram) NoteLeftOutAnagram();
  BuildWordMasks(useAnagram);
  FindWords(useAnagram);
}

// The anagram's letters less the fixed letters of the word; a count below
// 0: they do not come out of the anagram.
LetterCounts GridSolver::AnagramLeft(const Slot& slot, const std::string& anagram) const {
  LetterCounts counts{};
  CountLetters(anagram, counts);
  for (int k = 0; k < slot.length; ++k) {
    const char ch = grid_.cells[grid_.At(slot.line.At(k))];
    if (GridSquares::IsLetterChar(ch)) --counts[static_cast<std::size_t>(ch - 'A')];
  }
  return counts;
}

bool GridSolver::Fits(const LetterCounts& left) {
  return std::all_of(left.begin(), left.end(), [](int count) { return count >= 0; });
}

// The fixed letters of the word must come out of the anagram's letters;
// when they do not, the anagram is left out of this search (and kept).
bool GridSolver::AnagramFits(const std::string& anagram) const {
  return Fits(AnagramLeft(word_, anagram));
}

bool GridSolver::LetterLeavesOutAnagram(Square square, char letter) const {
  for (const Direction dir : kBothDirections) {
    const Slot slot = FindSlot(square, dir);
    if (slot.length < 2 || slot.length > maxLen_) continue;
    const std::string& anagram = WordAnagram(slot);
    if (anagram.empty()) continue;
    const LetterCounts left = AnagramLeft(slot, anagram);
    if (Fits(left) && left[static_cast<std::size_t>(letter - 'A')] <= 0) return true;
  }
  return false;
}

void GridSolver::NoteLeftOutAnagram() {
  std::vector<Line>& leftOut = notes_.leftOutAnagrams;
  if (std::find(leftOut.begin(), leftOut.end(), word_.line) == leftOut.end())
    leftOut.push_back(word_.line);
}

void GridSolver::NoteConceptKeys(const ConceptKeysReport& report) {
  if (report.Empty()) return;
  const ConceptNote note{word_.line, report};
  std::vector<ConceptNote>& concepts = notes_.concepts;
  if (std::find(concepts.begin(), concepts.end(), note) == concepts.end()) concepts.push_back(note);
}

// An empty square may take its candidates, less the anagram letters that
// the fixed letters before it have used up; the exact anagram test comes
// per word.
void GridSolver::BuildWordMasks(bool useAnagram) {
  const auto length = static_cast<std::size_t>(word_.length);
  if (wordMasks_.size() < length) {
    wordMasks_.resize(length);
    walkLetters_.resize(length);
  }
  LetterCounts counts{};
  if (useAnagram) CountLetters(WordAnagram(word_), counts);
  for (int k = 0; k < word_.length; ++k) {
    const std::size_t at = SlotSquare(k);
    const char ch = grid_.cells[at];
    LetterSet& mask = wordMasks_[static_cast<std::size_t>(k)];
    if (GridSquares::IsLetterChar(ch)) {
      mask = GridSquares::LetterBit(ch);
      if (useAnagram) --counts[static_cast<std::size_t>(ch - 'A')];
    } else {
      mask = useAnagram ? grid_.candMask[at] & LetterMask(counts) : grid_.candMask[at];
    }
  }
}

void GridSolver::FindWords(bool useAnagram) {
  const std::string& conceptKeys = WordConcept(word_);
  const std::string& anagram = WordAnagram(word_);
  dictionary_->SetAnagramLetters(useAnagram ? std::string_view(anagram) : std::string_view());
  wordBuffer_.assign(static_cast<std::size_t>(word_.length), '?');
  if (dictionary_->GetNodeCount() < 2) return;
  BindIndex();
  PrepareWalk(useAnagram);
  if (solveCache_ != nullptr) {
    FindCachedWords(conceptKeys, useAnagram ? anagram : std::string());
    return;
  }
  std::unique_ptr<Hash> filter;
  if (!conceptKeys.empty()) {
    ConceptKeysReport report;
    filter = dictionary_->BuildConceptFilter(conceptKeys, word_.length, wordMasks_.data(), &report);
    NoteConceptKeys(report);
  }
  walk_.conceptFilter = filter.get();
  // Without a filter or a match file, no word needs a look of its own.
  walk_.countOnly = filter == nullptr && !useAnagram && matchFile_ == nullptr;
  if (walk_.countOnly && counts_[word_.line.dir] == 0) {
    WalkOpen();
  } else {
    WalkMasks();
  }
  AddWalkLetters();
}

// The walk under the slot's masks, into walkLetters and the matches.
void GridSolver::WalkMasks() {
  walk_.tails = lengths_->TailData();
  walk_.openFrom = word_.length;
  while (walk_.tails != nullptr && walk_.openFrom > 0 &&
         (~wordMasks_[static_cast<std::size_t>(walk_.openFrom - 1)] & kAllLetters) == 0) {
    --walk_.openFrom;
  }
  std::fill_n(walkLetters_.begin(), word_.length, 0);
  SearchWords(0, 1);
  walk_ = Walk{};
}

// A counting walk from no matches; with every position open, its outcome
// is that of the dictionary and length alone, so it is kept in the index
// and replayed.
void GridSolver::WalkOpen() {
  const bool open = std::all_of(wordMasks_.begin(), wordMasks_.begin() + word_.length,
                                [](LetterSet mask) { return (mask & kAllLetters) == kAllLetters; });
  if (!open) {
    WalkMasks();
    return;
  }
  WordLengthIndex::OpenWords& known = lengths_->Open(word_.length);
  const Direction dir = word_.line.dir;
  if (!known.known) {
    WalkMasks();
    known.count = counts_[dir];
    known.shown.assign(matches_[dir].begin(),
                       matches_[dir].begin() + std::min<long>(known.count, kShownMatches));
    known.letters.assign(walkLetters_.begin(), walkLetters_.begin() + word_.length);
    known.known = true;
    return;
  }
  walk_ = Walk{};
  for (const std::string& word : known.shown) AddMatch(word);
  counts_[dir] = known.count;
  std::copy(known.letters.begin(), known.letters.end(), walkLetters_.begin());
}

// The same search as the walk, answered from the list kept for the same
// question, or from the slot's last list when the masks only narrowed
// since.
void GridSolver::FindCachedWords(const std::string& conceptKeys, const std::string& anagram) {
  const SolveCache::Concept* filter =
      conceptKeys.empty() ? nullptr : &solveCache_->ConceptFor(conceptKeys, word_.length);
  if (filter != nullptr) NoteConceptKeys(filter->report);
  const auto length = static_cast<std::size_t>(word_.length);
  SolveCache::Key key{word_.length, filter, anagram, {}};
  key.masks.resize(length);
  for (std::size_t k = 0; k < length; ++k) {
    if (filter != nullptr) wordMasks_[k] &= filter->letters[k];
    key.masks[k] = wordMasks_[k] & kAllLetters;
  }
  const std::size_t first = SlotSquare(0);
  const Direction dir = word_.line.dir;
  const SolveCache::WordList* last = solveCache_->SlotList(dir, first);
  if (last == nullptr || !(last->key == key)) {
    SolveCache::ListPtr list = solveCache_->Find(key);
    if (list == nullptr && last != nullptr && key.Within(last->key)) {
      list = solveCache_->Narrow(*last, std::move(key));
    } else if (list == nullptr) {
      list = solveCache_->Pick(WordsOfLength(), std::move(key));
    }
    solveCache_->Use(dir, first, std::move(list));
    last = solveCache_->SlotList(dir, first);
  }
  ReplayMatches(*last);
}

// Every word of the slot's length, walked once per dictionary.
const LengthWords& GridSolver::WordsOfLength() {
  if (const LengthWords* known = lengths_->Words(word_.length)) return *known;
  std::vector<char> words;
  std::fill_n(wordMasks_.begin(), word_.length, kAllLetters);
  walk_.anagram = false;
  walk_.collected = &words;
  SearchWords(0, 1);
  walk_ = Walk{};
  return lengths_->AddWords(word_.length, std::move(words));
}

// What the walk would have recorded: each of the list's words in turn, and
// their letters.
void GridSolver::ReplayMatches(const SolveCache::WordList& list) {
  long& count = counts_[word_.line.dir];
  const LengthWords& all = *list.all;
  std::size_t shown = 0;
  for (std::size_t index = all.Next(list.words, 0); index < all.Count() && count < kShownMatches;
       index = all.Next(list.words, index + 1), ++shown)
    AddMatch(all.Word(index));
  count += static_cast<long>(list.count - shown);
  std::copy_n(list.letters.begin(), word_.length, walkLetters_.begin());
  AddWalkLetters();
}

void GridSolver::AddWalkLetters() {
  std::vector<LetterSet>& found = grid_.wayLetters[word_.line.dir];
  for (int k = 0; k < word_.length; ++k)
    found[SlotSquare(k)] |= walkLetters_[static_cast<std::size_t>(k)];
}

// Visits every word of exactly the slot's length whose k-th letter lies in
// position mask k, alphabetically, skipping branches that hold no word of
// that length; returns how many it recorded. A letter goes into
// walkLetters once a match runs through it, so matches cost no more than their
// last node. When every word is a match and the panel slots are
// full, the last letters come from the index without entering the
// children: one letter short of the end always, a few short when those
// positions take any letter.
long GridSolver::SearchWords(int depth, int node) {
  if (node == 0) return 0;
  const DictNode* const nodes = walk_.nodes;
  const WordLengthIndex::Entry* const lengths = walk_.lengths;
  const LetterSet allowed = wordMasks_[static_cast<std::size_t>(depth)];
  const int remaining = word_.length - 1 - depth;
  const int lengthBit = WordLengthIndex::BitFor(remaining);
  char* const letterOut = &wordBuffer_[static_cast<std::size_t>(depth)];
  const bool countTails = walk_.countOnly && remaining <= WordLengthIndex::kTailLength &&
                          (remaining == 1 || depth + 1 >= walk_.openFrom);
  long& count = counts_[word_.line.dir];
  LetterSet found = 0;
  long recorded = 0;
  for (int index = node;; ++index) {
    const DictNode current = nodes[index];
    const WordLengthIndex::Entry entry = lengths[index];
    const int letter = current.GetLetter();
    if (((allowed >> (letter - 1)) & 1u) != 0 && ((entry.lengths >> lengthBit) & 1u) != 0) {
      *letterOut = static_cast<char>('A' + letter - 1);
      long below = 0;
      if (remaining == 0) {
        below = RecordWord();
      } else if (countTails && count >= kShownMatches) {
        below = AddTails(index, depth + 1);
        count += below;
      } else {
        below = SearchWords(depth + 1, current.GetFirstChild());
      }
      if (below > 0) {
        found |= LetterSet{1} << (letter - 1);
        recorded += below;
      }
    }
    if (current.IsLastSibling()) break;
  }
  walkLetters_[static_cast<std::size_t>(depth)] |= found;
  return recorded;
}

// The words below the node at index that end the slot, from position first
// on, as matches: their letters into walkLetters and their number. One
// letter short of the end the mask picks the endings it allows; further
// back every position takes any letter.
long GridSolver::AddTails(int index, int first) {
  const int length = word_.length - first;
  if (length == 1) {
    const LetterSet last =
        walk_.lengths[index].endings & wordMasks_[static_cast<std::size_t>(first)];
    walkLetters_[static_cast<std::size_t>(first)] |= last;
    return std::popcount(last);
  }
  const WordLengthIndex::Tails& tails = walk_.tails[index];
  const LetterSet* const letters = tails.Letters(length);
  for (int k = 0; k < length; ++k) walkLetters_[static_cast<std::size_t>(first + k)] |= letters[k];
  return tails.Count(length);
}

long GridSolver::RecordWord() {
  const std::string_view word(wordBuffer_);
  if (walk_.conceptFilter != nullptr && !walk_.conceptFilter->Contains(word)) return 0;
  if (walk_.anagram && !dictionary_->IsAnagram(word)) return 0;
  if (walk_.collected != nullptr) {
    walk_.collected->insert(walk_.collected->end(), word.begin(), word.end());
  } else {
    AddMatch(word);
  }
  return 1;
}

// One match: into the panel slots while there is room, onto the match
// file, and counted. Its letters reach the scratch sets through the walk.
void GridSolver::AddMatch(std::string_view word) {
  long& count = counts_[word_.line.dir];
  if (count < kShownMatches) matches_[word_.line.dir][static_cast<std::size_t>(count)] = word;
  if (matchFile_ != nullptr) WriteMatchLine(*matchFile_, count + 1, word);
  ++count;
}

int GridSolver::PlaceIfForced(Square square) {
  const std::size_t at = grid_.At(square);
  const LetterSet letters = grid_.candMask[at] & kAllLetters;
  if (std::popcount(letters) != 1) return 0;
  const char letter = LetterOf(letters);
  if (grid_.cells[at] == letter) return 0;
  grid_.cells[at] = letter;
  return 1;
}

int GridSolver::UpdateSquare(Square square, std::optional<Direction> only) {
  for (auto& matches : matches_.ways) {
    for (std::string& match : matches) match.clear();
  }
  notes_.Clear();
  const std::size_t at = grid_.At(square);
  const LetterSet before = grid_.candMask[at];
  const char ch = grid_.cells[at];
  LetterSet& across = grid_.wayLetters[Direction::Across][at];
  LetterSet& down = grid_.wayLetters[Direction::Down][at];
  if (ch == '#') {
    across = down = grid_.candMask[at] = 0;
  } else if (GridSquares::IsLetterChar(ch) && !(grid_.flags[at] & GridSquares::kAutoPlaced)) {
    across = down = grid_.candMask[at] = GridSquares::LetterBit(ch);
  } else if (constraintsOn_) {
    ConstrainSquare(square, only);
  } else {
    across = down = grid_.candMask[at];
  }
  return grid_.candMask[at] != before ? 1 : 0;
}

void GridSolver::SetMatchFile(std::ostream* out) { matchFile_ = out; }

void GridSolver::Solve(SolveMode mode) {
  grid_.ClearWayLetters();
  // Solving a grid that is still contradicted again finds every square empty
  // from the start: the square named before is still the one to mend.
  if (solveRunOut_ && (grid_.candMask[grid_.At(solveRunOut_->square)] & kAllLetters) != 0)
    solveRunOut_.reset();
  // A match file takes every match line, which only the walk writes.
  std::optional<SolveCache> cache;
  if (mode == SolveMode::Cached && matchFile_ == nullptr) cache.emplace(*dictionary_);
  const CacheScope scope(solveCache_, cache ? &*cache : nullptr);
  solving_ = true;
  keptLetters_.clear();
  // A forced letter that leaves an anagram out starts the grid afresh.
  do {
    startedAfresh_ = false;
    solved_ = true;
    notes_.Clear();
    MarkAllDirty();
    while (SolvePass() && !startedAfresh_) {
    }
  } while (startedAfresh_);
  solving_ = false;
  solveNotes_ = std::move(notes_);
  notes_.Clear();
}

// Every empty square is searched again; the others take their own letter.
void GridSolver::MarkAllDirty() {
  for (std::size_t at = 0; at < grid_.cells.size(); ++at) {
    const char ch = grid_.cells[at];
    if (ch == '?') {
      grid_.flags[at] |= GridSquares::kDirty;
    } else if (ch == '#') {
      grid_.candMask[at] = 0;
    } else {
      grid_.candMask[at] = GridSquares::LetterBit(ch);
    }
  }
}

// One pass over the grid: whether a square changed. It stops where a
// forced letter started the grid afresh.
bool GridSolver::SolvePass() {
  bool changed = false;
  for (int row = 0; row < grid_.rows; ++row) {
    for (int col = 0; col < grid_.cols; ++col) {
      const std::size_t at = grid_.At(row, col);
      const LetterSet before = grid_.candMask[at];
      if (grid_.flags[at] & GridSquares::kDirty) {
        ConstrainSquare({row, col}, std::nullopt);
        if (startedAfresh_) return true;
        grid_.flags[at] &= ~GridSquares::kDirty;
        if ((grid_.candMask[at] & kAllLetters) == 0) NoteRunOut({row, col});
      }
      if (grid_.candMask[at] != before) {
        changed = true;
        MarkDirty({row, col});
      }
    }
  }
  return changed;
}

// The first square of a Solve left without letters, with the entry whose
// words left it none; the letters of the square computation just made tell.
void GridSolver::NoteRunOut(Square square) {
  if (solveRunOut_) return;
  const std::size_t at = grid_.At(square);
  const bool acrossEmpty = (grid_.wayLetters[Direction::Across][at] & kAllLetters) == 0;
  const bool downEmpty = (grid_.wayLetters[Direction::Down][at] & kAllLetters) == 0;
  const Direction dir = !acrossEmpty && downEmpty ? Direction::Down : Direction::Across;
  solveRunOut_ = RunOutSquare{square, FindSlot(square, dir).line, !acrossEmpty && !downEmpty};
}

// The square (never a block here) and every empty square of its row and
// column up to the first block each way; word starts do not stop the walks.
void GridSolver::MarkDirty(Square square) {
  auto mark = [this](Square at) {
    if (grid_.IsEmpty(at)) grid_.flags[grid_.At(at)] |= GridSquares::kDirty;
  };
  mark(square);
  for (const Direction dir : kBothDirections) {
    const Line line{square, dir};
    for (const int step : {-1, 1}) {
      for (int k = step; grid_.Contains(line.At(k)) && !grid_.IsBlock(line.At(k)); k += step)
        mark(line.At(k));
    }
  }
}
