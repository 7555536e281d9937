#pragma once

#include <array>
#include <string_view>

// Letter indexes: 0-25 for 'A'-'Z', 26 for the blank.
inline constexpr int kLetterKinds = 27;
inline constexpr int kBlankIndex = 26;

// One integer per letter index, e.g. the 27 tile counts of a pool.
using LetterTable = std::array<int, kLetterKinds>;

// Maps a letter to its index: 'A'-'Z' give 0-25, an index 0-25 passes
// unchanged, and everything else ('a'-'z' for a blank playing a letter,
// '[', '_', 26) gives the blank's 26; never an index outside the tables.
int LetterIndex(int c);

// The tile character of a letter index in tile texts: 'A'-'Z', '_' for 26.
char TileChar(int letterIndex);

// The tiles not yet drawn, with the letter scores of the game.
class LetterPool {
 public:
  // Either table may be null: no counts gives an empty initial pool, no
  // scores gives every letter 0 points.
  LetterPool(const LetterTable* counts, const LetterTable* scores);

  // Given counts become the current and initial counts (else the initial
  // counts are restored); given scores replace the scores.
  void Set(const LetterTable* counts, const LetterTable* scores);
  // Back to the initial counts, for a new game.
  void Reset();

  // letter: an index 0-26, 'A'-'Z', '[' or 'a'-'z' (see LetterIndex).
  int Count(int letter) const { return counts_[LetterIndex(letter)]; }
  int Total() const { return total_; }
  // A lower-case letter scores as the blank.
  int Score(int letter) const { return scores_[LetterIndex(letter)]; }
  const LetterTable& Counts() const { return counts_; }
  const LetterTable& InitialCounts() const { return initialCounts_; }
  const LetterTable& Scores() const { return scores_; }

  void Add(int letter, int n);
  // Removing more tiles than the pool holds is a programming error.
  void Remove(int letter, int n);

  // For the generator: letter is 'A'-'Z'. Returns its count when not 0;
  // else, when the pool holds a blank, turns letter into lower case (a
  // blank playing it) and returns the blank count; else 0.
  int HasLetter(char& letter) const;

  // Takes one tile at random, every tile equally likely; returns its index.
  // The pool must not be empty.
  int DrawRandom();

  // Appends the item "T" and text to TheMoveRecord, then removes one tile
  // for each character ('A'-'Z' a letter, anything else a blank) that the
  // pool holds; tiles it lacks are skipped. Returns Total().
  int TakeTiles(std::string_view text);

 private:
  LetterTable counts_{};
  LetterTable initialCounts_{};
  LetterTable scores_{};
  int total_ = 0;
};
