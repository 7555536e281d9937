// The move a player composes on the board view, without a window: the
// move text BuildMove makes of the tentative tiles, and how clicks and keys
// change the entry.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boardgame/play/MoveEntry.h"
#include "tests/boardgame/GameFixture.h"
#include "tests/support/TestDictionary.h"

namespace {

// The dictionary every MoveEntry test builds. BuildMove does not refuse a move whose word is
// missing from it: HEARTSD in the BuildMove cases is not listed here, yet it is accepted. The
// words only decide which letters a blank may take.
const std::vector<std::string> kWords = {"HEARTS", "HEART", "HAT", "HAS", "HATE", "HE",
                                         "AT",     "LED",   "ED",  "EH",  "DE"};

// Player 1 (DEILNOR) to move; HEARTS lies across row 8 from column 4.
const char* const kAfterHearts = "0 IAEHRST_\n0 IDEILNOR\n1 AHDHEARTS 63 26,TEQONIA\n";
// Player 0 (AEHRST_) to move on an empty board.
const char* const kOpening = "0 IAEHRST_\n0 IDEILNOR\n";

// One tile to lay. Rows and columns count from 1, and the move text names them by letter: row 8 is
// H and column 4 is D, so HEARTS at row 8, column 4 reads "AHDHEARTS".
struct Placed {
  char tile;  // the rack letter laid
  int row;
  int col;
};

// Lays tiles as clicks would: select the tile by its letter, click the square.
void Lay(MoveEntry& entry, const VLGame& game, const std::vector<Placed>& tiles) {
  // Each tile is laid in two steps, a key that selects the first rack tile of that letter and then
  // a click on the square. The 27 is the number of rack places shown, more than any rack here
  // holds, so the key never scrolls the rack.
  for (const Placed& placed : tiles) {
    entry.Key(game, placed.tile, 27);
    entry.ClickSquare(game, placed.row, placed.col);
  }
}

// The Reset arguments are those under which ResetShowsOrHidesTheRack finds the rack shown, so
// clicks and keys act at once. LoadRack takes the rack of the player to move (GetPlayer(-1)).
MoveEntry FreshEntry(const VLGame& game) {
  MoveEntry entry;
  entry.Reset(game, true, false);
  entry.LoadRack(game.GetPlayer(-1));
  return entry;
}

// The blank callback for cases that lay no blank. A call means BuildMove asked about a word, and
// the test fails. 'A' is still returned so that BuildMove can finish.
std::optional<char> NoQuestion(LetterSet, int, const std::string& word) {
  ADD_FAILURE() << "asked about " << word;
  return 'A';
}

using Refusal = MoveEntry::Refusal;

// Faults guarded: a wrong move text, and a Done refused without a word of
// why (a gap among the tiles said nothing).
TEST(MoveEntryTest, BuildMove) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kAfterHearts);
  // Each case lays its tiles on the board after HEARTS and compares either the move text or the
  // refusal's status text. Example: an E at 9,4 under the H forms HE down from row 8, giving
  // "DHDHE". An L at 7,5 and a D at 9,5 run through the board's E at 8,5, giving "DGELED".
  const struct {
    const char* name;
    std::vector<Placed> tiles;
    Refusal result;
    const char* text;  // the move text, or the refusal's status text
  } cases[] = {
      {"nothing laid",
       {},
       Refusal::NothingLaid,
       "No tiles laid: click a rack tile, then a square, then Done"},
      {"one tile below a board tile goes down from the top of the run",
       {{'E', 9, 4}},
       Refusal::None,
       "DHDHE"},
      {"one tile right of a word extends it across", {{'D', 8, 10}}, Refusal::None, "AHDHEARTSD"},
      {"one tile left of a word starts it", {{'D', 8, 3}}, Refusal::None, "AHCDHEARTS"},
      {"a lone tile with no neighbours goes across", {{'D', 2, 2}}, Refusal::None, "ABBD"},
      {"two tiles across under the word", {{'E', 9, 4}, {'D', 9, 5}}, Refusal::None, "AIDED"},
      {"tiles laid in reverse order", {{'D', 9, 5}, {'E', 9, 4}}, Refusal::None, "AIDED"},
      {"down through a board tile", {{'L', 7, 5}, {'D', 9, 5}}, Refusal::None, "DGELED"},
      {"an empty square between tiles",
       {{'E', 10, 1}, {'D', 10, 3}},
       Refusal::Gap,
       "The tiles leave a gap: a word must run without empty squares"},
      {"a gap beyond a board word",
       {{'D', 8, 10}, {'E', 8, 12}},
       Refusal::Gap,
       "The tiles leave a gap: a word must run without empty squares"},
      {"not in one line",
       {{'E', 10, 1}, {'D', 11, 2}},
       Refusal::NotInOneLine,
       "The tiles must lie in one row or one column"},
      {"the third tile leaves the line",
       {{'E', 10, 1}, {'D', 10, 2}, {'L', 11, 2}},
       Refusal::NotInOneLine,
       "The tiles must lie in one row or one column"},
  };
  // Every case starts from a fresh entry, so tiles laid in one case never carry into the next.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MoveEntry entry = FreshEntry(*game);
    Lay(entry, *game, row.tiles);
    std::string text;
    const Refusal refusal = entry.BuildMove(*game, dictionary.get(), NoQuestion, text);
    EXPECT_EQ(refusal, row.result);
    // An accepted move is judged by its text, a refused one by RefusalText. A single comparison
    // therefore covers both kinds of result.
    EXPECT_EQ(refusal == Refusal::None ? text : std::string(RefusalText(refusal)), row.text);
  }
  // With no tiles laid, the hidden rack is still reported instead of NothingLaid. The hidden-rack
  // check therefore comes first.
  SCOPED_TRACE("a hidden rack");
  MoveEntry entry = FreshEntry(*game);
  entry.SetRacksShown(false);
  std::string text;
  const Refusal refusal = entry.BuildMove(*game, dictionary.get(), NoQuestion, text);
  EXPECT_EQ(refusal, Refusal::RackHidden);
  EXPECT_EQ(RefusalText(refusal),
            "Click the rack to see your tiles, then lay a word and click Done");
}

