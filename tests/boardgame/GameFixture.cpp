#include "tests/boardgame/GameFixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "boardgame/rules/Random.h"

std::unique_ptr<ScriptedGame> MakeGame(Dictionary& dictionary, const GameRules& rules,
                                       std::uint32_t seed) {
  auto game = std::make_unique<ScriptedGame>(rules, dictionary);
  SeedRandom(seed);
  for (int i = 0; i < rules.numPlayers; ++i) game->AddPlayer(1, nullptr);
  game->Reset();
  for (int i = 0; i < rules.numPlayers; ++i) game->GetPlayer(i).SetRackType(rules.rackType);
  return game;
}

std::unique_ptr<ScriptedGame> PlayedGame(Dictionary& dictionary, const GameRules& rules,
                                         std::uint32_t seed, int turns) {
  auto game = MakeGame(dictionary, rules, seed);
  game->Start();
  for (int turn = 0; turn < turns; ++turn) game->PlayMove(1);
  return game;
}

const std::vector<std::string>& SmallWordList() {
  static const std::vector<std::string> words = [] {
    std::istringstream text(
        "ACT ADD ADDS ADMIT AGE AGO AID AIM AIMED AIR ALL ALONE ALSO AM AN AND ANNOY ANY ARE "
        "ARISE ARM ART AS ASK ASKS AT ATE AWARE BAD BALL BAN BAR BARS BASIC BE BED BEEN BEING "
        "BET BID BIDS BIG BIT BITE BLANK BLUE BOOK BOTH BOX BOXES BOY BROWN BUG BURY BUS BUT "
        "BUY BY BYTE CAN CAR CARD CARES CAT CELL CHAIN CHILD CHIP CLEAR CLUE COME CORE COSTS "
        "CRAZY CRY CUP CURE CUT DARK DATES DAY DAYS DEAR DELAY DESK DID DIE DISC DO DOE DOG "
        "DOING DONE DRAW DREAM DRY DUE DUMB EACH EARLY EASY EAT EDIT EMPTY END EQUAL ERR EVEN "
        "EXIST EYE FACE FAIR FALSE FAN FAR FAST FED FEED FELL FEW FEWER FILL FINAL FINE FISH "
        "FIT FIX FLAG FLIED FLOW FLY FOOT FOR FORCE FREE FRIES FRY FUN FUND GAMES GAP GAS GAVE "
        "GET GIVE GO GONE GOT GRAND GRIND GROW GUESS GUN GUY HAD HALF HANG HAPPY HAS HAT HATE "
        "HE HEAR HELL HELLO HER HES HID HIDE HIM HINT HIS HIT HOLE HOLES HOST HOT HOUSE HOW "
        "HUNG ICE IF ILL IMPLY IN INCH IS IT ITEM ITS JOB JOINS JOKE JOY JUST KEPT KEY KID KIND "
        "KINDS KNOW LAIN LANDS LATE LAW LAY LEAD LEARN LED LEG LEGS LET LETS LIE LIFE LIKED "
        "LINE LIVE LIVED LOCK LOG LOOK LOOKS LOSS LOT LOVE LOW LUNCH MAD MAIL MAN MANY MAP MARKS "
        "MAY ME MEAN MEDIA MEN MESS MET MILES MINE MIX MOD MONEY MORE MOVIE MUCH MY NEAR NEEDS "
        "NET NEW NEWS NINE NO NOR NORTH NOT NOW NUMB ODD OF OFF OFTEN OH OIL OLD OMIT ON ONE "
        "ONLY OR OUGHT OUR OURS OUT OWE OWES OWN PAID PAPER PARK PAST PAY PEACE PEAK PEN PER PI "
        "PINT PLAIN PLAY PLUG POET POINT POOR POP PRIME PULL PULLS PUT PUTS QUITS RACE RAN RATE "
        "RATES RAW RE RED RELY REPLY RID RIDS RISK ROLL ROUTE ROW RULE RUN SAD SAFE SALE SAT "
        "SAVED SAW SAY SAYS SEE SEEKS SEEM SELF SENT SET SEVEN SEX SHE SHEET SHOP SHORT SIDE "
        "SIGNS SIT SITS SIX SLEEP SLOW SO SOME SON SORTS SPEED SPOKE SPOT STATE STONE STOP "
        "STUDY SUM SUN SURE TAKEN TANK TASTE TAX TEA TEAM TEN TERM TESTS THAN THE THEN THINK "
        "THIS TIE TIES TIGHT TIN TO TOLD TOO TOOTH TOP TRAIN TRAP TRICK TRUE TRUST TRY TWO TYPE "
        "TYPES UP UPON UPSET US USE USES VALID VAN VAST VIA VIEW VOICE WALK WAR WARM WARNS WAS "
        "WAY WAYS WE WEIRD WELL WEST WHO WHOLE WHOM WHY WILD WIN WINE WISE WON WORD WORDS WORN "
        "WORTH YES YET YOU YOUNG ZERO");
    std::vector<std::string> list;
    for (std::string word; text >> word;) list.push_back(word);
    return list;
  }();
  return words;
}

