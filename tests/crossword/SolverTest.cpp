// The constraint solver on hand-made grids: word extents and limits,
// anagram and concept filters, bypasses, match slots and files, forced
// letters and contradictions.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "crossword/model/CrossWord.h"
#include "tests/crossword/GridText.h"
#include "tests/support/SmallWordList.h"
#include "tests/support/TestDictionary.h"
#include "tests/support/ThesaurusFixture.h"

namespace {

using Rows = std::vector<std::string>;

struct Choices {
  std::string letters;
  long across = 0;
  long down = 0;
};

Choices ValidChoicesAt(CrossWord& grid, int row, int col) {
  Choices choices;
  choices.letters = grid.ValidChoices(row, col, choices.across, choices.down);
  return choices;
}

const std::string kAllLetterText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(Solver, SingleSquareBetweenBlocksIsNoAcrossWord) {
  auto dictionary = MakeTestDictionary({"AB", "CD", "XY", "ABC"});
  auto grid = MakeGrid(*dictionary, {"#.#", "#.#"});
  grid->SetConstraintsEnabled(true);
  const Choices choices = ValidChoicesAt(*grid, 0, 1);
  EXPECT_EQ(choices.letters, "ACX");
  EXPECT_EQ(choices.across, 0);
  EXPECT_EQ(choices.down, 3);
  EXPECT_EQ(grid->DownMatch(0), "AB");
  EXPECT_EQ(grid->DownMatch(2), "XY");
  EXPECT_EQ(grid->DownMatch(3), "");
  EXPECT_EQ(Letters(grid->WayLetters(0, 1, Direction::Across)), kAllLetterText);
  EXPECT_EQ(Letters(grid->WayLetters(1, 1, Direction::Down)), "BDY");
}

// A slot as long as the longest word is searched; only longer ones keep
// their letters.
TEST(Solver, SlotsUpToTheLongestWordAreSearched) {
  auto dictionary = MakeTestDictionary({"ABC", "AB"});
  Dictionary& words = *dictionary;
  auto exact = MakeGrid(words, {"..."});
  EXPECT_EQ(exact->MaxWordLength(), 3);
  exact->SetConstraintsEnabled(true);
  const Choices choices = ValidChoicesAt(*exact, 0, 0);
  EXPECT_EQ(choices.letters, "A");
  EXPECT_EQ(choices.across, 1);
  EXPECT_EQ(exact->AcrossMatch(0), "ABC");

  auto longer = MakeGrid(words, {"...."});
  longer->SetConstraintsEnabled(true);
  const Choices open = ValidChoicesAt(*longer, 0, 1);
  EXPECT_EQ(open.letters, kAllLetterText);
  EXPECT_EQ(open.across, 0);
  longer->Solve();
  EXPECT_EQ(longer->Candidates(0, 3), CrossWord::kUnconstrained);
}

// Words of more than 20 letters fit the match slots whole.
TEST(Solver, LongSlotsKeepWholeWords) {
  const std::string word = "ABCDEFGHIJKLMNOPQRSTUVW";
  auto dictionary = MakeTestDictionary({word, "AB"});
  std::string row(word.size(), '.');
  row[0] = 'A';
  auto grid = MakeGrid(*dictionary, {row});
  grid->SetConstraintsEnabled(true);
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 5).letters, "F");
  EXPECT_EQ(grid->AcrossMatch(0), word);
  grid->Solve();
  std::string placed = word;
  for (std::size_t k = 1; k < placed.size(); ++k)
    placed[k] = static_cast<char>(placed[k] - 'A' + 'a');
  EXPECT_EQ(GridRows(*grid), (Rows{placed}));
}

TEST(Solver, EmptyDictionaryLeavesEverySquareOpen) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {"...", ".#."});
  grid->SetConstraintsEnabled(true);
  const Choices choices = ValidChoicesAt(*grid, 0, 0);
  EXPECT_EQ(choices.letters, kAllLetterText);
  EXPECT_EQ(choices.across + choices.down, 0);
  grid->Solve();
  EXPECT_EQ(GridRows(*grid), (Rows{"...", ".#."}));
}

