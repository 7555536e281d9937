// The constraint solver of CrossWord: the letters that still allow
// dictionary words across and down through a square, the matching words,
// forced letters, and propagation over the whole grid.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <optional>

#include "crossword/model/CrossWord.h"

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

CrossWord::Slot CrossWord::FindSlot(int row, int col, int direction) const {
  Slot slot;
  slot.direction = direction;
  if (direction == 0) {
    int start = col;
    while (start > 0 && !IsBlock(row, start - 1) && !HasFlag(row, start, kAcrossStart)) --start;
    int end = col;
    while (end < cols_ - 1 && !IsBlock(row, end + 1) && !HasFlag(row, end + 1, kAcrossStart)) ++end;
    slot.row = row;
    slot.col = start;
    slot.length = end - start + 1;
  } else {
    int start = row;
    while (start > 0 && !IsBlock(start - 1, col) && !HasFlag(start, col, kDownStart)) --start;
    int end = row;
    while (end < rows_ - 1 && !IsBlock(end + 1, col) && !HasFlag(end + 1, col, kDownStart)) ++end;
    slot.row = start;
    slot.col = col;
    slot.length = end - start + 1;
  }
  return slot;
}

std::size_t CrossWord::SlotSquare(int k) const {
  return word_.direction == 0 ? At(word_.row, word_.col + k) : At(word_.row + k, word_.col);
}

void CrossWord::ConstrainSquare(int row, int col, int dirs) {
  ResetConstraints(false, false);
  acrossCount_ = 0;
  downCount_ = 0;
  ConstrainDirection(row, col, dirs, 0);
  ConstrainDirection(row, col, dirs, 1);
  const std::size_t at = At(row, col);
  grid_.candMask[at] = grid_.acrossMask[at] & grid_.downMask[at];
  if (PlaceIfForced(row, col)) grid_.flags[at] |= kAutoPlaced;
}

void CrossWord::ConstrainDirection(int row, int col, int dirs, int direction) {
  const std::size_t at = At(row, col);
  std::vector<LetterSet>& found = direction == 0 ? grid_.acrossMask : grid_.downMask;
  if (grid_.flags[at] & (direction == 0 ? kBypassAcross : kBypassDown)) {
    found[at] = grid_.userMask[at];
    // Only the across bypass widens the square, so the down search that
    // follows starts from the user's letters.
    if (direction == 0) grid_.candMask[at] = grid_.userMask[at];
    return;
  }
  if (!(dirs & (direction == 0 ? kAcross : kDown))) {
    found[at] = grid_.candMask[at];
    return;
  }
  word_ = FindSlot(row, col, direction);
  if (word_.length > maxLen_) {
    for (int k = 0; k < word_.length; ++k) found[SlotSquare(k)] = grid_.candMask[SlotSquare(k)];
    return;
  }
  if (word_.length < 2) {
    found[at] = grid_.candMask[at];
    return;
  }
  const std::size_t first = At(word_.row, word_.col);
  const std::string& anagram =
      direction == 0 ? grid_.anagramAcross[first] : grid_.anagramDown[first];
  const bool useAnagram = !anagram.empty() && AnagramFits(anagram);
  if (!anagram.empty() && !useAnagram) NoteLeftOutAnagram();
  BuildWordMasks(useAnagram);
  FindWords(useAnagram);
}

// The fixed letters of the word must come out of the anagram's letters;
// when they do not, the anagram is left out of this search (and kept).
bool CrossWord::AnagramFits(const std::string& anagram) const {
  LetterCounts counts{};
  CountLetters(anagram, counts);
  for (int k = 0; k < word_.length; ++k) {
    const char ch = grid_.cells[SlotSquare(k)];
    if (!IsLetterChar(ch)) continue;
    if (counts[static_cast<std::size_t>(ch - 'A')] <= 0) return false;
    --counts[static_cast<std::size_t>(ch - 'A')];
  }
  return true;
}

