// Solve on random small grids, against a brute-force propagation over a
// plain word list, and the cached search against the plain graph walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "crossword/model/CrossWord.h"
#include "tests/crossword/GridText.h"
#include "tests/support/TestDictionary.h"
#include "tests/support/ThesaurusFixture.h"

namespace {

// The six letters that every random word and letter is drawn from; kAlphabetSize must equal the
// string's length without its terminator, or RandomLetter indexes past the letters.
constexpr char kAlphabet[] = "ABCDEF";
constexpr int kAlphabetSize = 6;

char RandomLetter(std::mt19937& random) {
  return kAlphabet[std::uniform_int_distribution<int>(0, kAlphabetSize - 1)(random)];
}

// Draws 0 to 99 and compares, so the result is true for about percent in a hundred calls.
bool Chance(std::mt19937& random, int percent) {
  return std::uniform_int_distribution<int>(0, 99)(random) < percent;
}

// Words over a small alphabet, so that slots meet both matches and
// contradictions: most two-letter words, fewer of the longer ones; with
// longest above 5, also 120 words of each length up to it.
std::vector<std::string> RandomWords(std::mt19937& random, int longest = 5) {
  // A set, so a word drawn twice is kept once and drawing goes on until enough distinct words of
  // the length exist; the result comes out sorted.
  std::set<std::string> words;
  // Targets by length; entries 0 and 1 are never read because lengths start at 2. Six letters
  // allow 36 two-letter words, so 24 is already most of them.
  const int perLength[] = {0, 0, 24, 70, 110, 90};
  for (int length = 2; length <= longest; ++length) {
    const int wanted = length <= 5 ? perLength[length] : 120;
    // Recounts the words of this length on every pass; the loop ends only once the target is
    // reached, so a target must not exceed 6 to the power of the length.
    while (static_cast<int>(std::count_if(words.begin(), words.end(), [&](const std::string& w) {
             return static_cast<int>(w.size()) == length;
           })) < wanted) {
      std::string word;
      for (int k = 0; k < length; ++k) word.push_back(RandomLetter(random));
      words.insert(word);
    }
  }
  return {words.begin(), words.end()};
}

std::string RandomLetters(std::mt19937& random, int count) {
  std::string letters;
  for (int i = 0; i < count; ++i) letters.push_back(RandomLetter(random));
  return letters;
}

// One random grid: blocks, typed letters, start and bypass flags, user
// letter sets; with clues, anagrams and concept keys at word starts.
struct GridSpec {
  int rows = 0;
  int cols = 0;
  std::vector<std::string> cells;
  std::vector<std::uint32_t> flags;
  std::vector<std::string> userLetters;  // "*" for any letter
  std::vector<std::string> anagramAcross, anagramDown, conceptAcross, conceptDown;
};

GridSpec RandomSpec(std::mt19937& random, const std::vector<std::string>& words,
                    const std::vector<std::string>& conceptKeys, int maxSide = 7) {
  GridSpec spec;
  // Both sides are drawn from 2 to maxSide inclusive.
  spec.rows = std::uniform_int_distribution<int>(2, maxSide)(random);
  spec.cols = std::uniform_int_distribution<int>(2, maxSide)(random);
  // Per-square data is kept row-major at row * cols + col, the same indexing BuildGrid and
  // PlainSolver::At use.
  const std::size_t squares = static_cast<std::size_t>(spec.rows * spec.cols);
  spec.flags.assign(squares, 0);
  spec.userLetters.assign(squares, "*");
  spec.anagramAcross.assign(squares, "");
  spec.anagramDown.assign(squares, "");
  spec.conceptAcross.assign(squares, "");
  spec.conceptDown.assign(squares, "");
  for (int row = 0; row < spec.rows; ++row) {
    std::string text;
    for (int col = 0; col < spec.cols; ++col) {
      // A square is a block with a 22 percent chance; otherwise it is a typed letter with a 12
      // percent chance, about 9 percent of all squares, and is empty in the rest.
      text.push_back(Chance(random, 22) ? '#' : Chance(random, 12) ? RandomLetter(random) : '.');
    }
    spec.cells.push_back(text);
  }
  const std::uint32_t flagBits[] = {CrossWord::kAcrossStart, CrossWord::kDownStart,
                                    CrossWord::kBypassAcross, CrossWord::kBypassDown};
  for (std::size_t at = 0; at < squares; ++at) {
    for (const std::uint32_t bit : flagBits) {
      // Each of the four flags is set on its own with a 5 percent chance, so a square can carry
      // several.
      if (Chance(random, 5)) spec.flags[at] |= bit;
    }
    // About 15 percent of squares get a user letter set of 0 to 4 random letters, repeats
    // possible.
    if (Chance(random, 15))
      spec.userLetters[at] =
          RandomLetters(random, std::uniform_int_distribution<int>(0, 4)(random));
    // Captures at by reference, so each call fills the current square's entries in whichever
    // direction's vectors it is passed.
    auto clue = [&](std::vector<std::string>& anagrams, std::vector<std::string>& concepts) {
      if (Chance(random, 12)) {
        // Six in ten anagrams are a listed word shuffled, so they can be met; the rest are 2 to 5
        // random letters. words must not be empty, since an index is drawn up to words.size() - 1.
        std::string letters =
            Chance(random, 60)
                ? words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)]
                : RandomLetters(random, std::uniform_int_distribution<int>(2, 5)(random));
        std::shuffle(letters.begin(), letters.end(), random);
        anagrams[at] = letters;
      }
      // Concept keys come only from the caller's list; the plain-propagation test passes none
      // because PlainSolver does not model concepts.
      if (!conceptKeys.empty() && Chance(random, 10)) {
        concepts[at] = conceptKeys[std::uniform_int_distribution<std::size_t>(
            0, conceptKeys.size() - 1)(random)];
      }
    };
    clue(spec.anagramAcross, spec.conceptAcross);
    clue(spec.anagramDown, spec.conceptDown);
  }
  return spec;
}