// An exchange sends "P" and the marked tiles in rack order; tiles laid
// before Pass count as marked.
TEST(MoveEntryTest, ExchangeText) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kAfterHearts);
  // Rack DEILNOR. Keys "rd" mark R and D but the text lists D first, as the rack does, giving
  // "PDR". The N laid at 10,1 before discard mode counts as marked, so with 'o' the text is "PNO".
  const struct {
    const char* name;
    std::vector<Placed> laidBefore;
    std::string keys;
    const char* text;
  } cases[] = {
      {"nothing marked", {}, "", "P"},
      {"keys mark tiles", {}, "rd", "PDR"},
      {"a second key of a marked letter changes nothing", {}, "dd", "PD"},
      {"tiles laid before Pass", {{'N', 10, 1}}, "o", "PNO"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MoveEntry entry = FreshEntry(*game);
    Lay(entry, *game, row.laidBefore);
    entry.SetDiscardMode(true);
    // In discard mode a key marks the first tile of its letter. It does not select that tile.
    for (const char key : row.keys) entry.Key(*game, key, 27);
    std::string text;
    ASSERT_EQ(entry.BuildMove(*game, dictionary.get(), NoQuestion, text), Refusal::None);
    EXPECT_EQ(text, row.text);
  }
}

// A blank that one letter fits is filled in silently; with more letters the
// player is asked, with the position counted from 0; without words the
// blank stays open.
TEST(MoveEntryTest, BlankLetters) {
  const auto dictionary = MakeTestDictionary(kWords);
  const auto onlyHat = MakeTestDictionary({"HAT", "HEARTS"});
  const auto none = std::make_unique<Dictionary>();
  auto game = LoadedGame(*dictionary, {}, kOpening);
  // HA_ across row 8 from column 7, taken from the opening rack AEHRST_. The same laid entry goes
  // to BuildMove four times below, and each call builds its text from the unchanged tiles.
  const std::vector<Placed> hatWithBlank = {{'H', 8, 7}, {'A', 8, 8}, {'_', 8, 9}};

  MoveEntry entry = FreshEntry(*game);
  Lay(entry, *game, hatWithBlank);
  std::string text;
  ASSERT_EQ(entry.BuildMove(*game, onlyHat.get(), NoQuestion, text), Refusal::None);
  // A blank's letter is written in lower case. Only HAT fits HA_ in onlyHat, so t is chosen
  // without asking, and the text is across, row H, column G, "HAt".
  EXPECT_EQ(text, "AHGHAt");

  std::vector<std::string> asked;
  auto chooseS = [&](LetterSet mask, int position, const std::string& word) {
    asked.push_back(std::to_string(position) + " " + word + " " + std::to_string(mask));
    return 'S';
  };
  ASSERT_EQ(entry.BuildMove(*game, dictionary.get(), chooseS, text), Refusal::None);
  EXPECT_EQ(text, "AHGHAs");
  // A LetterSet has bit (letter - 'A') per letter. S is bit 18 and T is bit 19, so the mask is
  // 262144 + 524288 = 786432, the letters of HAS and HAT among kWords. Position 2 is the blank's
  // place in HA_, counted from 0.
  const LetterSet st = (1u << ('S' - 'A')) | (1u << ('T' - 'A'));
  EXPECT_EQ(asked, std::vector<std::string>{"2 HA_ " + std::to_string(st)});

  ASSERT_EQ(entry.BuildMove(*game, none.get(), NoQuestion, text), Refusal::None);
  EXPECT_EQ(text, "AHGHA_");

  // Backing out of the question makes no move at all.
  text = "untouched";
  // An empty optional stands for a player who closed the question. BuildMove then refuses and
  // leaves the text argument as it was.
  auto backOut = [](LetterSet, int, const std::string&) { return std::optional<char>(); };
  EXPECT_EQ(entry.BuildMove(*game, dictionary.get(), backOut, text), Refusal::BlankNotChosen);
  EXPECT_EQ(text, "untouched");
}