TEST(Solver, UpdateSquareOnBlocksLettersAndWithConstraintsOff) {
  auto dictionary = MakeTestDictionary({"AB", "AC"});
  auto grid = MakeGrid(*dictionary, {"A.#"});
  EXPECT_EQ(grid->UpdateSquare(0, 2), 1);
  EXPECT_EQ(grid->Candidates(0, 2), 0u);
  EXPECT_EQ(grid->UpdateSquare(0, 0), 1);
  EXPECT_EQ(Letters(grid->Candidates(0, 0)), "A");
  EXPECT_EQ(Letters(grid->WayLetters(0, 0, Direction::Across)), "A");
  // Constraints off: nothing is searched and the counts stay.
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 1).letters, kAllLetterText);
  grid->SetConstraintsEnabled(true);
  EXPECT_EQ(grid->UpdateSquare(0, 1), 1);
  EXPECT_EQ(Letters(grid->Candidates(0, 1)), "BC");
  EXPECT_EQ(grid->UpdateSquare(0, 1), 0);
  grid->SetConstraintsEnabled(false);
  const Choices kept = ValidChoicesAt(*grid, 0, 1);
  EXPECT_EQ(kept.letters, "BC");
  EXPECT_EQ(kept.across, 2);
  EXPECT_EQ(grid->AcrossMatch(0), "");  // the slots are emptied all the same
}

TEST(Solver, AnagramNarrowsTheWord) {
  auto dictionary = MakeTestDictionary({"CAT", "TAC", "ACT", "CAR", "BAT", "TAT", "CAC"});
  auto grid = MakeGrid(*dictionary, {".A."});
  grid->Clues().SetAnagram(0, 0, Direction::Across, "tac");
  grid->SetConstraintsEnabled(true);
  const Choices choices = ValidChoicesAt(*grid, 0, 0);
  EXPECT_EQ(choices.letters, "CT");
  EXPECT_EQ(choices.across, 2);
  EXPECT_EQ(grid->AcrossMatch(0), "CAT");
  EXPECT_EQ(grid->AcrossMatch(1), "TAC");
  grid->Solve();
  EXPECT_EQ(Letters(grid->Candidates(0, 2)), "CT");
  EXPECT_EQ(GridRows(*grid), (Rows{".A."}));
}