void CrossWord::NoteLeftOutAnagram() {
  const LeftOutAnagram word{word_.direction == 0, word_.row, word_.col};
  if (std::find(leftOut_.begin(), leftOut_.end(), word) == leftOut_.end()) leftOut_.push_back(word);
}

// An empty square may take its candidates, less the anagram letters that
// the fixed letters before it have used up; the exact anagram test comes
// per word.
void CrossWord::BuildWordMasks(bool useAnagram) {
  const std::size_t first = At(word_.row, word_.col);
  LetterCounts counts{};
  if (useAnagram)
    CountLetters(word_.direction == 0 ? grid_.anagramAcross[first] : grid_.anagramDown[first],
                 counts);
  for (int k = 0; k < word_.length; ++k) {
    const std::size_t at = SlotSquare(k);
    const char ch = grid_.cells[at];
    LetterSet& mask = grid_.wordMasks[static_cast<std::size_t>(k)];
    if (IsLetterChar(ch)) {
      mask = LetterBit(ch);
      if (useAnagram) --counts[static_cast<std::size_t>(ch - 'A')];
    } else {
      mask = useAnagram ? grid_.candMask[at] & LetterMask(counts) : grid_.candMask[at];
    }
  }
}

void CrossWord::FindWords(bool useAnagram) {
  const std::size_t first = At(word_.row, word_.col);
  const std::string& conceptKeys =
      word_.direction == 0 ? grid_.conceptAcross[first] : grid_.conceptDown[first];
  const std::string& anagram =
      word_.direction == 0 ? grid_.anagramAcross[first] : grid_.anagramDown[first];
  dictionary_->SetAnagramLetters(useAnagram ? std::string_view(anagram) : std::string_view());
  grid_.wordBuffer.assign(static_cast<std::size_t>(word_.length), '?');
  if (dictionary_->GetNodeCount() < 2) return;
  lengths_.Bind(*dictionary_);
  walk_ = Walk{};
  walk_.nodes = &dictionary_->GetNode(1) - 1;
  walk_.lengths = lengths_.Data();
  walk_.anagram = useAnagram;
  if (solveCache_ != nullptr) {
    FindCachedWords(conceptKeys, useAnagram);
    return;
  }
  std::unique_ptr<Hash> filter;
  if (!conceptKeys.empty()) {
    filter = dictionary_->BuildConceptFilter(conceptKeys, word_.length, grid_.wordMasks.data());
  }
  walk_.conceptFilter = filter.get();
  // Without a filter or a match file, no word needs a look of its own.
  walk_.countOnly = filter == nullptr && !useAnagram && !matchFile_.is_open();
  walk_.tails = lengths_.TailData();
  walk_.openFrom = word_.length;
  while (walk_.tails != nullptr && walk_.openFrom > 0 &&
         (~grid_.wordMasks[static_cast<std::size_t>(walk_.openFrom - 1)] & kAllLetters) == 0) {
    --walk_.openFrom;
  }
  std::fill_n(grid_.walkLetters.begin(), word_.length, 0);
  SearchWords(0, 1);
  walk_ = Walk{};
  AddWalkLetters();
}

// The same search as the walk, answered from the slot's kept words when
// the masks only narrowed since they were found.
void CrossWord::FindCachedWords(const std::string& conceptKeys, bool useAnagram) {
  const SolveCache::Concept* filter =
      conceptKeys.empty() ? nullptr : &solveCache_->ConceptFor(conceptKeys, word_.length);
  if (filter != nullptr) {
    for (int k = 0; k < word_.length; ++k) {
      const auto position = static_cast<std::size_t>(k);
      grid_.wordMasks[position] &= filter->letters[position];
    }
  }
  SolveCache::SlotWords& slot =
      solveCache_->Slot(word_.direction, At(word_.row, word_.col), word_.length);
  const LetterSet* masks = grid_.wordMasks.data();
  if (!slot.Covers(masks, useAnagram, filter)) {
    slot.Restart(masks, useAnagram, filter);
    walk_.conceptFilter = filter != nullptr ? filter->words.get() : nullptr;
    walk_.collected = &slot.words;
    SearchWords(0, 1);
    walk_ = Walk{};
    slot.Summarise();
  } else if (!slot.SameMasks(masks)) {
    slot.Narrow(masks);
  }
  ReplayMatches(slot);
}