// Clicks on squares: lay, take back, move the last laid tile.
TEST(MoveEntryTest, SquareClicks) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kAfterHearts);

  // D (rack index 0) is laid at 9,4, then E (index 1) is selected. The click on the D's square
  // takes it back, and the square it emptied is reported once by TakeErasedSquares.
  SCOPED_TRACE("a click on a tentative tile takes it back; the selection stays");
  MoveEntry entry = FreshEntry(*game);
  Lay(entry, *game, {{'D', 9, 4}});
  entry.Key(*game, 'E', 27);
  const int e = entry.SelectedTile();
  entry.ClickSquare(*game, 9, 4);
  EXPECT_EQ(entry.SlotsInUse(0), 0);
  EXPECT_EQ(entry.SelectedTile(), e);
  ASSERT_EQ(entry.TakeErasedSquares().size(), 1u);

  // After Lay's click the selection is gone, so a click on 9,6 moves the D laid last from 9,4 to
  // 9,6. The old square is the one erased square reported.
  SCOPED_TRACE("with nothing selected a click moves the tile laid last");
  entry = FreshEntry(*game);
  Lay(entry, *game, {{'D', 9, 4}});
  entry.ClickSquare(*game, 9, 6);
  EXPECT_EQ(entry.GetSlot(0, 0).col, 6);
  EXPECT_EQ(entry.TakeErasedSquares().size(), 1u);

  // The first click takes back the D at 9,6. Nothing is then selected and no tile was laid last,
  // so the click on 10,6 lays nothing, and BuildMove finds nothing laid.
  SCOPED_TRACE("once the last laid tile was taken back, a click lays nothing");
  entry.ClickSquare(*game, 9, 6);
  entry.ClickSquare(*game, 10, 6);
  EXPECT_EQ(entry.SlotsInUse(0), 0);
  EXPECT_EQ(entry.LastPlaced(), -1);
  std::string text;
  EXPECT_EQ(entry.BuildMove(*game, dictionary.get(), NoQuestion, text), Refusal::NothingLaid);

  // 8,4 holds the board's H, so the click lays nothing and the D stays selected.
  SCOPED_TRACE("squares holding tiles take nothing");
  entry.Key(*game, 'D', 27);
  entry.ClickSquare(*game, 8, 4);
  EXPECT_EQ(entry.SlotsInUse(0), 0);
  EXPECT_EQ(entry.SelectedTile(), 0);

  // Laying D at 9,4 uses up the only D. Selecting that D again and clicking 9,5 moves it, which
  // leaves one slot in use rather than two.
  SCOPED_TRACE("a tile of an own rack laid again moves");
  entry.ClickSquare(*game, 9, 4);
  entry.Key(*game, 'D', 27);
  EXPECT_EQ(entry.SelectedTile(), 0) << "the only D, though laid";
  entry.ClickSquare(*game, 9, 5);
  EXPECT_EQ(entry.SlotsInUse(0), 1);
  EXPECT_EQ(entry.GetSlot(0, 0).col, 5);
}

