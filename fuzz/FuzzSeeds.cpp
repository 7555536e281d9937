// fuzzseeds: writes the seed corpora of the fuzz targets into a directory,
// one folder a target, from our own builders and models: word graphs,
// thesaurus files, games played and saved, grids edited, solved and saved.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "boardgame/rules/SavedGame.h"
#include "crossword/model/CrossWord.h"
#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/SmallWordList.h"
#include "tools/DictionaryBuilder.h"

namespace {

namespace fs = std::filesystem;

void WriteSeed(const fs::path& dir, const std::string& name, std::string_view bytes) {
  fs::create_directories(dir);
  WriteFuzzFile((dir / name).string(), bytes);
}

void WriteGraph(const fs::path& dir, const std::string& name, const std::vector<std::string>& words,
                GraphShape shape) {
  const WordGraph graph = BuildWordGraph(words, shape);
  fs::create_directories(dir);
  // A build error or a write error aborts through FuzzFailure, so a run cannot end with part of
  // the corpus quietly left out.
  if (!graph.error.empty() || !WriteDictionaryFile((dir / name).string(), graph.nodes).empty())
    FuzzFailure("cannot write the graph " + name);
}

void WriteDictionarySeeds(const fs::path& dir) {
  WriteGraph(dir, "small.dic", SmallWordList(), GraphShape::Minimised);
  WriteGraph(dir, "example.dic", {"A", "AN", "AT", "BE"}, GraphShape::Trie);
  // A graph built from no words at all, for the empty case.
  WriteGraph(dir, "roots.dic", {}, GraphShape::Trie);
  // SmallWordList must hold at least 60 words, or begin() + 60 runs past its end. These words also
  // come in the trie shape, beside the minimised full list.
  const std::vector<std::string> some(SmallWordList().begin(), SmallWordList().begin() + 60);
  WriteGraph(dir, "some-trie.dic", some, GraphShape::Trie);
}

void WriteThesaurusSeeds(const fs::path& dir) {
  const std::string file = EncodeThesaurus(SmallThesaurus());
  // The first byte: word length 0-7, bit 7 for letter sets.
  WriteSeed(dir, "one-key", std::string(1, '\0') + "animal\n" + file);
  // By the byte layout above, 0x83 is bit 7 (letter sets) plus length 3, 0x85 is bit 7 plus length
  // 5, and 0x03 below is length 3 without letter sets.
  WriteSeed(dir, "union", "\x83+BIG,CAT,DOG\n" + file);
  WriteSeed(dir, "intersection", "\x85-vast,large\n" + file);
  WriteSeed(dir, "unknown-keys", "\x03ZEBRA, 123 ,\n" + file);
  // This one is built from its own records, not the small thesaurus: TEA holds the number 0x7FFF,
  // and TE is a prefix of TEA.
  WriteSeed(dir, "odd-records", "\x84TEA\n" + EncodeThesaurus({{"TEA", {7, 0x7FFF}}, {"TE", {7}}}));
}

void WriteGameSeeds(const fs::path& dir) {
  struct Played {
    int ruleSet;
    int players;
    int turns;
  };
  // Each entry is rule set, players and most turns. The file name is made from rule set and
  // players, so each pair must differ, or a later game would write over an earlier file.
  const Played games[] = {{0, 2, 8}, {1, 1, 3}, {2, 3, 6}, {3, 4, 4}, {0, 4, 30}};
  for (const Played& played : games) {
    const auto game = MakeFuzzGame(played.ruleSet, played.players);
    game->Start();
    for (int turn = 0; turn < played.turns; ++turn) {
      // When the game ends sooner, fewer turns are played than the entry asks for.
      if (game->PlayMove(1) == TurnEnd::GameOver) break;
    }
    const std::string name = "rules" + std::to_string(played.ruleSet) + "-players" +
                             std::to_string(played.players) + ".gam";
    fs::create_directories(dir);
    // A non-empty result from SaveFile is an error text and stops the run.
    if (!game->SaveFile((dir / name).string(), played.ruleSet).empty())
      FuzzFailure("cannot save the game " + name);
    // As files were written before they held the rules.
    std::ostringstream old;
    // With no rule lines in this copy, the reader has only the header's rule-set number and player
    // count to pick the rules from, as GameFuzz does when it finds no rules.
    WriteSavedGameHeader(old, played.ruleSet, played.players);
    game->Save(old);
    WriteSeed(dir, "old-" + name, old.str());
  }
  // Typed passes do not count towards the end of the game, so the file
  // gives the pass count ("Passes 0").
  const auto typed = MakeFuzzGame(0, 2);
  typed->Start();
  typed->PlayMove(1);
  for (int pass = 0; pass < 2; ++pass) typed->ApplyMoveCommand("P");
  std::ostringstream file;
  typed->WriteSavedGame(file, 0);
  WriteSeed(dir, "typed-passes.gam", file.str());
}

// A grid from rows of '#', '?' and letters.
void SaveGrid(const fs::path& dir, const std::string& name, const std::vector<std::string>& rows,
              void (*decorate)(CrossWord&)) {
  // The first row's length and the count of rows size the grid, so rows must not be empty. For
  // example, the seven strings of seven characters below make a 7 by 7 grid.
  CrossWord grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                 SmallDictionary());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t col = 0; col < rows[row].size(); ++col)
      grid.SetSquare(static_cast<int>(row), static_cast<int>(col), rows[row][col]);
  }
  decorate(grid);
  // decorate runs before Solve, so the saved file holds the decorated grid as solved.
  grid.Solve();
  fs::create_directories(dir);
  if (!grid.SaveFile((dir / name).string()).empty()) FuzzFailure("cannot save the grid " + name);
}

