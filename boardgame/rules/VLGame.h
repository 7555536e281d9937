#pragma once

#include <array>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boardgame/rules/GameNotices.h"
#include "boardgame/rules/GameRules.h"
#include "boardgame/rules/LetterPool.h"
#include "boardgame/rules/MoveItem.h"
#include "boardgame/rules/Player.h"
#include "boardgame/rules/TavlorBoard.h"
#include "boardgame/rules/TurnResult.h"
#include "boardgame/rules/TurnState.h"
#include "gamecore/Game.h"
#include "gamecore/LoadFailure.h"

class Dictionary;
struct SavedGameStart;

// A replayed turn whose word scored otherwise than its record says, as
// under rules other than those it was played under.
struct RescoredTurn {
  int turn = 0;
  int saved = 0;
  int replayed = 0;

  bool operator==(const RescoredTurn&) const = default;
};

// One game of the board game: board, pool, up to four players, the turn,
// the first-move and pass state, and the history, one move record a turn
// ("AHDHEARTS 63 20,TEQONI_"). The first NumPlayers() entries are the
// initial draws ("IAEHRST_"); entries after the current turn are turns
// taken back that Redo can play again. The window side implements the
// notices; the game reaches it only through them.
class VLGame : public Game, public GameNotices {
 public:
  static constexpr int MaxPlayers = 4;

  // The rule values as the application reads them (rules.rackType is the
  // caller's to set on each player). The dictionary is not owned and must
  // outlive the game. The game comes with its players, all human, and
  // Reset: ready for Start or Load.
  VLGame(const GameRules& rules, Dictionary& dictionary);
  ~VLGame() override;
  VLGame(const VLGame&) = delete;
  VLGame& operator=(const VLGame&) = delete;

  // Game. Undo and Redo return 0 and bring back the pass count of the turn
  // they stop at, so a game ends where the same turns played straight end.
  // Save writes the history lines up to the
  // current turn ("1 AHDHEARTS 63 20,TEQONI_") and flushes, so the stream's
  // state tells whether every line was written. Load replays them: 0, or -1
  // with the game reset when a line is refused or the last line is cut
  // (it has no line end).
  int Undo(int n) override;
  int Redo(int n) override;
  void Save(std::ostream& out) override;
  int Load(std::istream& in) override;
  int GetRows() const override;
  int GetCols() const override;
  // Up to n computer turns for the players to move; stops when the game ends.
  void Play(int n) override;

  // The game-over rule; once over, every player is human.
  virtual int IsOver();

  // Tiles back to the pool, empty board and history, first move, player 0.
  void Reset();
  // A new game: Reset and the initial draws.
  void Start();
  // One computer-chosen turn of the player to move (forceComputer: even for
  // a human player).
  TurnEnd PlayMove(int forceComputer);
  // The turn of the player to move with a typed command such as "AHDHEARTS"
  // or "PA_": "" when carried out, else the message and nothing changed.
  std::string ApplyMoveCommand(std::string command);
  // Takes back the last turn and plays the computer's next-best candidate
  // for that position instead.
  TurnEnd NextAlternative();
  void MakeAllHuman();

  // History: stores the turn's TheMoveRecord at a position (-1 the turn just played);
  // a different record drops the turns after it.
  void RecordMove(int index);
  // Replays one record for the player to move; refused, with nothing
  // changed, when one of its items is.
  RecordResult ApplyRecord(int index, std::string_view text);
  // One line of a saved game at history position index (which must be the
  // number of entries so far); lines without a leading number are skipped.
  RecordResult ApplyRecordLine(int index, std::string_view line);