// What the walk would have recorded: each of the slot's words in turn, and
// their letters.
void CrossWord::ReplayMatches(const SolveCache::SlotWords& slot) {
  long& count = word_.direction == 0 ? acrossCount_ : downCount_;
  const std::size_t words = slot.Count();
  std::size_t shown = 0;
  for (; shown < words && count < kShownMatches; ++shown) AddMatch(slot.Word(shown));
  count += static_cast<long>(words - shown);
  std::copy_n(slot.letters.begin(), word_.length, grid_.walkLetters.begin());
  AddWalkLetters();
}

void CrossWord::AddWalkLetters() {
  std::vector<LetterSet>& found = word_.direction == 0 ? grid_.acrossMask : grid_.downMask;
  for (int k = 0; k < word_.length; ++k)
    found[SlotSquare(k)] |= grid_.walkLetters[static_cast<std::size_t>(k)];
}

// Visits every word of exactly the slot's length whose k-th letter lies in
// position mask k, alphabetically, skipping branches that hold no word of
// that length; returns how many it recorded. A letter goes into
// walkLetters once a match runs through it, so matches cost no more than their
// last node. When every word is a match and the panel slots are
// full, the last letters come from the index without entering the
// children: one letter short of the end always, a few short when those
// positions take any letter.
long CrossWord::SearchWords(int depth, int node) {
  if (node == 0) return 0;
  const DictNode* const nodes = walk_.nodes;
  const WordLengthIndex::Entry* const lengths = walk_.lengths;
  const LetterSet allowed = grid_.wordMasks[static_cast<std::size_t>(depth)];
  const int remaining = word_.length - 1 - depth;
  const int lengthBit = WordLengthIndex::BitFor(remaining);
  char* const letterOut = &grid_.wordBuffer[static_cast<std::size_t>(depth)];
  const bool countTails = walk_.countOnly && remaining <= WordLengthIndex::kTailLength &&
                          (remaining == 1 || depth + 1 >= walk_.openFrom);
  long& count = word_.direction == 0 ? acrossCount_ : downCount_;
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
  grid_.walkLetters[static_cast<std::size_t>(depth)] |= found;
  return recorded;
}

// The words below the node at index that end the slot, from position first
// on, as matches: their letters into walkLetters and their number. One
// letter short of the end the mask picks the endings it allows; further
// back every position takes any letter.
long CrossWord::AddTails(int index, int first) {
  const int length = word_.length - first;
  if (length == 1) {
    const LetterSet last =
        walk_.lengths[index].endings & grid_.wordMasks[static_cast<std::size_t>(first)];
    grid_.walkLetters[static_cast<std::size_t>(first)] |= last;
    return std::popcount(last);
  }
  const WordLengthIndex::Tails& tails = walk_.tails[index];
  const LetterSet* const letters = tails.Letters(length);
  for (int k = 0; k < length; ++k)
    grid_.walkLetters[static_cast<std::size_t>(first + k)] |= letters[k];
  return tails.Count(length);
}