std::string SavedText(VLGame& game) {
  std::ostringstream out;
  game.Save(out);
  return out.str();
}

int LoadText(VLGame& game, const std::string& text) {
  std::istringstream in(text);
  return game.Load(in);
}

GameState TakeState(VLGame& game) {
  GameState state;
  const TavlorBoard& board = game.GetBoard();
  state.board = TileRows(board);
  for (int r = 1; r <= board.Rows(); ++r) {
    std::string owners;
    for (int c = 1; c <= board.Cols(); ++c) {
      owners += board.HasTile(r, c) ? static_cast<char>('0' + board.Owner(r, c)) : '.';
    }
    state.owners.push_back(owners);
  }
  for (int i = 0; i < game.NumPlayers(); ++i) {
    state.racks.push_back(game.GetPlayer(i).GetRack().Counts());
    state.scores.push_back(game.GetPlayer(i).Score());
  }
  state.pool = game.GetPool().Counts();
  state.current = game.CurrentPlayer();
  state.moveNumber = game.MoveNumber();
  state.firstMove = game.IsFirstMove();
  state.saved = SavedText(game);
  return state;
}

namespace {

std::string TilesText(const LetterTable& counts) {
  std::string text;
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    text.append(static_cast<std::size_t>(std::max(counts[letter], 0)), TileChar(letter));
  }
  return text;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const GameState& state) {
  out << "\nmove " << state.moveNumber << ", player " << state.current << " to move, first move "
      << state.firstMove << ", pool " << TilesText(state.pool) << "\n";
  for (std::size_t i = 0; i < state.racks.size(); ++i) {
    out << "player " << i << ": score " << state.scores[i] << ", rack " << TilesText(state.racks[i])
        << "\n";
  }
  for (std::size_t r = 0; r < state.board.size(); ++r) {
    out << state.board[r] << "  " << state.owners[r] << "\n";
  }
  return out << state.saved;
}

LetterTable CountTiles(const VLGame& game) {
  LetterTable counts = game.GetPool().Counts();
  for (int i = 0; i < game.NumPlayers(); ++i) {
    const LetterTable& rack = game.GetPlayer(i).GetRack().Counts();
    for (int letter = 0; letter < kLetterKinds; ++letter) counts[letter] += rack[letter];
  }
  const TavlorBoard& board = game.GetBoard();
  for (int r = 1; r <= board.Rows(); ++r) {
    for (int c = 1; c <= board.Cols(); ++c) {
      if (board.HasTile(r, c))
        ++counts[board.IsBlankTile(r, c) ? kBlankIndex : board.LetterIndex(r, c)];
    }
  }
  return counts;
}

std::unique_ptr<ScriptedGame> LoadedGame(Dictionary& dictionary, const GameRules& rules,
                                         const std::string& history) {
  auto game = MakeGame(dictionary, rules);
  EXPECT_EQ(LoadText(*game, history), 0) << "history:\n" << history;
  game->shown.clear();
  return game;
}