  // A whole *.gam: header line, rule lines (with the pass count where the
  // history does not give it), then the history.
  void WriteSavedGame(std::ostream& out, int gameNumber);
  // Load, saying why it failed: CutShort (a last line without its end, or
  // fewer draws than players), NotOurs (a line too long, or no draw among
  // lines of another kind), Refused (a line the game cannot replay).
  LoadFailure ReadHistory(std::istream& in);
  // The history after a file's start (ReadSavedGameStart): ReadHistory,
  // then the pass count the start gives, so a game loads running or over
  // as it was saved.
  LoadFailure LoadSaved(std::istream& in, const SavedGameStart& start);
  // WriteSavedGame through a temporary file renamed into place: "" or the
  // text of the failure.
  std::string SaveFile(const std::string& path, int gameNumber);
  // Reads a *.gam file for a game built with the header's player count and
  // the file's rules (any rules for a file without rule lines); 0 or -1 (a
  // bad start, or a name that is no regular file, leaves the game as it was).
  int LoadFile(const std::string& path);

  // The rule values the game is played under, its layout as the board
  // reads it.
  const GameRules& Rules() const { return rules_; }
  // The turns of the last Load whose words scored otherwise than saved.
  const std::vector<RescoredTurn>& RescoredTurns() const { return rescored_; }

  int CurrentPlayer() const { return current_; }
  int NumPlayers() const { return numPlayers_; }
  int Round() const { return (moves_ + numPlayers_) / numPlayers_; }
  int MoveNumber() const { return moves_ + 1; }
  int Passes() const { return passes_; }
  int IsFirstMove() const { return firstMove_; }
  LetterPool& GetPool() { return *pool_; }
  const LetterPool& GetPool() const { return *pool_; }
  TavlorBoard& GetBoard() { return *board_; }
  const TavlorBoard& GetBoard() const { return *board_; }
  void GetBoardSize(int& rows, int& cols) const;
  // Hands the game a newly loaded dictionary; the old one may go once
  // this returns. The hint list was made with the old words.
  void SetDictionary(Dictionary& dictionary);
  // i < 0 gives the player to move.
  Player& GetPlayer(int i);
  const Player& GetPlayer(int i) const;
  int AverageScore() const;
  // This game's move record, hint list, tie count, random numbers and
  // generator memo; no other game touches them.
  TurnState& Turn() { return turn_; }
  const TurnState& Turn() const { return turn_; }

 private:
  // Takes back up to n turns without touching the hint list; returns how many.
  int UndoTurns(int n);
  // Reverses the items of one record for player, last item first.
  void UndoRecord(Player& player, std::string_view text);
  bool HoldsWord(int fromPosition, int toPosition) const;
  // Turns without a word since the last word: the pass count of a saved
  // game that does not give its own.
  int TrailingPasses() const;
  // The pass count after each replayed turn as the history reads it; the
  // file gives no more than the count of its last turn.
  void CountReplayedPasses();
  // The pass count, also as the one of the turn just played or stopped at.
  void SetPasses(int passes);
  // Compares the fresh score of the word just replayed with its record's.
  void CheckReplayedScore(const MoveItem& saved);
  // Tiles of an "I" or "T" item that the pool holds and the rack can take.
  bool CanTakeTiles(const Player& player, std::string_view tiles) const;
  void PassTurn() { current_ = (current_ + 1) % numPlayers_; }
  TurnEnd FinishTurn(Player& player);

  GameRules rules_;
  TurnState turn_;  // before the pool and the players, which use it
  Dictionary* dictionary_;
  std::unique_ptr<LetterPool> pool_;
  std::unique_ptr<TavlorBoard> board_;
  std::array<std::unique_ptr<Player>, MaxPlayers> players_;
  int moves_ = 0;
  int numPlayers_;
  int firstMove_ = 1;
  int passes_ = 0;
  int current_ = 0;
  int rackTiles_;
  int pickTiles_;
  // A turn's record with the pass count after it (the draws: the count
  // before the first turn).
  struct HistoryEntry {
    std::string record;
    int passes = 0;
  };
  std::vector<HistoryEntry> history_;
  std::vector<RescoredTurn> rescored_;
};
