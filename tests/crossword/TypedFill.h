#pragma once

#include <string>

#include "crossword/model/CrossWord.h"

// Types a fill into a grid as a user does with the cursor moving across:
// every square empty when its turn comes, in reading order, gets its valid
// choices computed (validChoices(row, col) calls ValidChoices, as the
// window does before each key) and then a letter: the one the first across
// match has there when it is a valid choice, else the first valid choice,
// else 'E'. Greedy, without going back: a word that cannot be finished
// leaves squares without choices, which then take 'E'. Stops after maxKeys
// keys; returns the keys typed. Shared by the recorded solver test and the
// keystroke benchmark, so both type the same keys.
template <class ValidChoicesFn>
int TypeFill(CrossWord& grid, int maxKeys, ValidChoicesFn&& validChoices) {
  grid.SetConstraintsEnabled(true);
  int keys = 0;
  for (int row = 0; row < grid.GetRows(); ++row) {
    for (int col = 0; col < grid.GetCols(); ++col) {
      if (keys == maxKeys) return keys;
      if (!grid.IsEmpty(row, col)) continue;
      const std::string& choices = validChoices(row, col);
      int start = col;
      while (start > 0 && !grid.IsBlock(row, start - 1)) --start;
      const std::string& match = grid.AcrossMatch(0);
      const std::size_t offset = static_cast<std::size_t>(col - start);
      char letter = choices.empty() ? 'E' : choices[0];
      if (offset < match.size() && choices.find(match[offset]) != std::string::npos)
        letter = match[offset];
      grid.KeyIn(row, col, letter);
      ++keys;
    }
  }
  return keys;
}