std::unique_ptr<CrossWord> BuildGrid(Dictionary& dictionary, const GridSpec& spec) {
  // MakeGrid places the blocks and typed letters; flags, user letters and clues are then set
  // square by square, and ResetConstraints is called once after every square is done.
  auto grid = MakeGrid(dictionary, spec.cells);
  for (int row = 0; row < spec.rows; ++row) {
    for (int col = 0; col < spec.cols; ++col) {
      const std::size_t at = static_cast<std::size_t>(row * spec.cols + col);
      const std::uint32_t flags = spec.flags[at];
      if (flags & CrossWord::kAcrossStart) grid->SetAcrossStart(row, col);
      if (flags & CrossWord::kDownStart) grid->SetDownStart(row, col);
      if (flags & CrossWord::kBypassAcross) grid->SetBypassAcross(row, col);
      if (flags & CrossWord::kBypassDown) grid->SetBypassDown(row, col);
      // "*" leaves the square's possible letters as the grid made them.
      if (spec.userLetters[at] != "*") grid->SetPossibleLetters(row, col, spec.userLetters[at]);
      grid->Clues().SetAnagram(row, col, Direction::Across, spec.anagramAcross[at]);
      grid->Clues().SetAnagram(row, col, Direction::Down, spec.anagramDown[at]);
      grid->Clues().SetConcept(row, col, Direction::Across, spec.conceptAcross[at]);
      grid->Clues().SetConcept(row, col, Direction::Down, spec.conceptDown[at]);
    }
  }
  grid->ResetConstraints(true, false);
  return grid;
}

// The propagation worked out from a plain word list: every empty square is
// recomputed, row by row, until a whole sweep changes nothing. A word's
// anagram, when its fixed letters fit it, admits only words of exactly its
// letters; concept clues are not modelled.
class PlainSolver {
 public:
  // Copies the grid into flat row-major vectors and keeps only a reference to words, which must
  // outlive the solver. Blocks start with no candidates, empty squares with the grid's current
  // candidates, and filled squares with just their letter's bit.
  PlainSolver(const CrossWord& grid, const std::vector<std::string>& words) : words_(words) {
    rows_ = grid.GetRows();
    cols_ = grid.GetCols();
    for (const std::string& word : words)
      longest_ = std::max(longest_, static_cast<int>(word.size()));
    for (int row = 0; row < rows_; ++row) {
      for (int col = 0; col < cols_; ++col) {
        const char ch = grid.Letter(row, col);
        cells_.push_back(ch);
        autoPlaced_.push_back(grid.IsAutoPlaced(row, col));
        flags_.push_back(grid.Flags(row, col));
        user_.push_back(grid.UserLetters(row, col));
        anagramAcross_.push_back(grid.Clues().Anagram(row, col, Direction::Across));
        anagramDown_.push_back(grid.Clues().Anagram(row, col, Direction::Down));
        cand_.push_back(ch == '#' ? 0 : ch == '?' ? grid.Candidates(row, col) : Bit(ch));
      }
    }
  }