// A fixed letter the anagram lacks leaves the anagram out of that search;
// the clue itself stays in the grid and in the file, and the grid says it
// was left out (a fault was leaving it out silently).
TEST(Solver, FixedLetterOutsideTheAnagramKeepsTheClue) {
  auto dictionary = MakeTestDictionary({"COT", "DOG", "CAT", "TOT", "OAT"});
  struct Case {
    const char* name;
    std::string row;
    std::string anagram;
    std::string letters;
  };
  const Case cases[] = {
      {"letter not in the anagram", ".O.", "TAC", "CDT"},
      {"letter used up by an earlier one", "A.A", "TAC", ""},  // no ?A? word with A at both ends
      {"anagram fits", ".A.", "TAC", "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto grid = MakeGrid(*dictionary, {c.row});
    grid->Clues().SetAnagram(0, 0, Direction::Across, c.anagram);
    grid->SetConstraintsEnabled(true);
    const int square = c.row[0] == '.' ? 0 : 1;
    EXPECT_EQ(ValidChoicesAt(*grid, 0, square).letters, c.letters);
    const std::vector<CrossWord::LeftOutAnagram> leftOut =
        c.letters == "C" ? std::vector<CrossWord::LeftOutAnagram>{}
                         : std::vector<CrossWord::LeftOutAnagram>{{{0, 0}, Direction::Across}};
    EXPECT_EQ(grid->LeftOutAnagrams(), leftOut);
    grid->Solve();
    EXPECT_EQ(grid->SolveLeftOutAnagrams(), leftOut);
    EXPECT_EQ(grid->Clues().Anagram(0, 0, Direction::Across), c.anagram);
    std::ostringstream saved;
    grid->Save(saved);
    EXPECT_NE(saved.str().find("1 1 &" + c.anagram + "\n"), std::string::npos);
    grid->ResetConstraints(true, false);  // the solve's results, and its list, go
    EXPECT_TRUE(grid->SolveLeftOutAnagrams().empty());
  }
}

// A letter placed through a bypassed square can make the anagram stop
// fitting halfway through a Solve; from then on the word is searched
// without it.
TEST(Solver, AnagramLeftOutOnceAPlacedLetterBreaksIt) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    Rows before;
    Direction dir;  // the anagram's direction; it stands at (0,0)
    std::string anagram;
    std::vector<std::pair<int, int>> bypassed;
    Rows after;
  };
  const Case cases[] = {
      {"letter outside the anagram",
       {"AB", "BA", "AX", "XZ"},
       {".#", ".Z"},
       Direction::Down,
       "AB",
       {{1, 0}},
       {"a#", "xZ"}},
      {"letter beyond the anagram's count",
       {"CAB", "BAC", "CAA", "AZ"},
       {"...", "#ZZ"},
       Direction::Across,
       "ABC",
       {{0, 1}, {0, 2}},
       {"caa", "#ZZ"}},
  };
  for (const Case& c : cases) {
    auto dictionary = MakeTestDictionary(c.words);
    for (const SolveMode mode : {SolveMode::Walk, SolveMode::Cached}) {
      SCOPED_TRACE(std::string(c.name) + (mode == SolveMode::Walk ? " walked" : " cached"));
      auto grid = MakeGrid(*dictionary, c.before);
      for (const auto& [row, col] : c.bypassed) grid->SetBypass(row, col, c.dir);
      grid->Clues().SetAnagram(0, 0, c.dir, c.anagram);
      grid->Solve(mode);
      EXPECT_EQ(GridRows(*grid), c.after);
      EXPECT_EQ(grid->SolveLeftOutAnagrams(),
                (std::vector<CrossWord::LeftOutAnagram>{{{0, 0}, c.dir}}));
      EXPECT_EQ(grid->Clues().Anagram(0, 0, c.dir), c.anagram);
    }
  }
}

TEST(Solver, ConceptKeysFilterTheWordsAndTheirLetters) {
  const TempDir dir;
  WriteThesaurus(
      dir.Path("thes.dat"),
      {{"ANIMAL", {1}}, {"CAT", {1, 3}}, {"COW", {1}}, {"DOG", {1}}, {"CAR", {2}}, {"HORSE", {1}}});
  auto dictionary = MakeTestDictionary({"CAT", "COT", "COW", "CAR", "DOG", "DIG", "ANT"});
  dictionary->SetThesaurusPath(dir.Path("thes.dat"));
  auto grid = MakeGrid(*dictionary, {"..."});
  grid->Clues().SetConcept(0, 0, Direction::Across, "animal");
  grid->SetConstraintsEnabled(true);
  const Choices choices = ValidChoicesAt(*grid, 0, 0);
  EXPECT_EQ(choices.letters, "CD");
  EXPECT_EQ(choices.across, 3);
  EXPECT_EQ(grid->AcrossMatch(0), "CAT");
  EXPECT_EQ(grid->AcrossMatch(1), "COW");
  EXPECT_EQ(grid->AcrossMatch(2), "DOG");

  for (const SolveMode mode : {SolveMode::Walk, SolveMode::Cached}) {
    grid->ResetConstraints(true, false);
    grid->Solve(mode);
    EXPECT_EQ(Letters(grid->Candidates(0, 1)), "AO");
    EXPECT_EQ(Letters(grid->Candidates(0, 2)), "GTW");
  }

  grid->Clues().SetConcept(0, 0, Direction::Across, "UNKNOWN");  // no ids: no filter
  grid->ResetConstraints(true, false);
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 0).across, 7);
  grid->Clues().SetConcept(0, 0, Direction::Across, "+cat,car");
  grid->ResetConstraints(true, false);
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 0).letters, "CD");  // CAR, CAT, COW, DOG
  EXPECT_EQ(grid->MatchCount(Direction::Across), 4);
}

