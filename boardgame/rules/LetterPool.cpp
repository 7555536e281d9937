#include "LetterPool.h"

#include <cassert>
#include <numeric>

#include "MoveRecord.h"
#include "Random.h"

int LetterIndex(int c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 0 && c < kBlankIndex) return c;
  return kBlankIndex;
}

char TileChar(int letterIndex) {
  return letterIndex >= 0 && letterIndex < kBlankIndex ? static_cast<char>('A' + letterIndex) : '_';
}

LetterPool::LetterPool(const LetterTable* counts, const LetterTable* scores) {
  Set(counts, scores);
}

void LetterPool::Set(const LetterTable* counts, const LetterTable* scores) {
  if (counts != nullptr) initialCounts_ = *counts;
  counts_ = initialCounts_;
  total_ = std::accumulate(counts_.begin(), counts_.end(), 0);
  if (scores != nullptr) scores_ = *scores;
}

void LetterPool::Reset() { Set(nullptr, nullptr); }

void LetterPool::Add(int letter, int n) {
  counts_[LetterIndex(letter)] += n;
  total_ += n;
}

void LetterPool::Remove(int letter, int n) {
  [[maybe_unused]] const int count = counts_[LetterIndex(letter)];
  assert(count >= n && "POOL: tiles[ch]>=cnt");
  Add(letter, -n);
}

int LetterPool::HasLetter(char& letter) const {
  if (const int count = Count(letter); count != 0) return count;
  if (const int blanks = counts_[kBlankIndex]; blanks != 0) {
    letter = static_cast<char>(letter - 'A' + 'a');
    return blanks;
  }
  return 0;
}

int LetterPool::DrawRandom() {
  assert(total_ > 0 && "POOL: Total()>0");
  int r = Random(total_);
  for (int i = 0; i < kLetterKinds; ++i) {
    if (r < counts_[i]) {
      Add(i, -1);
      return i;
    }
    r -= counts_[i];
  }
  return kBlankIndex;  // only reached with negative counts
}

int LetterPool::TakeTiles(std::string_view text) {
  std::string item = "T";
  item += text;
  AppendMoveRecordItem(item);
  for (char ch : text) {
    const int letter = ch >= 'A' && ch <= 'Z' ? ch - 'A' : kBlankIndex;
    if (counts_[letter] > 0) Add(letter, -1);
  }
  return total_;
}
