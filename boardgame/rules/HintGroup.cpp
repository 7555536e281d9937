/*
 * Keeps the best candidates of one generation, at most kCapacity of them. Add fills the list and,
 * once it is full, overwrites its lowest entry. Sort orders the list by value, and PointAt and
 * Next move a cursor downward from the move just played.
 */
#include "boardgame/rules/HintGroup.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

HintGroup::HintGroup() { Clear(); }

void HintGroup::Clear() {
  count_ = 0;
  threshold_ = 0;
}

// A full list needs its lowest entry to overwrite. While scanning for it, the loop also sets
// threshold_ to the lowest value found among the entries present before this one.
void HintGroup::Add(const char* word, const char* pattern, Line line, int score, int value) {
  // Values are 32-bit, so the running minimum starts above every value.
  int minimum = std::numeric_limits<int>::max();
  int minimumIndex = 0;
  for (int i = 0; i < count_; ++i) {
    if (entries_[i].value < minimum) {
      minimum = entries_[i].value;
      minimumIndex = i;
      threshold_ = minimum;
    }
    if (count_ == kCapacity && entries_[i].value >= value &&
        std::strcmp(entries_[i].word, word) == 0) {
      return;
    }
  }
  int index = count_;
  if (count_ < kCapacity) {
    ++count_;
  } else {
    // Example: a full list whose lowest value, 12, sits at index 3. A value of 15 overwrites index
    // 3, while a value of 12 is dropped.
    if (value <= minimum) return;
    index = minimumIndex;
  }
  Move& entry = entries_[index];
  entry.SetWord(word);
  entry.SetPattern(pattern != nullptr ? pattern : "");
  entry.SetPlacement(line);
  entry.score = score;
  entry.value = value;
}

void HintGroup::Sort() {
  // A pairwise exchange sort, over twenty entries at most.
  for (int i = 0; i + 1 < count_; ++i) {
    for (int j = i + 1; j < count_; ++j) {
      if (entries_[i].value > entries_[j].value) std::swap(entries_[i], entries_[j]);
    }
  }
}

void HintGroup::PointAt(const Move& played) {
  cursor_ = count_;
  for (int i = 0; i < count_; ++i) {
    const Move& entry = entries_[i];
    if (entry.Word() != played.Word()) continue;
    // A full list keeps one entry of a word text for all its squares.
    if (cursor_ == count_) cursor_ = i;
    if (entry.Placement() == played.Placement()) {
      cursor_ = i;
      return;
    }
  }
}

void HintGroup::Next(Move& move) {
  if (count_ == 0) return;
  // Steps down by one and wraps. With count 5, cursor 5 gives 4, the highest entry after Sort, and
  // cursor 0 also gives 4. The min brings a cursor past count_ back into range.
  cursor_ = (std::min(cursor_, count_) + count_ - 1) % count_;
  move = entries_[cursor_];
}