// Fault: a word on the filter bit of a concept word was taken for one of
// the concept's words when its letters fit: LOVE, on the bit of TASK,
// beside LIFT for L... with the key "work", so no letter was forced.
TEST(Solver, ConceptKeysTakeNoWordOfAnotherMeaning) {
  const TempDir dir;
  WriteThesaurus(dir.Path("thes.dat"),
                 {{"LIFT", {3}}, {"MOVE", {3}}, {"TASK", {3}}, {"WORK", {3}}});
  auto dictionary = MakeTestDictionary({"LIFT", "LOVE", "MOST", "MOVE", "TASK"});
  dictionary->SetThesaurusPath(dir.Path("thes.dat"));
  auto grid = MakeGrid(*dictionary, {"L..."});
  grid->Clues().SetConcept(0, 0, Direction::Across, "work");
  grid->SetConstraintsEnabled(true);
  const Choices choices = ValidChoicesAt(*grid, 0, 1);
  EXPECT_EQ(choices.letters, "I");
  EXPECT_EQ(choices.across, 1);
  EXPECT_EQ(grid->AcrossMatch(0), "LIFT");
  for (const SolveMode mode : {SolveMode::Walk, SolveMode::Cached}) {
    SCOPED_TRACE(mode == SolveMode::Walk ? "walked" : "cached");
    grid->ResetConstraints(true, false);
    grid->Solve(mode);
    EXPECT_EQ(GridRows(*grid), Rows{"Lift"});
  }
}

TEST(Solver, BypassedSquaresTakeTheUserLetters) {
  auto dictionary = MakeTestDictionary({"AB", "AC", "CD", "XY"});
  auto grid = MakeGrid(*dictionary, {"..", ".#"});
  grid->SetConstraintsEnabled(true);
  grid->SetPossibleLetters(0, 0, "ACQ");
  grid->ResetConstraints(true, false);
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 0).letters, "AC");

  grid->ApplyCode(0, 0, '-');  // across bypass: the down word alone restricts, from the user set
  grid->Solve();
  EXPECT_EQ(Letters(grid->Candidates(0, 0)), "AC");
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 0).letters, "AC");
  EXPECT_EQ(Letters(grid->WayLetters(0, 0, Direction::Across)), "ACQ");

  grid->ApplyCode(0, 0, '+');  // '+' with the across bypass set clears both
  grid->ApplyCode(0, 0, '|');
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 0).letters, "AC");
  EXPECT_EQ(grid->MatchCount(Direction::Down), 0);
  EXPECT_EQ(Letters(grid->WayLetters(0, 0, Direction::Down)), "ACQ");

  grid->ApplyCode(0, 0, '-');  // both bypassed: any user letter
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 0).letters, "ACQ");
  grid->SetPossibleLetters(0, 0, "q");
  grid->Solve();
  EXPECT_EQ(GridRows(*grid), (Rows{"q.", ".#"}));
}

TEST(Solver, ForcedLettersCascade) {
  auto dictionary = MakeTestDictionary({"CAT", "TEA", "COT"});
  auto grid = MakeGrid(*dictionary, {"CA.", "##.", "##."});
  grid->Solve();
  EXPECT_EQ(GridRows(*grid), (Rows{"CAt", "##e", "##a"}));
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) EXPECT_EQ(grid->Flags(row, col) & CrossWord::kDirty, 0u);
  }
  grid->ResetConstraints(true, false);
  EXPECT_EQ(GridRows(*grid), (Rows{"CA.", "##.", "##."}));
}

TEST(Solver, ContradictionEmptiesTheSquaresAndPlacesNothing) {
  auto dictionary = MakeTestDictionary({"AB", "CD"});
  auto grid = MakeGrid(*dictionary, {"A.", ".D"});
  grid->Solve();
  EXPECT_EQ(GridRows(*grid), (Rows{"A.", ".D"}));
  EXPECT_EQ(grid->Candidates(0, 1), 0u);
  EXPECT_EQ(grid->Candidates(1, 0), 0u);
}

