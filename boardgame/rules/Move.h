#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "dictionary/LetterSet.h"
#include "gamecore/Direction.h"

// The longest word a board holds: boards are at most 21 squares each way.
inline constexpr int kMaxWordLength = 21;

// Characters of a word text: 'A'-'Z' a tile, 'a'-'z' a blank playing that
// letter.
inline bool IsBlankLetter(char ch) { return ch >= 'a' && ch <= 'z'; }
inline bool IsWordLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || IsBlankLetter(ch); }
// The letter a word character plays, in upper case.
inline char PlayedLetter(char ch) { return UpperLetter(ch); }

// Scores of words and values of candidates are held within this, far
// inside int even on boards of x26 squares throughout.
inline constexpr std::int64_t kScoreLimit = 1'000'000'000;
inline int ClampScore(std::int64_t value) {
  return static_cast<int>(std::clamp(value, -kScoreLimit, kScoreLimit));
}

// total + points, held at the int range: a player's score may sum many
// moves on boards of x26 squares.
int AddPoints(int total, std::int64_t points);

// A candidate or played word. word holds one character a square from the
// first square on, upper case for a tile, lower case for a blank playing
// that letter ("HEaRT"); pattern holds '-' where the board already had the
// tile and the letter where the move places one ("HE-RT").
struct Move {
  char word[kMaxWordLength + 1] = {};
  char pattern[kMaxWordLength + 1] = {};
  std::int8_t row = 0;  // first square, 1-based
  std::int8_t col = 0;
  Direction dir = Direction::Across;
  int score = 0;  // points
  int value = 0;  // strategy value

  std::string_view Word() const { return word; }
  std::string_view Pattern() const { return pattern; }
  // The line of the word from its first square.
  Line Placement() const { return {{row, col}, dir}; }
  void SetPlacement(Line line);
  // Copy at most kMaxWordLength characters and terminate.
  void SetWord(std::string_view text);
  void SetPattern(std::string_view text);
  // Bit i set where the i-th character of pattern is a newly placed tile.
  int NewTileMask() const;
};
