#pragma once

#include "boardgame/rules/Move.h"

// The computer's list of its best candidates of one generation, which the
// Next button steps through from the highest value down. The list belongs
// to the position it was made for: whoever changes the position clears it.
class HintGroup {
 public:
  static constexpr int kCapacity = 20;

  HintGroup();

  // Empties the list; the cursor and the stored entries stay.
  void Clear();
  int Count() const { return count_; }
  int Threshold() const { return threshold_; }
  int Cursor() const { return cursor_; }
  const Move& Entry(int i) const { return entries_[i]; }

  // Whether a candidate of this value may enter the list.
  bool Qualifies(int value) const { return value >= threshold_; }
  // Adds a candidate, or replaces the first entry of the lowest value once
  // the list is full; a full list keeps an entry of the same word text and
  // at least this value instead. pattern may be null.
  void Add(const char* word, const char* pattern, Line line, int score, int value);
  // Ascending order of value; equal values keep their order.
  void Sort();
  // Puts the cursor on the entry of the move just played (the same word on
  // the same square, else the entry of the same word that a full list kept),
  // so that Next hands out the one below it; a word not in the list puts it
  // past the top, so that Next begins with the highest.
  void PointAt(const Move& played);
  // Copies the entry before the cursor and moves the cursor onto it (the
  // list must not be empty), wrapping from the lowest to the highest.
  void Next(Move& move);

 private:
  Move entries_[kCapacity];
  int count_ = 0;
  int threshold_ = 0;
  int cursor_ = 0;
};