// Rack clicks and keys select tiles and scroll a rack wider than the box.
TEST(MoveEntryTest, RackClicksAndKeys) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kAfterHearts);  // DEILNOR
  constexpr int kVisible = 3;

  // Rack positions for ClickRack count from 1 among the shown places: with no scroll, position 2
  // selects tile 1 (E) and position 3 selects tile 2 (I).
  MoveEntry entry = FreshEntry(*game);
  EXPECT_EQ(entry.Rack(), "DEILNOR");
  entry.ClickRack(*game, 2, kVisible);
  EXPECT_EQ(entry.SelectedTile(), 1);
  entry.ClickRack(*game, 3, kVisible);
  EXPECT_EQ(entry.SelectedTile(), 2) << "a selection moves to the tile clicked";

  // Tile 2 (I) is still selected, so the click on 9,4 lays it. Position 3 on the rack is that same
  // tile, and clicking it there takes it back off the board and keeps it selected.
  SCOPED_TRACE("a placed tile of an own rack clicked on the rack is taken back and selected");
  entry.ClickSquare(*game, 9, 4);
  EXPECT_EQ(entry.SlotsInUse(2), 1);
  entry.ClickRack(*game, 3, kVisible);
  EXPECT_EQ(entry.SlotsInUse(2), 0);
  EXPECT_EQ(entry.SelectedTile(), 2);

  SCOPED_TRACE("scrolling");
  // Position 0 scrolls left and stops at 0. A position beyond the three shown scrolls right, here
  // to 2, and position 0 then steps back to 1. Position p then selects tile scroll + p - 1, so
  // position 1 at scroll 1 is tile 1.
  entry.ClickRack(*game, 0, kVisible);
  EXPECT_EQ(entry.RackScroll(1), 0) << "never below 0";
  entry.ClickRack(*game, kVisible + 2, kVisible);
  EXPECT_EQ(entry.RackScroll(1), 2);
  entry.ClickRack(*game, 0, kVisible);
  EXPECT_EQ(entry.RackScroll(1), 1);
  entry.ClickRack(*game, 1, kVisible);
  EXPECT_EQ(entry.SelectedTile(), 1) << "positions count from the first tile shown";

  SCOPED_TRACE("a key selects the first such tile and scrolls it into view");
  // R is tile 6 of DEILNOR. To show it as the last of three places the scroll becomes 6 - 3 + 1 =
  // 4. D is tile 0, which brings the scroll back to 0.
  entry.Key(*game, 'r', kVisible);
  EXPECT_EQ(entry.SelectedTile(), 6);
  EXPECT_EQ(entry.RackScroll(1), 4);
  entry.Key(*game, 'd', kVisible);
  EXPECT_EQ(entry.RackScroll(1), 0);
  entry.Key(*game, 'z', kVisible);
  EXPECT_EQ(entry.SelectedTile(), -1) << "a letter not on the rack only clears the selection";

  SCOPED_TRACE("a hidden rack is only revealed by the first key");
  entry.SetRacksShown(false);
  entry.Key(*game, 'd', kVisible);
  EXPECT_TRUE(entry.RacksShown());
  EXPECT_EQ(entry.SelectedTile(), -1);

  // Clicks on positions 1, 2, 1 and 3 mark tile 0, mark tile 1, unmark tile 0 and mark tile 2.
  // Selection stays cleared throughout.
  SCOPED_TRACE("in discard mode a rack click marks and a second click unmarks");
  entry.SetDiscardMode(true);
  entry.ClickRack(*game, 1, kVisible);
  entry.ClickRack(*game, 2, kVisible);
  entry.ClickRack(*game, 1, kVisible);
  entry.ClickRack(*game, 3, kVisible);
  EXPECT_FALSE(entry.IsMarked(0));
  EXPECT_TRUE(entry.IsMarked(1));
  EXPECT_TRUE(entry.IsMarked(2));
  EXPECT_EQ(entry.SelectedTile(), -1);
}

