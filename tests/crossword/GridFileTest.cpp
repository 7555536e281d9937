// The *.grd grid file: the exact text written, reading it back, the forms
// the reader accepts, and hostile files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "crossword/model/CrossWord.h"
#include "tests/crossword/GridText.h"
#include "tests/support/TestDictionary.h"

namespace {

using namespace std::string_literals;
using Rows = std::vector<std::string>;

std::string Saved(CrossWord& grid) {
  std::ostringstream out;
  grid.Save(out);
  return out.str();
}

int LoadText(CrossWord& grid, const std::string& text) {
  std::istringstream in(text);
  return grid.Load(in);
}

LoadFailure ReadText(CrossWord& grid, const std::string& text) {
  std::istringstream in(text);
  return grid.Read(in);
}

// The golden text is a size line as rows then columns, a comment line, the body rows, two blank
// lines, then one attribute line per setting as "row col code", counted from 1: GoldenGrid's
// across concept at (0,0) is "1 1 =", its bypasses at (0,3) are "1 4 -" and "1 4 |", and (1,0)'s
// down and across starts are "2 1 ^" and "2 1 >". Squares appear in row order; the possible
// letters "aeiou" are written as the number 1065233, and a full alphabet as 67108863.
const std::string kGolden =
    "3 4\n"
    "\n"
    "; Created by Kestrix\n"
    "\n"
    "CA#.\n"
    "..T.\n"
    "#...\n"
    "\n"
    "\n"
    "1 1 =BIG, CAT\n"
    "1 4 -\n"
    "1 4 |\n"
    "1 4 :animal\n"
    "2 1 ^\n"
    "2 1 >\n"
    "2 2 1065233\n"
    "2 3 &TAC\n"
    "3 2 *XY Z\n"
    "3 3 0\n"
    "3 4 67108863\n"
    "\n";

// Every attribute kind once: clue texts, flags, user sets.
std::unique_ptr<CrossWord> GoldenGrid(Dictionary& dictionary) {
  auto grid = MakeGrid(dictionary, {"CA#.", "..T.", "#..."});
  grid->Clues().SetConcept(0, 0, Direction::Across, "BIG, CAT");
  grid->SetBypassAcross(0, 3);
  grid->SetBypassDown(0, 3);
  grid->Clues().SetConcept(0, 3, Direction::Down, "animal");
  grid->SetDownStart(1, 0);
  grid->SetAcrossStart(1, 0);
  grid->SetPossibleLetters(1, 1, "aeiou");
  grid->Clues().SetAnagram(1, 2, Direction::Across, "TAC");
  grid->Clues().SetAnagram(2, 1, Direction::Down, "XY Z");
  // An empty set is written as "3 3 0", while a square never given a set writes no line and loads
  // as kUnconstrained, as (0,0) does below.
  grid->SetPossibleLetters(2, 2, "");
  grid->SetPossibleLetters(2, 3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  return grid;
}

TEST(GridFile, WritesTheGoldenTextAndReadsItBack) {
  Dictionary dictionary;
  auto grid = GoldenGrid(dictionary);
  // The writer is checked against the golden bytes first, then loading and saving again must
  // reproduce them, so any change to the format breaks both halves.
  EXPECT_EQ(Saved(*grid), kGolden);

  CrossWord loaded(dictionary);
  ASSERT_EQ(LoadText(loaded, kGolden), 0);
  EXPECT_EQ(Saved(loaded), kGolden);
  EXPECT_EQ(GridRows(loaded), (Rows{"CA#.", "..T.", "#..."}));
  EXPECT_EQ(loaded.Clues().Concept(0, 0, Direction::Across), "BIG, CAT");
  EXPECT_EQ(loaded.Clues().Concept(0, 3, Direction::Down), "animal");
  EXPECT_EQ(loaded.Clues().Anagram(1, 2, Direction::Across), "TAC");
  EXPECT_EQ(loaded.Clues().Anagram(2, 1, Direction::Down), "XY Z");
  // Separate attribute lines for one square combine into one flag mask.
  EXPECT_EQ(loaded.Flags(0, 3), CrossWord::kBypassAcross | CrossWord::kBypassDown);
  EXPECT_EQ(loaded.Flags(1, 0), CrossWord::kAcrossStart | CrossWord::kDownStart);
  // Lower case letters given to SetPossibleLetters come back as capitals.
  EXPECT_EQ(loaded.PossibleLetters(1, 1), "AEIOU");
  EXPECT_EQ(loaded.UserLetters(2, 2), 0u);
  EXPECT_EQ(loaded.UserLetters(0, 0), CrossWord::kUnconstrained);
}

// A saved grid cut short loaded silently as another grid: the rows after
// the cut as blocks, a size line "15 15" cut to "15 1" as a 15 x 1 grid, a
// clue line cut to part of its text. Only a cut at a line end after the
// body loads, as the file of the lines before it; every other cut reads as
// cut short (an empty file as no grid file).
TEST(GridFile, EveryCutOfASavedGridIsRefusedUnlessAtALineEndAfterTheBody) {
  Dictionary dictionary;
  const std::string attributesFrom = "\n\n";
  // bodyEnd is the index just past the line end of the last body row; attributes is past the two
  // blank lines after it, where "1 1 =" begins.
  const std::size_t bodyEnd = kGolden.find("#...\n") + 5;
  const std::size_t attributes = bodyEnd + attributesFrom.size();
  for (std::size_t cut = 0; cut < kGolden.size(); ++cut) {
    const std::string text = kGolden.substr(0, cut);
    SCOPED_TRACE(testing::Message() << "cut at " << cut << ": " << text);
    CrossWord loaded(dictionary);
    // A cut ending just after "1 1 =BIG, CAT\n" loads with only that attribute, while one ending
    // at "1 1 =B" is refused as CutShort because it lacks the line end.
    const bool loads = cut >= bodyEnd && text.back() == '\n';
    ASSERT_EQ(ReadText(loaded, text), loads      ? LoadFailure::None
                                      : cut == 0 ? LoadFailure::NotOurs
                                                 : LoadFailure::CutShort);
    if (!loads) {
      // A refused read leaves the fresh grid with no rows.
      EXPECT_EQ(loaded.GetRows(), 0);
      continue;
    }
    // Because a loading cut always ends at a line end, kept holds whole attribute lines only; the
    // saved text then ends with the blank line that Save writes after the attributes, as kGolden
    // does.
    const std::string kept = cut > attributes ? kGolden.substr(attributes, cut - attributes) : "";
    EXPECT_EQ(Saved(loaded), kGolden.substr(0, attributes) + kept + "\n");
  }
}

TEST(GridFile, AutoPlacedLettersAreWrittenAsEmptySquares) {
  auto dictionary = MakeTestDictionary({"AB"});
  auto grid = MakeGrid(*dictionary, {"A."});
  // Solve fills the empty square from the dictionary, shown by GridRows as lower case 'b'; Save
  // writes such placed letters as '.', so only typed letters reach the file.
  grid->Solve();
  ASSERT_EQ(GridRows(*grid), (Rows{"Ab"}));
  EXPECT_EQ(Saved(*grid), "1 2\n\n; Created by Kestrix\n\nA.\n\n\n\n");
}

TEST(GridFile, ClueTextsWithLineEndsReadBackTheSame) {
  Dictionary dictionary;
  CrossWord grid(2, 1, dictionary);
  grid.ApplyCode(0, 0, '.');
  // Both clues contain line ends. Reading back, "BIG\r\n3 4 #\nCAT" must become "BIG3 4 #CAT", so
  // "3 4 #" is never taken as an attribute line, and the anagram "\n" comes back empty. Saving the
  // loaded grid gives the same text, so what Save wrote already had them removed.
  grid.Clues().SetConcept(0, 0, Direction::Across, "BIG\r\n3 4 #\nCAT");
  grid.Clues().SetAnagram(0, 1, Direction::Down, "\n");
  const std::string text = Saved(grid);
  CrossWord loaded(dictionary);
  ASSERT_EQ(LoadText(loaded, text), 0);
  EXPECT_EQ(loaded.Clues().Concept(0, 0, Direction::Across), "BIG3 4 #CAT");
  EXPECT_EQ(loaded.Clues().Anagram(0, 1, Direction::Down), "");
  EXPECT_EQ(Saved(loaded), text);
}

// The user sets of a file count from the first computation after the load.
TEST(GridFile, LoadedUserSetsTakeEffectAtOnce) {
  auto dictionary = MakeTestDictionary({"AB", "AC", "AD"});
  CrossWord grid(*dictionary);
  // The set line follows the body directly, with no blank lines between.
  ASSERT_EQ(LoadText(grid, "1 2\nA.\n1 2 12\n"), 0);  // C and D
  // Only C and D are candidates before any Solve, and they still are after it.
  EXPECT_EQ(Letters(grid.Candidates(0, 1)), "CD");
  grid.Solve();
  EXPECT_EQ(Letters(grid.Candidates(0, 1)), "CD");
}

TEST(GridFile, ReaderTakesTheBodyInManyForms) {
  Dictionary dictionary;
  struct Case {
    const char* name;
    std::string text;
    Rows rows;
    // The flags expected on square (0,0) after the load.
    std::uint32_t firstFlags;
  };
  // In the body, '>' marks an across start and '+' both bypasses on an empty square, blanks are
  // skipped, ';' comments run to the line end even on the size line, and rows may break at LF, CR
  // or CR LF. Text after the last row's squares on its line is read as an attribute line. A flag
  // given twice cancels, so "- - |" leaves only the down bypass, and letter or '#' codes in
  // attribute lines set a square's content.
  const Case cases[] = {
      {"lower case", "2 2\nab\ncd\n", {"AB", "CD"}, 0},
      {"rows on one line", "2 3\nAB#.CD\n", {"AB#", ".CD"}, 0},
      {"rows broken anywhere", "2 3\nA\nB#.\r\nC\rD\n", {"AB#", ".CD"}, 0},
      {"across start in the body", "1 2\n>A\n", {".A"}, CrossWord::kAcrossStart},
      {"both bypasses in the body",
       "1 2\n+A\n",
       {".A"},
       CrossWord::kBypassAcross | CrossWord::kBypassDown},
      {"a blank does not advance", "1 3\nA B.\n", {"AB."}, 0},
      {"comments in the body", "2 2 ; size\nA;x\nB\nCD\n", {"AB", "CD"}, 0},
      {"rest of the last row is an attribute line",
       "1 2\nAB1 1 -\n",
       {"AB"},
       CrossWord::kBypassAcross},
      {"further grid characters there are ignored", "1 2\nAB#.\n", {"AB"}, 0},
      {"flags listed twice cancel",
       "1 1\n.\n\n1 1 -\n1 1 -\n1 1 |\n",
       {"."},
       CrossWord::kBypassDown},
      {"content codes in attribute lines", "1 2\n..\n1 2 Q\n1 1 #\n", {"#Q"}, 0},
      {"white space before the code", "1 1\n.\n  1\t1   >\n", {"."}, CrossWord::kAcrossStart},
      {"CR LF line ends",
       "1 1\r\n\r\n.\r\n\r\n1 1 =CAT\r\n1 1 ^\r\n",
       {"."},
       CrossWord::kDownStart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CrossWord grid(dictionary);
    ASSERT_EQ(LoadText(grid, c.text), 0);
    EXPECT_EQ(GridRows(grid), c.rows);
    EXPECT_EQ(grid.Flags(0, 0), c.firstFlags);
  }
  CrossWord grid(dictionary);
  // The comma stays in the concept and the CR of the CR LF line end is dropped.
  ASSERT_EQ(LoadText(grid, "1 1\r\n.\r\n1 1 =BIG, CAT\r\n"), 0);
  EXPECT_EQ(grid.Clues().Concept(0, 0, Direction::Across), "BIG, CAT");
}

// Every cell of a loaded grid holds '#', '?' or a capital letter.
void ExpectOnlySquareCodes(const CrossWord& grid) {
  // Binary or NUL bytes in a file must never reach a cell as anything but a block, '?' or a
  // capital.
  for (int row = 0; row < grid.GetRows(); ++row) {
    for (int col = 0; col < grid.GetCols(); ++col) {
      const char ch = grid.Letter(row, col);
      EXPECT_TRUE(ch == '#' || ch == '?' || (ch >= 'A' && ch <= 'Z'))
          << row << "," << col << ": " << int(ch);
    }
  }
}

TEST(GridFile, HostileFilesAreRefusedOrReadSafely) {
  Dictionary dictionary;
  std::string kLargestBody;
  // 255 rows of 255 blocks, the largest size read; 256 in either dimension is refused as NotOurs.
  for (int row = 0; row < 255; ++row) kLargestBody += std::string(255, '#') + "\n";
  struct Case {
    const char* name;
    std::string text;
    LoadFailure result;
    Rows rows;  // when read
  };
  // A bad size line gives NotOurs, except a single number, which reads as CutShort. A body with
  // fewer cells than rows times columns, or no line end after its last row, is CutShort.
  // Unreadable bytes and NULs in the body are skipped, so "\x01\xff\x80#.#." still fills a 2 x 2
  // grid, and a bad attribute line is skipped without failing the read.
  const Case cases[] = {
      {"empty file", "", LoadFailure::NotOurs, {}},
      {"no numbers", "abc\n", LoadFailure::NotOurs, {}},
      {"one number", "5\n", LoadFailure::CutShort, {}},
      {"no rows", "0 5\n", LoadFailure::NotOurs, {}},
      {"no columns", "5 0\n", LoadFailure::NotOurs, {}},
      {"negative size", "-1 3\n", LoadFailure::NotOurs, {}},
      {"too many rows", "256 3\n", LoadFailure::NotOurs, {}},
      {"too many columns", "3 256\n", LoadFailure::NotOurs, {}},
      {"size beyond int", "99999999999 3\n", LoadFailure::NotOurs, {}},
      {"negative size beyond int", "3 -99999999999\n", LoadFailure::NotOurs, {}},
      {"body cut short", "2 2\n#.", LoadFailure::CutShort, {}},
      {"body cut short after a refused code", "2 2\n#. ", LoadFailure::CutShort, {}},
      {"comment up to the end of file", "2 2\nAB;no line end", LoadFailure::CutShort, {}},
      {"no body at all", "2 3", LoadFailure::CutShort, {}},
      {"body without its line end", "1 2\nAB", LoadFailure::CutShort, {}},
      {"binary bytes in the body", "2 2\n\x01\xff\x80#.#.\n"s, LoadFailure::None, {"#.", "#."}},
      {"NUL bytes in the body", "1 2\n\0A\0B\n"s, LoadFailure::None, {"AB"}},
      {"attribute square outside the grid",
       "1 1\n.\n0 1 -\n1 0 -\n2 1 -\n1 2 -\n-1 -1 -\n",
       LoadFailure::None,
       {"."}},
      {"attribute numbers beyond int",
       "1 1\n.\n99999999999999999999 1 -\n1 4294967297 |\n",
       LoadFailure::None,
       {"."}},
      {"user set negative", "1 1\n.\n1 1 -5\n", LoadFailure::None, {"."}},
      {"user set above the unconstrained value",
       "1 1\n.\n1 1 1073741824\n1 1 4294967296\n",
       LoadFailure::None,
       {"."}},
      {"user set beyond long", "1 1\n.\n1 1 99999999999999999999999\n", LoadFailure::None, {"."}},
      {"lines of no known form",
       "1 1\n.\n1 1\n1 1 \n1 1 ~\n1 1 a\n\x01\x02\n;\n",
       LoadFailure::None,
       {"."}},
      {"largest size", "255 255\n" + kLargestBody, LoadFailure::None,
       Rows(255, std::string(255, '#'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CrossWord grid(dictionary);
    ASSERT_EQ(ReadText(grid, c.text), c.result);
    if (c.result != LoadFailure::None) {
      EXPECT_EQ(grid.GetRows(), 0);
      continue;
    }
    EXPECT_EQ(GridRows(grid), c.rows);
    ExpectOnlySquareCodes(grid);
    // Each 1 x 1 case holds only attribute lines out of range or of no known form, so the lone
    // square must keep no flags and an unconstrained set.
    if (c.rows.size() == 1 && c.rows[0].size() == 1) {
      EXPECT_EQ(grid.Flags(0, 0), 0u);
      EXPECT_EQ(grid.UserLetters(0, 0), CrossWord::kUnconstrained);
    }
  }
}

// A clue longer than any line buffer is read whole, not cut and re-read
// as another line.
TEST(GridFile, LongClueTextIsReadWhole) {
  Dictionary dictionary;
  // The concept is longer than a line buffer and holds a line end followed by text shaped like an
  // attribute line; reading it in pieces could take "2 1 #" as its own line.
  const std::string keys = std::string(5000, 'A') + "\n2 1 #" + std::string(3000, 'B');
  CrossWord grid(2, 1, dictionary);
  grid.ApplyCode(0, 0, '.');
  grid.ApplyCode(0, 1, '.');
  grid.Clues().SetConcept(0, 0, Direction::Across, keys);
  CrossWord loaded(dictionary);
  ASSERT_EQ(LoadText(loaded, Saved(grid)), 0);
  EXPECT_EQ(loaded.Clues().Concept(0, 0, Direction::Across),
            std::string(5000, 'A') + "2 1 #" + std::string(3000, 'B'));
  EXPECT_EQ(GridRows(loaded), (Rows{".."}));
}

TEST(GridFile, FailedLoadLeavesTheGridAsItWas) {
  Dictionary dictionary;
  auto grid = MakeGrid(dictionary, {"AB", ".#"});
  grid->Clues().SetConcept(0, 0, Direction::Down, "CAT");
  // An empty file, a zero size and 300 columns each make Load return -1 without touching the rows
  // or clues already there.
  for (const std::string text : {"", "0 0\n", "2 300\n.."}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(LoadText(*grid, text), -1);
    EXPECT_EQ(GridRows(*grid), (Rows{"AB", ".#"}));
    EXPECT_EQ(grid->Clues().Concept(0, 0, Direction::Down), "CAT");
  }
}

TEST(GridFile, LoadResetsCursorAndMatchesButKeepsTheLock) {
  auto dictionary = MakeTestDictionary({"AB", "AC"});
  auto grid = MakeGrid(*dictionary, {"A.", ".."});
  grid->SetConstraintsEnabled(true);
  long across = 0;
  long down = 0;
  // ValidChoices fills the across matches, two of them, AB and AC, for the empty square (0,1).
  grid->ValidChoices(0, 1, across, down);
  ASSERT_EQ(across, 2);
  ASSERT_EQ(grid->AcrossMatch(0), "AB");
  grid->Cursor().SetRow(1);
  grid->Cursor().SetCol(1);
  grid->Lock();
  // The cursor at (1,1) would lie outside the new 1 x 3 grid; the load puts it back at (0,0) and
  // clears the matches found for the old grid, while the lock stays set.
  ASSERT_EQ(LoadText(*grid, "1 3\n#.#\n"), 0);
  EXPECT_EQ(GridRows(*grid), (Rows{"#.#"}));
  EXPECT_EQ(grid->Cursor().Row(), 0);
  EXPECT_EQ(grid->Cursor().Col(), 0);
  EXPECT_EQ(grid->MatchCount(Direction::Across), 0);
  EXPECT_EQ(grid->MatchCount(Direction::Down), 0);
  EXPECT_EQ(grid->AcrossMatch(0), "");  // no words of the grid that was there
  EXPECT_TRUE(grid->IsLocked());
}

TEST(GridFile, SaveFileReplacesTheFileOrReportsTheFailure) {
  Dictionary dictionary;
  auto grid = GoldenGrid(dictionary);
  const TempDir dir;
  const std::string path = dir.Path("grid.grd");
  // The file holds other bytes first, so the check shows SaveFile replaces the contents rather
  // than adding to them.
  WriteBytes(path, "old contents");
  // SaveFile returns an empty string on success and a non-empty message on failure.
  EXPECT_EQ(grid->SaveFile(path), "");
  std::ifstream in(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, kGolden);

  // The missing folder is not created, so the save fails.
  EXPECT_NE(grid->SaveFile(dir.Path("missing/grid.grd")), "");
  EXPECT_NE(grid->SaveFile(dir.Path("")), "");  // a directory cannot be replaced by a file
}

}  // namespace