// Fault: a contradiction emptied every square with no hint of where it
// began. The Solve reports the first square whose letters ran out, in the
// order the solver met it, and the entry that left it none.
TEST(Solver, ContradictionNamesTheFirstSquareThatRanOut) {
  const struct {
    const char* what;
    std::vector<std::string> words;
    Rows rows;
    std::optional<RunOutSquare> runOut;
  } cases[] = {
      {"no word ends in Q down; the row empties after it",
       {"CATS", "DOGS", "AB"},
       {"....", "###Q"},
       RunOutSquare{{0, 3}, {{0, 3}, Direction::Down}, false}},
      {"no word across",
       {"CATS", "AB"},
       {"QX.."},
       RunOutSquare{{0, 2}, {{0, 0}, Direction::Across}, false}},
      {"across wants B, down wants C",
       {"AB", "CD"},
       {"A.", ".D"},
       RunOutSquare{{0, 1}, {{0, 0}, Direction::Across}, true}},
      {"no contradiction", {"CATS", "AB"}, {"...."}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dictionary = MakeTestDictionary(c.words);
    auto grid = MakeGrid(*dictionary, c.rows);
    grid->Solve();
    const std::optional<RunOutSquare> runOut = grid->SolveRunOut();
    ASSERT_EQ(runOut.has_value(), c.runOut.has_value());
    if (!runOut) continue;
    EXPECT_EQ(runOut->square.row, c.runOut->square.row);
    EXPECT_EQ(runOut->square.col, c.runOut->square.col);
    EXPECT_TRUE(runOut->entry == c.runOut->entry)
        << runOut->entry.start.row << " " << runOut->entry.start.col << " "
        << static_cast<int>(runOut->entry.dir);
    EXPECT_EQ(runOut->crossing, c.runOut->crossing);
    EXPECT_EQ(grid->Candidates(runOut->square.row, runOut->square.col) & kAllLetters, 0u);
    // Solving the emptied grid again names the same square; discarding the
    // results forgets it.
    grid->Solve();
    EXPECT_TRUE(grid->SolveRunOut() == runOut);
    grid->ResetConstraints(true, false);
    EXPECT_FALSE(grid->SolveRunOut());
  }
}

TEST(Solver, AutoPlacedLetterIsRecomputedAsAFixedLetter) {
  auto dictionary = MakeTestDictionary({"AB"});
  auto grid = MakeGrid(*dictionary, {"A."});
  grid->SetConstraintsEnabled(true);
  grid->Solve();
  ASSERT_EQ(GridRows(*grid), (Rows{"Ab"}));
  EXPECT_EQ(grid->UpdateSquare(0, 1), 0);
  grid->ApplyCode(0, 0, 'C');
  EXPECT_EQ(grid->UpdateSquare(0, 1), 1);
  EXPECT_EQ(grid->Candidates(0, 1), 0u);
  EXPECT_EQ(GridRows(*grid), (Rows{"Cb"}));
}

// The match file gets every match; the panel slots only the first eight.
TEST(Solver, MatchFileListsEveryMatchNumbered) {
  std::vector<std::string> words;
  for (char letter = 'A'; letter <= 'J'; ++letter) words.push_back(std::string("B") + letter);
  auto dictionary = MakeTestDictionary(words);
  auto grid = MakeGrid(*dictionary, {"B.", "##"});
  grid->SetConstraintsEnabled(true);
  std::ostringstream across;
  grid->SetMatchFile(&across);
  grid->UpdateSquare(0, 1, Direction::Across);
  grid->SetMatchFile(nullptr);
  std::string want;
  for (int i = 0; i < 10; ++i) {
    want += std::to_string(i + 1) + std::string(i + 1 < 10 ? 6 : 5, ' ') +
            words[static_cast<std::size_t>(i)] + "\n";
  }
  EXPECT_EQ(across.str(), want);
  EXPECT_EQ(grid->MatchCount(Direction::Across), 10);
  EXPECT_EQ(grid->AcrossMatch(7), "BH");
  EXPECT_EQ(grid->DownMatch(0), "");
  // Once let go, the stream gets nothing more.
  grid->UpdateSquare(0, 1, Direction::Across);
  EXPECT_EQ(across.str(), want);

  // Without constraints, or on a letter or block, the file stays empty.
  for (const auto& [on, col] : {std::pair{false, 1}, {true, 0}}) {
    grid->SetConstraintsEnabled(on);
    std::ostringstream down;
    grid->SetMatchFile(&down);
    grid->UpdateSquare(0, col, Direction::Down);
    grid->UpdateSquare(1, col, Direction::Down);
    grid->SetMatchFile(nullptr);
    EXPECT_EQ(down.str(), "");
  }
}

TEST(Solver, RebindingTheDictionaryTakesItsWords) {
  auto cats = MakeTestDictionary({"CAT"});
  auto dogs = MakeTestDictionary({"DOGS", "DO"});
  auto grid = MakeGrid(*cats, {"...."});
  grid->SetConstraintsEnabled(true);
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 0).letters, kAllLetterText);  // longer than any word
  grid->SetDictionary(*dogs);
  EXPECT_EQ(grid->MaxWordLength(), 4);
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 0).letters, "D");
}