// A letter of a pool rack may be laid as often as the pool holds it (at
// most six times), of an unlimited rack six times.
TEST(MoveEntryTest, RackTypesLayALetterSeveralTimes) {
  const auto dictionary = MakeTestDictionary(kWords);
  const struct {
    RackType type;
    int poolCount;
    int laid;
  } cases[] = {{RackType::Pool, 2, 2}, {RackType::Pool, 9, 6}, {RackType::Unlimited, 9, 6}};
  // The pool holds only E, so each rack in this case is drawn from E tiles alone. Eight lays are
  // tried, more than the limit of six, and SlotsInUse of the E counts how many succeeded: min(pool
  // count, 6) for a pool rack and 6 for an unlimited one.
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.type));
    GameRules rules;
    rules.rackType = row.type;
    rules.counts = {};
    rules.counts[LetterIndex('E')] = row.poolCount;
    auto game = LoadedGame(*dictionary, rules, "0 I\n0 I\n");
    MoveEntry entry = FreshEntry(*game);
    const int e = static_cast<int>(entry.Rack().find('E'));
    ASSERT_GE(e, 0) << entry.Rack();
    for (int col = 1; col <= 8; ++col) {
      // Position e + 1 with 27 places shown and no scroll selects rack tile e, the first E.
      entry.ClickRack(*game, e + 1, 27);
      entry.ClickSquare(*game, 8, col);
    }
    EXPECT_EQ(entry.SlotsInUse(e), row.laid);
  }
}

// Each turn starts empty; the rack is shown or hidden by the settings.
TEST(MoveEntryTest, ResetShowsOrHidesTheRack) {
  const auto dictionary = MakeTestDictionary(kWords);
  auto game = LoadedGame(*dictionary, {}, kOpening);
  MoveEntry entry = FreshEntry(*game);
  // H is tile 2 of AEHRST_, so SlotsInUse(2) counts the H laid at the centre.
  Lay(entry, *game, {{'H', 8, 8}});
  entry.SetDiscardMode(true);
  // Drains the erased squares gathered so far, so the single square counted after Reset is the one
  // Reset itself empties.
  entry.TakeErasedSquares();

  entry.Reset(*game, true, true);
  EXPECT_EQ(entry.SlotsInUse(2), 0);
  EXPECT_FALSE(entry.DiscardMode());
  EXPECT_EQ(entry.LastPlaced(), -1);
  EXPECT_EQ(entry.TakeErasedSquares().size(), 1u);
  EXPECT_FALSE(entry.RacksShown()) << "two humans, HideRacks";
  entry.Reset(*game, true, false);
  EXPECT_TRUE(entry.RacksShown());
  game->GetPlayer(0).SetComputer();
  entry.Reset(*game, false, false);
  EXPECT_FALSE(entry.RacksShown()) << "a computer's rack, ShowRacks 0";
  game->GetPlayer(1).SetComputer();
  game->GetPlayer(0).SetHuman();
  entry.Reset(*game, false, true);
  EXPECT_TRUE(entry.RacksShown()) << "one human";
}

}  // namespace