  // Sweeps all squares again until a full sweep changes no candidate set. Only '?' squares are
  // recomputed, and a square given a single letter in Compute becomes a letter and is skipped from
  // then on; a change early in a sweep already feeds the squares after it in that same sweep.
  void Solve() {
    for (bool changed = true; changed;) {
      changed = false;
      for (std::size_t at = 0; at < cells_.size(); ++at) {
        if (cells_[at] != '?') continue;
        const LetterSet before = cand_[at];
        Compute(static_cast<int>(at) / cols_, static_cast<int>(at) % cols_);
        changed = changed || cand_[at] != before;
      }
    }
  }

  // Checks candidates, letters and auto-placed marks of every square; on a mismatch both candidate
  // sets are printed as letters.
  void ExpectSameAs(const CrossWord& grid) const {
    for (int row = 0; row < rows_; ++row) {
      for (int col = 0; col < cols_; ++col) {
        const std::size_t at = At(row, col);
        SCOPED_TRACE("square " + std::to_string(row) + "," + std::to_string(col));
        EXPECT_EQ(grid.Candidates(row, col), cand_[at])
            << Letters(grid.Candidates(row, col)) << " vs " << Letters(cand_[at]);
        EXPECT_EQ(grid.Letter(row, col), cells_[at]);
        EXPECT_EQ(grid.IsAutoPlaced(row, col), autoPlaced_[at]);
      }
    }
  }

 private:
  using Counts = std::array<int, 26>;

  static LetterSet Bit(char letter) { return LetterSet{1} << (letter - 'A'); }

  // Counts letters without regard to case and ignores any other character.
  static Counts CountOf(const std::string& text) {
    Counts counts{};
    for (const char ch : text) {
      if (ch >= 'A' && ch <= 'Z') ++counts[static_cast<std::size_t>(ch - 'A')];
      if (ch >= 'a' && ch <= 'z') ++counts[static_cast<std::size_t>(ch - 'a')];
    }
    return counts;
  }

  // The letter counts a slot's words must have, or none when the slot has
  // no anagram or its fixed letters do not all come out of it.
  std::optional<Counts> AnagramOf(int r0, int c0, int dr, int dc, int length) const {
    // The anagram is read from the slot's first square in the slot's direction; dr == 0 means
    // across.
    const std::string& text = dr == 0 ? anagramAcross_[At(r0, c0)] : anagramDown_[At(r0, c0)];
    if (text.empty()) return std::nullopt;
    const Counts counts = CountOf(text);
    Counts left = counts;
    for (int k = 0; k < length; ++k) {
      const char ch = cells_[At(r0 + k * dr, c0 + k * dc)];
      // Every fixed letter must come out of the anagram's counts; one it lacks drives a count
      // below zero and drops the anagram for this slot. For an anagram "CAB" over fixed letters A
      // and A, the second A gives -1, so the slot is searched with no anagram.
      if (ch != '?' && --left[static_cast<std::size_t>(ch - 'A')] < 0) return std::nullopt;
    }
    return counts;
  }
  std::size_t At(int row, int col) const { return static_cast<std::size_t>(row * cols_ + col); }
  bool Open(int row, int col) const { return cells_[At(row, col)] != '#'; }

