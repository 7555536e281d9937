// What the board view shows, read back from its picture: premium marks,
// tile colours, the rack, and the red marks of the "Override" question.

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/image.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "boardgame/app/VLCanvas.h"
#include "boardgame/rules/OverrideQuestion.h"
#include "gamewin/ColourNames.h"
#include "gamewin/GameMenu.h"
#include "gamewin/TextContrast.h"
#include "tests/boardgame/app/WinVLFixture.h"
#include "tests/gamewin/Screenshot.h"

namespace {

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& rgb) {
  return out << "(" << rgb.red << ", " << rgb.green << ", " << rgb.blue << ")";
}

Rgb RgbOf(int colour) {
  const wxColour c = NamedColour(colour);
  return {c.Red(), c.Green(), c.Blue()};
}

constexpr int kCyan = 5;
constexpr int kGrey = 6;
constexpr int kGreen = 7;
constexpr int kLightGrey = 8;
constexpr int kRed = 13;
constexpr int kYellow = 18;

class WinVLPixelTest : public WinVLTest {
 protected:
  Rgb At(int x, int y) {
    const wxImage image = Canvas().Snapshot();
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
  }
  // HEARTS across row 8 from column 4, player 2 to move with L and I,
  // which make bad cross words on row 9; the dictionary knows LI.
  void LoadHeartsGame() {
    WriteIni("Dictionary=few.dic\n");
    ASSERT_EQ(WriteTestDictionary(dir_.Path("few.dic"), {"HEARTS", "LI"}), "");
    WriteBytes(dir_.Path("game.gam"), "1 2\n0 IAEHRST_\n0 IDEILNOR\n1 AHDHEARTS 63 26,TEQONIA\n");
    StartUp();
    ScriptedPrompts prompts;
    prompts.AnswerFile(wxString::FromUTF8(dir_.Path("game.gam")));
    Command(GameMenu::kLoadGame);
  }
  // A point of a square's fill away from its mark.
  Rgb SquareFill(int row, int col) {
    const wxPoint centre = SquareCentre(row, col);
    return At(centre.x + Canvas().GetCellWidth() / 3, centre.y - Canvas().GetCellHeight() / 3);
  }
  // A point of a tile's face clear of its letter and value.
  Rgb TileFace(int x, int y) {
    return At(x + Canvas().GetCellWidth() * 9 / 10, y + Canvas().GetCellHeight() * 3 / 10);
  }
  Rgb BoardTile(int row, int col) {
    const wxPoint corner = BoardTileAt(row, col);
    return TileFace(corner.x, corner.y);
  }
  Rgb RackTile(int index) {
    const wxPoint corner = RackTileAt(index);
    return TileFace(corner.x, corner.y);
  }
  // The dark pixels around the letter of the first rack tile: none while
  // the rack is drawn face down.
  int RackLetterPixels() {
    const wxPoint origin = Canvas().GetRackOrigin();
    const int cw = Canvas().GetCellWidth();
    const int ch = Canvas().GetCellHeight();
    const wxPoint letter(origin.x + cw / 2 + 2 * cw / 5, origin.y + 5 + 2 * ch / 5);
    const wxImage image = Canvas().Snapshot();
    int dark = 0;
    for (int x = letter.x - cw / 4; x <= letter.x + cw / 4; ++x) {
      for (int y = letter.y - ch / 4; y <= letter.y + ch / 4; ++y) {
        dark += image.GetRed(x, y) < 100 ? 1 : 0;
      }
    }
    return dark;
  }
  // The board's tiles with a printed letter (not blanks) of that owner, or
  // of anyone for -1.
  int LetterTiles(int owner = -1) {
    const TavlorBoard& board = Game().GetBoard();
    int count = 0;
    for (int row = 1; row <= board.Rows(); ++row) {
      for (int col = 1; col <= board.Cols(); ++col) {
        if (board.HasTile(row, col) && !board.IsBlankTile(row, col) &&
            (owner < 0 || board.Owner(row, col) == owner))
          ++count;
      }
    }
    return count;
  }
  wxPoint BoardTileAt(int row, int col) {
    return {col * Canvas().GetCellWidth(), row * Canvas().GetCellHeight()};
  }
  wxPoint RackTileAt(int index) {
    const wxPoint origin = Canvas().GetRackOrigin();
    const int cw = Canvas().GetCellWidth();
    return {origin.x + index * cw + cw / 2, origin.y + 5};
  }
  // How far the letter of the tile at (x, y) stands out on its face: the
  // best contrast of a pixel of the letter's area (clear of the tile's
  // outline) with the face.
  double LetterContrast(wxPoint tile) {
    const wxImage image = Canvas().Snapshot();
    const Rgb face = TileFace(tile.x, tile.y);
    const wxColour faceColour(face.red, face.green, face.blue);
    const int w = Canvas().GetCellWidth();
    const int h = Canvas().GetCellHeight();
    double best = 1;
    for (int y = tile.y + h / 6; y < tile.y + 2 * h / 3; ++y) {
      for (int x = tile.x + w / 6; x < tile.x + 2 * w / 3; ++x) {
        const wxColour pixel(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        best = std::max(best, ContrastRatio(pixel, faceColour));
      }
    }
    return best;
  }
  // The box of the pixels that stand out on the tile's face (its letter and
  // points) within the part of the tile at (x, y) given in fractions of
  // the cell from left, top, right, bottom.
  wxRect InkOfTile(wxPoint tile, double left, double top, double right, double bottom) {
    const wxImage image = Canvas().Snapshot();
    const Rgb face = TileFace(tile.x, tile.y);
    const wxColour faceColour(face.red, face.green, face.blue);
    const int w = Canvas().GetCellWidth();
    const int h = Canvas().GetCellHeight();
    wxRect ink;
    for (int y = tile.y + static_cast<int>(top * h); y < tile.y + static_cast<int>(bottom * h);
         ++y) {
      for (int x = tile.x + static_cast<int>(left * w); x < tile.x + static_cast<int>(right * w);
           ++x) {
        const wxColour pixel(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        if (ContrastRatio(pixel, faceColour) < 3) continue;
        ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
      }
    }
    return ink;
  }
  // A player 1 tile of cell x cell pixels bearing ch (' ' none) and value
  // (0 none).
  wxImage TilePicture(int cell, char ch, int value) {
    const wxPoint corner(2, 2);
    Canvas().UseResource(VLCanvas::kPlayer1Tile);
    Canvas().DrawTile(corner.x, corner.y, cell, cell, ch, value);
    return Canvas().Snapshot().GetSubImage(wxRect(corner, wxSize(cell, cell)));
  }
  // The box of what a tile shows beyond a blank tile when it bears ch and
  // value; with least a contrast above 1, only the pixels that stand out
  // that much on the blank tile.
  wxRect TileDrawing(int cell, char ch, int value, double least = 1) {
    const wxImage blank = TilePicture(cell, ' ', 0);
    const wxImage tile = TilePicture(cell, ch, value);
    wxRect ink;
    for (int y = 0; y < cell; ++y) {
      for (int x = 0; x < cell; ++x) {
        const wxColour pixel(tile.GetRed(x, y), tile.GetGreen(x, y), tile.GetBlue(x, y));
        const wxColour under(blank.GetRed(x, y), blank.GetGreen(x, y), blank.GetBlue(x, y));
        if (pixel == under || ContrastRatio(pixel, under) < least) continue;
        ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
      }
    }
    return ink;
  }
};

TEST_F(WinVLPixelTest, SquaresAndPremiumMarks) {
  WriteIni("");
  StartUp();
  NewGame();
  const struct {
    int row, col;
    int centre;  // the mark's colour at the centre, or the fill's
  } squares[] = {
      {8, 8, kRed},    // "B": a red plus
      {1, 1, kRed},    // "C": plus and cross
      {1, 4, kBlack},  // "b": a black plus
      {1, 2, kCyan},   // "a": no mark
  };
  for (const auto& square : squares) {
    SCOPED_TRACE(testing::Message() << square.row << " " << square.col);
    const wxPoint centre = SquareCentre(square.row, square.col);
    EXPECT_EQ(At(centre.x, centre.y), RgbOf(square.centre));
    EXPECT_EQ(SquareFill(square.row, square.col), RgbOf(kCyan));
  }
  // Outside the board, the background.
  EXPECT_EQ(At(3, 3), RgbOf(kWhite));
}

TEST_F(WinVLPixelTest, TilesInTheirColours) {
  WriteIni("ShowOwners=1\n");
  StartUp();
  NewGame();
  RevealRack();
  const wxPoint origin = Canvas().GetRackOrigin();
  const int ch = Canvas().GetCellHeight();
  EXPECT_EQ(At(origin.x + 2, origin.y + 2), RgbOf(kGreen)) << "the rack";
  EXPECT_EQ(At(origin.x + 2, origin.y + ch + 7), RgbOf(kGrey)) << "its base";
  EXPECT_EQ(RackTile(0), RgbOf(kWhite)) << "player 1's colour";

  ClickRackTile(0);
  EXPECT_EQ(RackTile(0), RgbOf(kRed)) << "selected";
  ClickSquare(8, 8);
  EXPECT_EQ(RackTile(0), RgbOf(kLightGrey)) << "laid";
  EXPECT_EQ(BoardTile(8, 8), RgbOf(kLightGrey)) << "a tentative tile";
  ClickSquare(8, 8);
  EXPECT_EQ(SquareFill(8, 8), RgbOf(kCyan)) << "taken back";
  Button("Pass");
  ClickRackTile(1);
  EXPECT_EQ(RackTile(1), RgbOf(kLightGrey)) << "marked for the exchange";
  Canvas().ResetMove();

  // Rounds of two computer moves, until some were words (a rack may have
  // none to lay and exchange instead).
  for (int round = 0; round < 5 && LetterTiles() <= 3; ++round) {
    Button("Auto");
    Button("Auto");
  }
  const TavlorBoard& board = Game().GetBoard();
  int checked = 0;
  for (int row = 1; row <= board.Rows(); ++row) {
    for (int col = 1; col <= board.Cols(); ++col) {
      if (!board.HasTile(row, col) || board.IsBlankTile(row, col)) continue;
      SCOPED_TRACE(testing::Message() << row << " " << col);
      EXPECT_EQ(BoardTile(row, col), RgbOf(board.Owner(row, col) == 0 ? kWhite : kYellow));
      ++checked;
    }
  }
  EXPECT_GT(checked, 3);
  EXPECT_EQ(RackTile(0), RgbOf(kWhite)) << "player 1 to move again";
}

// Fault: player 3's default tiles were blue with black letters on them.
// Every player's tiles, on the board and on the rack, and the selected
// tile show their letters in a colour that reads well on them.
TEST_F(WinVLPixelTest, LettersReadWellOnEveryDefaultTileColour) {
  WriteIni("ShowOwners=1\n");
  StartUp();
  NewGame(1, 4);
  constexpr double kReadable = 4.5;
  const int playerColours[] = {kWhite, kYellow, kBlue, kGreen};
  for (int player = 0; player < 4; ++player) {
    SCOPED_TRACE(testing::Message() << "player " << player + 1);
    ASSERT_EQ(Game().CurrentPlayer(), player);
    RevealRack();
    EXPECT_EQ(RackTile(0), RgbOf(playerColours[player])) << "the rack";
    EXPECT_GE(LetterContrast(RackTileAt(0)), kReadable) << "the rack";
    Button("Auto");
  }
  const TavlorBoard& board = Game().GetBoard();
  // A player who passed or laid only blanks has no tile to look at yet.
  const int players[] = {0, 1, 2, 3};
  const auto ownsATile = [this](int player) { return LetterTiles(player) > 0; };
  for (int turn = 0; turn < 12 && !std::all_of(std::begin(players), std::end(players), ownsATile);
       ++turn) {
    RevealRack();
    Button("Auto");
  }
  int checked[4] = {};
  for (int row = 1; row <= board.Rows(); ++row) {
    for (int col = 1; col <= board.Cols(); ++col) {
      if (!board.HasTile(row, col) || board.IsBlankTile(row, col)) continue;
      SCOPED_TRACE(testing::Message() << row << " " << col);
      const int owner = board.Owner(row, col);
      ASSERT_EQ(BoardTile(row, col), RgbOf(playerColours[owner]));
      EXPECT_GE(LetterContrast(BoardTileAt(row, col)), kReadable);
      ++checked[owner];
    }
  }
  for (int player = 0; player < 4; ++player) EXPECT_GT(checked[player], 0) << player + 1;
  RevealRack();
  ClickRackTile(0);
  ASSERT_EQ(RackTile(0), RgbOf(kRed));
  EXPECT_GE(LetterContrast(RackTileAt(0)), kReadable) << "selected";
}

// Fault: a tile's letter filled a third of it and its points were too
// small to read. The letter fills at least two fifths of the tile's height
// (below it the points keep clear of the tails of J and Q), the points are
// at least 7 pixels high, and both stay clear of the tile's edge.
TEST_F(WinVLPixelTest, TileLettersFillTheTileAndPointsRead) {
  WriteIni("");
  StartUp();
  NewGame();
  RevealRack();
  const std::string& rack = Canvas().Entry().Rack();
  const int h = Canvas().GetCellHeight();
  int checked = 0;
  for (std::size_t index = 0; index < rack.size(); ++index) {
    // Letters with ink at their top and bottom across the middle and
    // one-digit points (Z's 10 reaches in under its letter); the parts
    // measured keep clear of the tile's rounded outline.
    if (std::string_view("ABDEFHIKLMNPRTUVWXY").find(rack[index]) == std::string_view::npos)
      continue;
    SCOPED_TRACE(rack[index]);
    const wxPoint tile = RackTileAt(static_cast<int>(index));
    const wxRect letter = InkOfTile(tile, 0.15, 0.08, 0.62, 0.8);
    EXPECT_GE(letter.height * 100, 40 * h);
    EXPECT_LE(letter.height * 100, 62 * h);
    const wxRect points = InkOfTile(tile, 0.62, 0.55, 0.9, 0.92);
    EXPECT_GE(points.height, 7);
    EXPECT_LE(points.GetBottom(), tile.y + h - 3);  // clear of the edge
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// Fault: a tile's points touched or ran into its letter: the 1 of Q's 10
// into Q's tail in the default window, the 10 into the foot of E and Z
// with large cells, single digits into K, N and T in the least window.
// Every letter, drawn apart from its points, leaves a clear row or column
// between its ink and that of a one- or two-digit value, on the least
// tiles that show points, in the default window and with large cells.
TEST_F(WinVLPixelTest, TilePointsStayClearOfEveryLetter) {
  WriteIni("");
  StartUp();
  NewGame();
  const int defaultCell = Canvas().GetCellHeight();
  Frame().SetClientSize(Frame().GetMinClientSize());
  PumpEvents(50);
  int leastCell = Canvas().GetCellHeight();
  while (leastCell < defaultCell && TileDrawing(leastCell, ' ', 1).IsEmpty()) ++leastCell;
  ASSERT_LT(leastCell, defaultCell);
  for (const int cell : {leastCell, defaultCell, 40}) {
    SCOPED_TRACE(testing::Message() << cell << " px cells");
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      SCOPED_TRACE(letter);
      const wxRect ink = TileDrawing(cell, letter, 0);
      ASSERT_FALSE(ink.IsEmpty());
      for (const int value : {1, 10, 88}) {
        const wxRect points = TileDrawing(cell, ' ', value);
        ASSERT_FALSE(points.IsEmpty()) << value;
        EXPECT_TRUE(ink.GetBottom() + 1 < points.GetTop() || ink.GetRight() + 1 < points.GetLeft())
            << value << ": letter " << ink.x << "," << ink.y << " " << ink.width << " x "
            << ink.height << ", points " << points.x << "," << points.y << " " << points.width
            << " x " << points.height;
      }
    }
  }
}

// Fault: in the least window a tile's points were digits 4 pixels high in
// the grey of their smoothing: 13 read as 11. At every cell size from the
// least window's up, a tile's points are left out (the letter alone) or
// drawn at least 7 pixels high, in dark ink across the whole of their
// digits, with a clear row above the tile's edge; the default window's
// tiles show them.
TEST_F(WinVLPixelTest, TilePointsReadOrAreLeftOut) {
  WriteIni("");
  StartUp();
  NewGame();
  const int defaultCell = Canvas().GetCellHeight();
  Frame().SetClientSize(Frame().GetMinClientSize());
  PumpEvents(50);
  const int leastCell = Canvas().GetCellHeight();
  ASSERT_LT(leastCell, defaultCell);
  for (int cell = leastCell; cell <= 40; ++cell) {
    SCOPED_TRACE(testing::Message() << cell << " px cells");
    for (const int value : {1, 3, 8, 10, 13}) {
      SCOPED_TRACE(value);
      const wxRect drawn = TileDrawing(cell, ' ', value);
      if (drawn.IsEmpty()) {
        EXPECT_LT(cell, defaultCell) << "left out";
        continue;
      }
      const wxRect readable = TileDrawing(cell, ' ', value, 4.5);
      const wxRect dark = TileDrawing(cell, ' ', value, 12);
      EXPECT_GE(readable.height, 7) << drawn.width << " x " << drawn.height << " drawn";
      // Smudged digits have grey strokes: the dark ink falls short of them.
      EXPECT_GE(dark.width, drawn.width - 2) << dark.width << " of " << drawn.width << " wide";
      EXPECT_GE(dark.height, drawn.height - 1) << dark.height << " of " << drawn.height << " high";
      EXPECT_LE(drawn.GetBottom(), cell - 3) << "clear of the edge";
    }
  }
}

// With two humans each rack starts hidden: tiles without faces, until a
// click in the rack band or a letter key shows it. Fault: a key showed the
// tiles under "Player 2 get ready!"; the prompt follows the rack either way.
TEST_F(WinVLPixelTest, HiddenRack) {
  const struct {
    const char* how;
    bool key;  // a letter of the rack typed, or a click on its first tile
  } reveals[] = {
      {"a click", false},
      {"a letter key", true},
  };
  for (const auto& c : reveals) {
    SCOPED_TRACE(c.how);
    WriteIni("");
    StartUp();
    NewGame();
    RevealRack();
    Button("Pass");
    Button("Done");
    EXPECT_FALSE(Canvas().RacksShown());
    EXPECT_EQ(StatusText(), "Player 2 get ready!");
    EXPECT_EQ(RackLetterPixels(), 0) << "no letter";
    if (c.key) {
      Type(Canvas().Entry().Rack().at(0));
    } else {
      ClickRackTile(0);
    }
    EXPECT_TRUE(Canvas().RacksShown());
    EXPECT_EQ(StatusText(), "Player 2 make your move!");
    EXPECT_GT(RackLetterPixels(), 5) << "the letter";
    EXPECT_EQ(Canvas().Entry().SelectedTile(), -1) << "revealing selects nothing";
    Frame().Close(true);
    PumpEvents(10);
  }
}

// Fault: a failed Load put the game back with its rack face up while the
// "Load failed" box was open, and hid it again only after the box: two
// people play, and the rack of the player to move showed to whoever sat
// at the screen.
TEST_F(WinVLPixelTest, RackStaysHiddenWhileLoadFailedIsOpen) {
  WriteIni("");
  StartUp();
  NewGame();
  ASSERT_FALSE(Canvas().RacksShown());
  const std::string bad = dir_.Path("bad.gam");
  WriteBytes(bad, "1 2\n0 IAEHRST_\n0 IDEILNOR\n5 P\n");  // turn 5 where turn 1 is due
  ScriptedPrompts prompts;
  prompts.AnswerFile(wxString::FromUTF8(bad)).AnswerMessage(wxOK, [this] {
    EXPECT_FALSE(Canvas().RacksShown());
    EXPECT_EQ(RackLetterPixels(), 0) << "face down while the box is open";
  });
  Command(GameMenu::kLoadGame);
  EXPECT_EQ(prompts.GetQuestions().back().caption, "Load failed");
  EXPECT_FALSE(Canvas().RacksShown());
  EXPECT_EQ(StatusText(), "Player 1 get ready!");
  EXPECT_EQ(RackLetterPixels(), 0) << "face down after the box";
}

// Fault: after a computer move the rack flag was put back to what it was
// before the move, after the next player's rack had been drawn: a rack
// drawn face up under "Player 1 get ready!", or face down under "make your
// move!" and then face up at the next click, whoever sat there. Two people
// and the computer play; the picture, the flag and the prompt must agree
// with the settings for the human to move.
TEST_F(WinVLPixelTest, RackAfterAComputerMoveFollowsTheSettings) {
  const struct {
    const char* misc;
    bool shown;  // player 1's rack after the computer's move
  } cases[] = {
      {"ShowRacks=1\nHideRacks=1\n", false},
      {"ShowRacks=0\nHideRacks=0\n", true},
      {"ShowRacks=0\nHideRacks=1\n", false},
      {"ShowRacks=1\nHideRacks=0\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.misc);
    WriteIni(c.misc);
    StartUp();
    NewGame(1, 3);
    // The second round: the computer's own turn has set the flag by
    // ShowRacks before its move.
    for (int round = 0; round < 2; ++round) {
      for (int human = 0; human < 2; ++human) {
        Button("Pass");
        Button("Done");
      }
      ASSERT_EQ(Game().CurrentPlayer(), 2);
      if (round == 0) Button("Run");
      ASSERT_TRUE(PumpUntil([this] { return Game().CurrentPlayer() == 0; }, 10000));
    }
    EXPECT_EQ(Canvas().RacksShown(), c.shown);
    EXPECT_EQ(StatusText(), c.shown ? "Player 1 make your move!" : "Player 1 get ready!");
    if (c.shown) {
      EXPECT_GT(RackLetterPixels(), 5) << "face up";
    } else {
      EXPECT_EQ(RackLetterPixels(), 0) << "face down";
    }
    Frame().Close(true);
    PumpEvents(10);
  }
}

// While "Override" asks about a bad cross word, red arrows in the margins
// point at its square; the answer erases them.
TEST_F(WinVLPixelTest, OverrideMarksTheBadCrossWord) {
  LoadHeartsGame();
  ASSERT_EQ(Game().CurrentPlayer(), 1);
  RevealRack();
  Type('L');
  ClickSquare(9, 4);
  Type('I');
  ClickSquare(9, 5);

  const int cw = Canvas().GetCellWidth();
  const int ch = Canvas().GetCellHeight();
  wxString question;
  Rgb colArrow{};
  Rgb rowArrow{};
  int row = 0;
  int col = 0;
  ScriptedPrompts prompts;
  prompts.AnswerMessage(wxNO, [&] {
    question = prompts.GetQuestions().back().message;
    row = question[15].GetValue() - 'A' + 1;
    col = question[17].GetValue() - 'A' + 1;
    colArrow = At(col * cw + cw / 2, ch / 4);
    rowArrow = At(cw / 4, row * ch + ch / 2);
  });
  Button("Done");
  ASSERT_TRUE(question.StartsWith("Bad Kestrix at ")) << question;
  EXPECT_TRUE(question.EndsWith("! - accept anyway?")) << question;
  EXPECT_EQ(row, 9);
  EXPECT_EQ(colArrow, RgbOf(kRed));
  EXPECT_EQ(rowArrow, RgbOf(kRed));
  EXPECT_EQ(At(col * cw + cw / 2, ch / 4), RgbOf(kWhite)) << "erased";
  EXPECT_EQ(At(cw / 4, row * ch + ch / 2), RgbOf(kWhite));
  EXPECT_EQ(Game().CurrentPlayer(), 1) << "refused";
}

// The question came to the window as text that the board view parsed back
// for the square to mark. The typed question's kind, word and square reach
// the window: its words read as before, a bad cross word's square is
// marked wherever it lies, and an unknown word marks nothing.
TEST_F(WinVLPixelTest, OverrideQuestionBringsItsKindWordAndSquare) {
  using Kind = OverrideQuestion::Kind;
  LoadHeartsGame();
  const struct {
    const char* what;
    OverrideQuestion question;
    const char* message;
    bool marked;
  } cases[] = {
      {"bad cross word",
       {Kind::BadCrossWord, "LI", {3, 12}},
       "Bad Kestrix at C L! - accept anyway?",
       true},
      {"unknown word",
       {Kind::UnknownWord, "LIX", {3, 12}},
       "LIX is not in the dictionary! - accept anyway?",
       false},
  };
  const int cw = Canvas().GetCellWidth();
  const int ch = Canvas().GetCellHeight();
  const auto colMark = [&] { return At(12 * cw + cw / 2, ch / 4); };
  const auto rowMark = [&] { return At(cw / 4, 3 * ch + ch / 2); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rgb colArrow{};
    Rgb rowArrow{};
    ScriptedPrompts prompts;
    prompts.AnswerMessage(wxYES, [&] {
      colArrow = colMark();
      rowArrow = rowMark();
    });
    EXPECT_EQ(Game().ConfirmOverride(c.question), 1);
    ASSERT_EQ(prompts.CountQuestions("message"), 1);
    EXPECT_EQ(prompts.GetQuestions()[0].caption, "Override");
    EXPECT_EQ(prompts.GetQuestions()[0].message, c.message);
    const Rgb mark = c.marked ? RgbOf(kRed) : RgbOf(kWhite);
    EXPECT_EQ(colArrow, mark);
    EXPECT_EQ(rowArrow, mark);
    EXPECT_EQ(colMark(), RgbOf(kWhite)) << "erased";
    EXPECT_EQ(rowMark(), RgbOf(kWhite)) << "erased";
  }
}

// The Override question opened over the middle of the frame and covered
// the word it asked about: it stays clear of the word and of the red marks,
// also when the window fills the screen.
TEST_F(WinVLPixelTest, OverrideQuestionLeavesTheWordAndItsMarksInView) {
  LoadHeartsGame();
  Type('L');
  ClickSquare(9, 4);
  Type('I');
  ClickSquare(9, 5);
  // "No" leaves the tiles for the next Done.
  for (const bool fillScreen : {false, true}) {
    SCOPED_TRACE(fillScreen ? "window filling the screen" : "default window");
    if (fillScreen) Frame().SetSize(wxDisplay(0U).GetClientArea());
    PumpEvents(50);
    const int cw = Canvas().GetCellWidth();
    const int ch = Canvas().GetCellHeight();
    const auto onScreen = [&](int row, int col, int rows, int cols) {
      return wxRect(Canvas().ClientToScreen(wxPoint(col * cw, row * ch)),
                    wxSize(cols * cw, rows * ch));
    };
    wxRect question;
    wxString message;
    ModalScript script;
    script.Then([&](wxDialog& dialog) {
      question = dialog.GetScreenRect();
      message = dialog.GetTitle();
      wxCommandEvent no(wxEVT_BUTTON, wxID_NO);
      no.SetEventObject(dialog.FindWindow(wxID_NO));
      dialog.ProcessWindowEvent(no);
    });
    Button("Done");
    ASSERT_EQ(script.CountShown(), 1);
    EXPECT_EQ(message, "Override");
    EXPECT_TRUE(wxDisplay(0U).GetClientArea().Contains(question));
    const struct {
      const char* what;
      wxRect rect;
    } shown[] = {
        {"the word LI", onScreen(9, 4, 1, 2)},
        {"the column's mark", onScreen(0, 4, 1, 1)},
        {"the row's mark", onScreen(9, 0, 1, 1)},
    };
    for (const auto& s : shown) {
      EXPECT_FALSE(question.Intersects(s.rect))
          << s.what << " under the question at " << question.x << "," << question.y << " "
          << question.width << " x " << question.height;
    }
    EXPECT_EQ(Game().CurrentPlayer(), 1) << "refused";
  }
}

// Drawing that never reaches the screen, or a paint that copies less than
// was drawn, leaves stale squares or rack tiles: each laid tile draws a
// square and the rack.
TEST_F(WinVLPixelTest, TheScreenShowsTheBoardAfterEachTileLaid) {
  WriteIni("");
  StartUp();
  NewGame();
  RevealRack();
  const Move best = BestMove();
  ASSERT_GT(best.score, 0);
  Lay(best);
  PumpEvents(50);
  EXPECT_EQ(PixelsShownOtherwise(Canvas(), Canvas().Snapshot()), 0);
  Button("Done");
  PumpEvents(50);
  EXPECT_EQ(PixelsShownOtherwise(Canvas(), Canvas().Snapshot()), 0);
}

}  // namespace