long CrossWord::RecordWord() {
  const std::string_view word(grid_.wordBuffer);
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
void CrossWord::AddMatch(std::string_view word) {
  const bool across = word_.direction == 0;
  long& count = across ? acrossCount_ : downCount_;
  if (count < kShownMatches)
    matches_[(across ? kShownMatches : 0) + static_cast<std::size_t>(count)] = word;
  if (matchFile_.is_open()) WriteMatchLine(matchFile_, count + 1, word);
  ++count;
}

int CrossWord::PlaceIfForced(int row, int col) {
  const std::size_t at = At(row, col);
  const LetterSet letters = grid_.candMask[at] & kAllLetters;
  if (std::popcount(letters) != 1) return 0;
  const char letter = static_cast<char>('A' + std::countr_zero(letters));
  if (grid_.cells[at] == letter) return 0;
  grid_.cells[at] = letter;
  return 1;
}

int CrossWord::UpdateSquare(int row, int col, int dirs) {
  for (std::string& match : matches_) match.clear();
  leftOut_.clear();
  const std::size_t at = At(row, col);
  const LetterSet before = grid_.candMask[at];
  const char ch = grid_.cells[at];
  if (ch == '#') {
    grid_.acrossMask[at] = grid_.downMask[at] = grid_.candMask[at] = 0;
  } else if (IsLetterChar(ch) && !(grid_.flags[at] & kAutoPlaced)) {
    grid_.acrossMask[at] = grid_.downMask[at] = grid_.candMask[at] = LetterBit(ch);
  } else if (constraintsOn_) {
    ConstrainSquare(row, col, dirs);
  } else {
    grid_.acrossMask[at] = grid_.downMask[at] = grid_.candMask[at];
  }
  return grid_.candMask[at] != before ? 1 : 0;
}

const std::string& CrossWord::ValidChoices(int row, int col, long& acrossOut, long& downOut) {
  UpdateSquare(row, col, kBothWays);
  SetLettersOf(choices_, grid_.candMask[At(row, col)]);
  acrossOut = acrossCount_;
  downOut = downCount_;
  return choices_;
}

bool CrossWord::SetMatchFile(const std::string& path) {
  if (matchFile_.is_open()) matchFile_.close();
  matchFile_.clear();
  if (!path.empty()) matchFile_.open(path, std::ios::out | std::ios::trunc);
  return matchFile_.is_open();
}

void CrossWord::Solve(SolveMode mode) {
  ResetConstraints(false, false);
  solved_ = true;
  leftOut_.clear();
  for (std::size_t at = 0; at < SquareCount(); ++at) {
    const char ch = grid_.cells[at];
    if (ch == '?') {
      grid_.flags[at] |= kDirty;
    } else if (ch == '#') {
      grid_.candMask[at] = 0;
    } else {
      grid_.candMask[at] = LetterBit(ch);
    }
  }
  // A match file takes every match line, which only the walk writes.
  std::optional<SolveCache> cache;
  if (mode == SolveMode::Cached && !matchFile_.is_open()) cache.emplace(*dictionary_);
  const CacheScope scope(solveCache_, cache ? &*cache : nullptr);
  bool changed = true;
  while (changed) {
    changed = false;
    for (int row = 0; row < rows_; ++row) {
      for (int col = 0; col < cols_; ++col) {
        const std::size_t at = At(row, col);
        const LetterSet before = grid_.candMask[at];
        if (grid_.flags[at] & kDirty) {
          ConstrainSquare(row, col, kBothWays);
          grid_.flags[at] &= ~kDirty;
        }
        if (grid_.candMask[at] != before) {
          changed = true;
          MarkDirty(row, col);
        }
      }
    }
  }
  solveLeftOut_ = std::move(leftOut_);
  leftOut_.clear();
}

// Every empty square of the square's row and column up to the first block
// each way (word starts do not stop the walks), the square itself included.
void CrossWord::MarkDirty(int row, int col) {
  auto mark = [this](int r, int c) {
    if (IsBlock(r, c)) return false;
    if (IsEmpty(r, c)) SetFlags(r, c, kDirty);
    return true;
  };
  for (int r = row; r >= 0 && mark(r, col); --r) {
  }
  for (int r = row + 1; r < rows_ && mark(r, col); ++r) {
  }
  for (int c = col - 1; c >= 0 && mark(row, c); --c) {
  }
  for (int c = col + 1; c < cols_ && mark(row, c); ++c) {
  }
}