  // The letters at the square's position of the words that fit the slot.
  LetterSet Search(int row, int col, Direction dir) {
    const bool across = dir == Direction::Across;
    const std::uint32_t start = across ? CrossWord::kAcrossStart : CrossWord::kDownStart;
    const int dr = across ? 0 : 1;
    const int dc = across ? 1 : 0;
    // Steps back toward the slot's start while the square before is open and the current square
    // has no start flag for this direction; a start flag begins a word even in the middle of a
    // run.
    int r0 = row, c0 = col;
    while (r0 - dr >= 0 && c0 - dc >= 0 && Open(r0 - dr, c0 - dc) &&
           !(flags_[At(r0, c0)] & start)) {
      r0 -= dr;
      c0 -= dc;
    }
    int length = 1;
    // Extends forward until the edge, a block or a square with a start flag, which begins the next
    // word.
    while (r0 + length * dr < rows_ && c0 + length * dc < cols_ &&
           Open(r0 + length * dr, c0 + length * dc) &&
           !(flags_[At(r0 + length * dr, c0 + length * dc)] & start)) {
      ++length;
    }
    const std::size_t self = At(row, col);
    // A one-square slot, or one longer than any listed word, leaves the square's set as it is
    // rather than emptying it.
    if (length < 2 || length > longest_) return cand_[self];
    // The square's offset inside its slot picks which letter of each fitting word is collected.
    const int position = across ? col - c0 : row - r0;
    const std::optional<Counts> anagram = AnagramOf(r0, c0, dr, dc, length);
    LetterSet found = 0;
    for (const std::string& word : words_) {
      if (static_cast<int>(word.size()) != length) continue;
      // With an anagram in force, only words of exactly its letter counts pass: "ABC" admits "CAB"
      // but not "ABB".
      if (anagram && CountOf(word) != *anagram) continue;
      bool fits = true;
      for (int k = 0; k < length && fits; ++k) {
        const std::size_t at = At(r0 + k * dr, c0 + k * dc);
        // An empty square must allow the word's letter in its candidates; a filled square must
        // hold that exact letter.
        fits = cells_[at] == '?' ? (cand_[at] & Bit(word[static_cast<std::size_t>(k)])) != 0
                                 : cells_[at] == word[static_cast<std::size_t>(k)];
      }
      if (fits) found |= Bit(word[static_cast<std::size_t>(position)]);
    }
    return found;
  }

  void Compute(int row, int col) {
    const std::size_t at = At(row, col);
    LetterSet across;
    // With an across bypass the across part is the user letters, and cand_ is set to them before
    // the down search, so that search checks this square's own position against the user letters
    // instead of the old set.
    if (flags_[at] & CrossWord::kBypassAcross) {
      across = user_[at];
      cand_[at] = user_[at];
    } else {
      across = Search(row, col, Direction::Across);
    }
    const LetterSet down =
        (flags_[at] & CrossWord::kBypassDown) ? user_[at] : Search(row, col, Direction::Down);
    // The square keeps only letters allowed both ways, e.g. across {A,B} and down {B,C} give {B}.
    cand_[at] = across & down;
    // Only the letter bits decide placement; exactly one left places that letter and marks it
    // auto-placed, as the grid's Solve is expected to.
    const LetterSet letters = cand_[at] & kAllLetters;
    if (std::popcount(letters) == 1) {
      cells_[at] = static_cast<char>('A' + std::countr_zero(letters));
      autoPlaced_[at] = true;
    }
  }

  const std::vector<std::string>& words_;
  int rows_ = 0;
  int cols_ = 0;
  int longest_ = 0;
  std::vector<char> cells_;
  std::vector<bool> autoPlaced_;
  std::vector<std::uint32_t> flags_;
  std::vector<LetterSet> user_;
  std::vector<LetterSet> cand_;
  std::vector<std::string> anagramAcross_;
  std::vector<std::string> anagramDown_;
};

// One edit that both grids of a comparison get: a typed letter, an emptied
// letter without a reset, a bypass toggled without a reset, or new
// possible letters with a reset.
void RandomEdit(std::mt19937& random, CrossWord& grid, std::uint32_t choice) {
  // Row, column, edit kind and typed letter all come from choice, so the same choice gives the
  // same edit on two equal grids.
  const int row = static_cast<int>(choice % static_cast<std::uint32_t>(grid.GetRows()));
  const int col = static_cast<int>((choice / 7) % static_cast<std::uint32_t>(grid.GetCols()));
  switch (choice % 4) {
    case 0:
      // Only an empty square takes a typed letter.
      if (grid.IsEmpty(row, col)) grid.KeyIn(row, col, kAlphabet[choice % kAlphabetSize]);
      break;
    case 1:
      // Blocks stay; any other square is emptied with '.'.
      if (!grid.IsBlock(row, col)) grid.ApplyCode(row, col, '.');
      break;
    case 2:
      // Bit 3 of choice picks which of the two codes is applied.
      grid.ApplyCode(row, col, (choice & 8) ? '-' : '|');
      break;
    default:
      // The only edit that draws from random, so two grids given the same edit need generators in
      // the same state.
      grid.SetPossibleLetters(row, col, RandomLetters(random, 3));
      grid.ResetConstraints(true, false);
  }
}