void WriteGridSeeds(const fs::path& dir) {
  SaveGrid(dir, "clues.grd",
           {"C??#???", "?#?#?#?", "???????", "###?###", "???????", "?#?#?#?", "???#??T"},
           [](CrossWord& grid) {
             grid.Clues().SetConcept(0, 4, Direction::Across, "ANIMAL");
             grid.Clues().SetConcept(4, 0, Direction::Down, "+big, vast");
             grid.Clues().SetAnagram(2, 0, Direction::Across, "TEASING");
             grid.Clues().SetAnagram(0, 2, Direction::Down, "ACE");
             grid.SetPossibleLetters(6, 4, "aeiou");
             grid.SetBypassAcross(4, 2);
             grid.SetDownStart(2, 6);
             grid.SetAcrossStart(6, 0);
           });
  SaveGrid(dir, "open.grd", {"?????", "?????", "??#??", "?????", "?????"}, [](CrossWord&) {});
  SaveGrid(dir, "letters.grd", {"CAT#", "A??#", "T???", "#???"}, [](CrossWord& grid) {
    grid.SetBypassDown(1, 1);
    grid.SetPossibleLetters(2, 2, "st");
  });
}

void WritePatternSeeds(const fs::path& dir) {
  // Six bytes: type, minLength + 1, maxLength + 1, minCount + 1, maxCount
  // + 1 and the slice size; then the pattern and the concept keys.
  struct Seed {
    const char* name;
    std::vector<char> settings;
    const char* text;
  };
  const Seed seeds[] = {
      {"anagram", {0, 1, 1, 1, 1, 1}, "cat\n"},
      {"anagram-keys", {0, 1, 1, 1, 1, 2}, "...\nANIMAL\n"},
      {"prefix", {1, 3, 6, 1, 1, 3}, "B[aeiou]..\n"},
      {"suffix", {2, 2, 5, 1, 1, 0}, "[!a-m]*:=S\n"},
      {"multi", {3, 2, 4, 2, 3, 2}, "catdo.\n"},
      {"multi-keys", {3, 0, 0, 0, 0, 3}, "tea+-\n+big,cat\n"},
      {"longest-prefix", {1, 0, 0, 0, 0, 2}, "CAT:::::::::::::::::::::::::::::\n"},
      {"long-multi", {3, 0, 0, 0, 3, 3}, "thequickbrownfoxjumpsover\n"},
      {"refused-set", {0, 1, 1, 1, 1, 1}, "ca[t\n"},
      {"refused-length", {2, 0, 0, 0, 0, 1}, "abcdefghijklmnopqrstuvwxyzabcdefg\n"},
  };
  for (const Seed& seed : seeds) {
    // The six settings become the first bytes of the file, followed by the text. The "prefix"
    // entry, for instance, gives 1, 3, 6, 1, 1, 3: type 1, minLength 2, maxLength 5, minCount 0,
    // maxCount 0 and slice size 3.
    WriteSeed(dir, seed.name, std::string(seed.settings.begin(), seed.settings.end()) + seed.text);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: fuzzseeds directory\n";
    return 2;
  }
  // Each writer makes its own folder with create_directories, so the directory given need not
  // exist yet.
  const fs::path dir = argv[1];
  WriteDictionarySeeds(dir / "dictionary");
  WriteThesaurusSeeds(dir / "thesaurus");
  WriteGameSeeds(dir / "game");
  WriteGridSeeds(dir / "grid");
  WritePatternSeeds(dir / "pattern");
  return 0;
}