// Fault: the word index shared by the grids of a dictionary answered with
// the words the dictionary held before it was loaded again, as its node
// count had not changed.
TEST(Solver, ReloadedDictionaryIsIndexedAnew) {
  const TempDir dir;
  const std::string before = dir.Path("before.dic");
  const std::string after = dir.Path("after.dic");
  ASSERT_EQ(WriteTestDictionary(before, {"AB", "CD"}), "");
  ASSERT_EQ(WriteTestDictionary(after, {"AB", "CE"}), "");
  Dictionary dictionary;
  ASSERT_EQ(dictionary.Load(before), "");
  const int nodes = dictionary.GetNodeCount();
  auto grid = MakeGrid(dictionary, {".."});
  grid->SetConstraintsEnabled(true);
  EXPECT_EQ(ValidChoicesAt(*grid, 0, 1).letters, "BD");
  ASSERT_EQ(dictionary.Load(after), "");
  ASSERT_EQ(dictionary.GetNodeCount(), nodes);
  grid->SetDictionary(dictionary);
  auto fresh = MakeGrid(dictionary, {".."});
  fresh->SetConstraintsEnabled(true);
  for (CrossWord* each : {grid.get(), fresh.get()}) {
    EXPECT_EQ(ValidChoicesAt(*each, 0, 1).letters, "BE");
    EXPECT_EQ(each->AcrossMatch(1), "CE");
  }
}

}  // namespace

namespace {

// Fault: after a dictionary change the grid kept the letter sets narrowed
// and the letters forced by the old words.
TEST(Solver, DictionaryChangeAnswersAsAFreshLoad) {
  auto cats = MakeTestDictionary({"CAT"});
  auto cots = MakeTestDictionary({"COT", "CUT"});
  for (const bool solved : {false, true}) {
    SCOPED_TRACE(solved ? "solved" : "only browsed");
    auto grid = MakeGrid(*cats, {"C..", "###"});
    grid->SetConstraintsEnabled(true);
    if (solved) {
      grid->Solve();
    } else {
      ValidChoicesAt(*grid, 0, 1);
    }
    ASSERT_TRUE(grid->IsAutoPlaced(0, 1));
    std::stringstream file;
    grid->Save(file);
    CrossWord fresh(*cots);
    ASSERT_EQ(fresh.Load(file), 0);
    fresh.SetConstraintsEnabled(true);
    if (solved) fresh.Solve();

    grid->SetDictionary(*cots);
    EXPECT_EQ(GridRows(*grid), GridRows(fresh));
    EXPECT_EQ(GridRows(*grid)[0], solved ? "C.t" : "C..");
    for (int col = 0; col < 3; ++col)
      EXPECT_EQ(grid->Candidates(0, col), fresh.Candidates(0, col)) << col;
    EXPECT_EQ(ValidChoicesAt(*grid, 0, 1).letters, ValidChoicesAt(fresh, 0, 1).letters);
    EXPECT_EQ(ValidChoicesAt(*grid, 0, 1).letters, "OU");
  }
}

}  // namespace