TEST(SolverOracle, SolveMatchesThePlainPropagation) {
  // A fixed seed makes every run draw the same words, grids and edits.
  std::mt19937 random(20240611);
  for (int round = 0; round < 4; ++round) {
    const std::vector<std::string> words = RandomWords(random);
    auto dictionary = MakeTestDictionary(words);
    ASSERT_EQ(dictionary->GetMaxDepth(), 4);
    for (int trial = 0; trial < 60; ++trial) {
      SCOPED_TRACE("round " + std::to_string(round) + " grid " + std::to_string(trial));
      const GridSpec spec = RandomSpec(random, words, {});
      // Even trials use the cached search and odd ones the walk.
      const SolveMode mode = trial % 2 == 0 ? SolveMode::Cached : SolveMode::Walk;
      auto grid = BuildGrid(*dictionary, spec);
      for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Built anew at each step from the grid as it stands, so it starts from the candidates the
        // last Solve and edit left.
        PlainSolver plain(*grid, words);
        plain.Solve();
        grid->Solve(mode);
        plain.ExpectSameAs(*grid);
        // Stops the whole test at the first failing step, so later grids add no further failures.
        if (HasFailure()) return;
        RandomEdit(random, *grid, static_cast<std::uint32_t>(random()));
      }
    }
  }
}

// Compares everything the two grids expose: text rows, flags, candidates, way letters both ways,
// anagrams, match counts and the first kShownMatches matches in each direction.
void ExpectSameState(const CrossWord& walked, const CrossWord& cached) {
  EXPECT_EQ(GridRows(walked), GridRows(cached));
  for (int row = 0; row < walked.GetRows(); ++row) {
    for (int col = 0; col < walked.GetCols(); ++col) {
      SCOPED_TRACE("square " + std::to_string(row) + "," + std::to_string(col));
      EXPECT_EQ(walked.Flags(row, col), cached.Flags(row, col));
      EXPECT_EQ(walked.Candidates(row, col), cached.Candidates(row, col));
      EXPECT_EQ(walked.WayLetters(row, col, Direction::Across),
                cached.WayLetters(row, col, Direction::Across));
      EXPECT_EQ(walked.WayLetters(row, col, Direction::Down),
                cached.WayLetters(row, col, Direction::Down));
      EXPECT_EQ(walked.Clues().Anagram(row, col, Direction::Across),
                cached.Clues().Anagram(row, col, Direction::Across));
      EXPECT_EQ(walked.Clues().Anagram(row, col, Direction::Down),
                cached.Clues().Anagram(row, col, Direction::Down));
    }
  }
  EXPECT_EQ(walked.MatchCount(Direction::Across), cached.MatchCount(Direction::Across));
  EXPECT_EQ(walked.MatchCount(Direction::Down), cached.MatchCount(Direction::Down));
  for (int i = 0; i < CrossWord::kShownMatches; ++i) {
    EXPECT_EQ(walked.AcrossMatch(i), cached.AcrossMatch(i));
    EXPECT_EQ(walked.DownMatch(i), cached.DownMatch(i));
  }
}

// The cached search must give exactly what walking the graph for every
// square gives, clues, widening bypasses and contradictions included.
TEST(SolverOracle, CachedSearchMatchesTheWalk) {
  std::mt19937 random(777);
  const TempDir dir;
  for (int round = 0; round < 4; ++round) {
    const std::vector<std::string> words = RandomWords(random);
    std::vector<ThesaurusRecord> records;
    // Starts with one key that no record holds; up to five more follow, each either a word or "+"
    // with two words joined by a comma.
    std::vector<std::string> keys = {"NOSUCHKEY"};
    for (const std::string& word : words) {
      if (!Chance(random, 40)) continue;
      // Each chosen word gets one or two ids from 1 to 5, so different words can share an id.
      records.push_back({word, {std::uniform_int_distribution<int>(1, 5)(random)}});
      if (Chance(random, 30))
        records.back().ids.push_back(std::uniform_int_distribution<int>(1, 5)(random));
      if (keys.size() < 6)
        keys.push_back(Chance(random, 50) ? word : "+" + word + "," + records.front().word);
    }
    // One thesaurus file per round inside the temporary directory.
    const std::string thesaurus = dir.Path("thes" + std::to_string(round) + ".dat");
    WriteThesaurus(thesaurus, records);
    auto dictionary = MakeTestDictionary(words);
    dictionary->SetThesaurusPath(thesaurus);
    for (int trial = 0; trial < 50; ++trial) {
      SCOPED_TRACE("round " + std::to_string(round) + " grid " + std::to_string(trial));
      const GridSpec spec = RandomSpec(random, words, keys);
      auto walked = BuildGrid(*dictionary, spec);
      // Two grids from the same spec, so any difference after Solve comes from the search mode
      // alone.
      auto cached = BuildGrid(*dictionary, spec);
      for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        walked->Solve(SolveMode::Walk);
        cached->Solve(SolveMode::Cached);
        ExpectSameState(*walked, *cached);
        if (HasFailure()) return;
        const std::uint32_t choice = static_cast<std::uint32_t>(random());
        // Reseeded with the same choice before each edit, so both grids also get the same random
        // letters in the possible-letters edit.
        std::mt19937 editRandom(choice);
        RandomEdit(editRandom, *walked, choice);
        editRandom.seed(choice);
        RandomEdit(editRandom, *cached, choice);
      }
    }
  }
}

// Without clues or a match file the search only counts the words past the
// panel's first ones, taking the last letters from the length index; with
// a match file open it looks at every word. Both must give the same sets,
// counts and panel words, square by square and over a Solve, on grids
// with words longer than the index's tails and with contradictions.
TEST(SolverOracle, CountingSearchMatchesTheWordByWordWalk) {
  std::mt19937 random(4242);
  // Only that it is written to matters here, not what it holds.
  std::ostringstream matchFile;
  for (int round = 0; round < 4; ++round) {
    // Words up to eight letters, on grids of up to nine squares a side, so slots can be longer
    // than every listed word.
    const std::vector<std::string> words = RandomWords(random, 8);
    auto dictionary = MakeTestDictionary(words);
    for (int trial = 0; trial < 40; ++trial) {
      SCOPED_TRACE("round " + std::to_string(round) + " grid " + std::to_string(trial));
      const GridSpec spec = RandomSpec(random, words, {}, 9);
      auto counted = BuildGrid(*dictionary, spec);
      auto walked = BuildGrid(*dictionary, spec);
      // Both grids search with constraints on.
      counted->SetConstraintsEnabled(true);
      walked->SetConstraintsEnabled(true);
      for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        for (int row = 0; row < spec.rows; ++row) {
          for (int col = 0; col < spec.cols; ++col) {
            SCOPED_TRACE("square " + std::to_string(row) + "," + std::to_string(col));
            long across = 0;
            long down = 0;
            // The across and down counts are not checked; only the grid state it leaves is
            // compared.
            counted->ValidChoices(row, col, across, down);
            // The match file is attached only around UpdateSquare, making this grid look at every
            // word, and removed again so counted and walked differ only there.
            walked->SetMatchFile(&matchFile);
            walked->UpdateSquare(row, col);
            walked->SetMatchFile(nullptr);
            // Compared after each square, so a difference is tied to the square that caused it.
            ExpectSameState(*walked, *counted);
            if (HasFailure()) return;
          }
        }
        // Solve narrows the candidates, so the next sweep meets masks that
        // take only some letters.
        counted->Solve(SolveMode::Walk);
        // The match file is attached again for Solve, so the word-by-word search runs over the
        // whole grid too.
        walked->SetMatchFile(&matchFile);
        walked->Solve(SolveMode::Walk);
        walked->SetMatchFile(nullptr);
        ExpectSameState(*walked, *counted);
        if (HasFailure()) return;
      }
    }
  }
}

}  // namespace