namespace {

// A Solve on both grids gives the same letters, typed or placed, and the
// same candidates.
void ExpectSameSolve(CrossWord& edited, CrossWord& fresh) {
  edited.SetConstraintsEnabled(true);
  fresh.SetConstraintsEnabled(true);
  edited.Solve();
  fresh.Solve();
  EXPECT_EQ(edited.SolveRunOut(), fresh.SolveRunOut());
  for (int row = 0; row < fresh.GetRows(); ++row) {
    for (int col = 0; col < fresh.GetCols(); ++col) {
      EXPECT_EQ(edited.Letter(row, col), fresh.Letter(row, col))
          << "letter at " << row << "," << col;
      EXPECT_EQ(Letters(edited.Candidates(row, col)), Letters(fresh.Candidates(row, col)))
          << "candidates at " << row << "," << col;
    }
  }
}

// Every empty square's valid choices in turn, then a Solve: the same on
// both grids.
void ExpectSameAnswers(CrossWord& edited, CrossWord& fresh) {
  edited.SetConstraintsEnabled(true);
  fresh.SetConstraintsEnabled(true);
  for (int row = 0; row < fresh.GetRows(); ++row) {
    for (int col = 0; col < fresh.GetCols(); ++col) {
      if (!fresh.IsEmpty(row, col)) continue;
      SCOPED_TRACE(testing::Message() << "valid choices at " << row << "," << col);
      ASSERT_TRUE(edited.IsEmpty(row, col));
      const Choices expected = ValidChoicesAt(fresh, row, col);
      const Choices choices = ValidChoicesAt(edited, row, col);
      EXPECT_EQ(choices.letters, expected.letters);
      EXPECT_EQ(choices.across, expected.across);
      EXPECT_EQ(choices.down, expected.down);
    }
  }
  ExpectSameSolve(edited, fresh);
  EXPECT_EQ(GridRows(edited), GridRows(fresh));
}

// Fault: a clue that stopped counting still narrowed the letters. A letter
// typed into an empty square that left an anagram out kept what the
// anagram had narrowed (Solve gave a contradiction where words fit), and
// typed bypasses and word starts kept what the words searched before had.
// So did a letter that the solver forced next to an across bypass. After
// such an edit the grid answers as a fresh load of it (with the forced
// letter typed).
TEST(Solver, AClueThatStopsCountingAnswersAsAFreshLoad) {
  std::vector<std::string> words = SmallWordList();
  for (const char* word : {"SCOT", "ACTS", "OPTS", "POTS", "TOPS", "POST", "OPT", "SOP"})
    words.emplace_back(word);
  auto dictionary = MakeTestDictionary(words);
  const TempDir dir;
  WriteThesaurus(dir.Path("thes.dat"), {{"TO", {1}}, {"ON", {1}}, {"UP", {2}}});
  dictionary->SetThesaurusPath(dir.Path("thes.dat"));
  const Rows rows = {"....", "#.#.", "...."};
  using Edit = std::function<void(CrossWord&)>;
  struct Case {
    const char* name;
    Edit setup;
    Edit edit;
    Edit fresh = nullptr;  // types the letters the solver forced
  };
  const Edit stopAcross = [](CrossWord& grid) {
    grid.Clues().SetAnagram(0, 0, Direction::Across, "STOP");
  };
  const Edit topDown = [](CrossWord& grid) {
    grid.Clues().SetAnagram(0, 1, Direction::Down, "TOP");
  };
  const Edit splitAt2 = [](CrossWord& grid) { grid.SetStart(0, 2, Direction::Across); };
  const Case cases[] = {
      {"a letter the across anagram lacks", stopAcross,
       [](CrossWord& grid) { grid.KeyIn(0, 1, 'c'); }},
      {"a letter the down anagram lacks", topDown, [](CrossWord& grid) { grid.KeyIn(2, 1, 'S'); }},
      {"a letter the anagram has used up",
       [&](CrossWord& grid) {
         stopAcross(grid);
         grid.KeyIn(0, 0, 'S');
       },
       [](CrossWord& grid) { grid.KeyIn(0, 3, 'S'); }},
      {"an across bypass", stopAcross, [](CrossWord& grid) { grid.KeyIn(0, 2, '-'); }},
      {"a down bypass", topDown, [](CrossWord& grid) { grid.KeyIn(1, 1, '|'); }},
      {"both bypasses", stopAcross, [](CrossWord& grid) { grid.KeyIn(0, 1, '+'); }},
      {"a word start inside the entry", stopAcross, [](CrossWord& grid) { grid.KeyIn(0, 2, '>'); }},
      {"an anagram's word start taken away",
       [&](CrossWord& grid) {
         splitAt2(grid);
         grid.Clues().SetAnagram(0, 2, Direction::Across, "OT");
       },
       [](CrossWord& grid) { grid.KeyIn(0, 2, '>'); }},
      {"concept keys' word start taken away",
       [&](CrossWord& grid) {
         splitAt2(grid);
         grid.Clues().SetConcept(0, 2, Direction::Across, "up");
       },
       [](CrossWord& grid) { grid.KeyIn(0, 2, '>'); }},
      {"a letter taken out",
       [&](CrossWord& grid) {
         stopAcross(grid);
         grid.KeyIn(0, 0, 'S');
       },
       [](CrossWord& grid) { grid.KeyIn(0, 0, '?'); }},
      {"a block inside the anagram's word", stopAcross,
       [](CrossWord& grid) { grid.KeyIn(0, 2, '#'); }},
      {"a block inside the concept keys' word",
       [](CrossWord& grid) { grid.Clues().SetConcept(0, 0, Direction::Across, "to"); },
       [](CrossWord& grid) { grid.KeyIn(0, 2, '#'); }},
      {"a block that shortens a word", topDown, [](CrossWord& grid) { grid.KeyIn(2, 2, '#'); }},
      {"a flip", stopAcross, [](CrossWord& grid) { grid.Flip(); }},
      {"a reflection top to bottom", topDown, [](CrossWord& grid) { grid.ReflectHorizontally(); }},
      {"a reflection left to right", stopAcross, [](CrossWord& grid) { grid.ReflectVertically(); }},
      {"a forced letter the across anagram lacks",
       [&](CrossWord& grid) {
         stopAcross(grid);
         grid.KeyIn(0, 1, '-');
         grid.Clues().SetAnagram(0, 1, Direction::Down, "AGO");
       },
       [](CrossWord&) {}, [](CrossWord& grid) { grid.SetSquare(0, 1, 'A'); }},
      {"a letter forced in a Solve that the across anagram lacks",
       [](CrossWord& grid) {
         grid.Clues().SetAnagram(2, 0, Direction::Across, "STOP");
         grid.KeyIn(2, 1, '-');
         grid.Clues().SetAnagram(0, 1, Direction::Down, "AGE");
       },
       [](CrossWord&) {}, [](CrossWord& grid) { grid.SetSquare(2, 1, 'E'); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto grid = MakeGrid(*dictionary, rows);
    c.setup(*grid);
    grid->SetConstraintsEnabled(true);
    for (int col = 0; col < 4; ++col) ValidChoicesAt(*grid, 0, col);
    grid->Solve();
    c.edit(*grid);
    std::stringstream file;
    grid->Save(file);
    CrossWord fresh(*dictionary);
    ASSERT_EQ(fresh.Load(file), 0);
    if (c.fresh) {
      c.fresh(fresh);
      ExpectSameSolve(*grid, fresh);
    } else {
      ExpectSameAnswers(*grid, fresh);
    }
  }
}

}  // namespace
