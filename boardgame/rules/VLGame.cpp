/*
 * Runs one game of the board game. The constructor builds the pool, the board and the players,
 * which all share turn_. Each turn (PlayMove, ApplyMoveCommand, NextAlternative) clears the shared
 * move record, lets the player fill it, passes the turn and stores the record in history_ through
 * RecordMove. Undo walks back by reversing records item by item in UndoRecord, while Redo and Load
 * replay records through ApplyRecord, which reverses and refuses a record when any of its items
 * fails. history_ and moves_ must change together: entries 0 to numPlayers_-1 hold the initial
 * draws, and turn k (from 1) sits at numPlayers_+k-1.
 */
#include "boardgame/rules/VLGame.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <istream>
#include <ostream>

#include "boardgame/rules/MoveItem.h"
#include "boardgame/rules/MoveRecord.h"
#include "boardgame/rules/SavedGame.h"
#include "dictionary/InputFile.h"
#include "gamecore/AtomicFile.h"

namespace {

// The draw item "TAB_" of a player's first rack becomes the entry "IAB_";
// a player without a rack of its own gets "I".
void MarkInitialDraw(std::string& record) {
  if (record.empty()) {
    record.push_back('I');
  } else {
    record[0] = 'I';
  }
}

// Used both to check the tiles of a draw item and, in UndoRecord, to stop reading a draw item at
// its first other character.
bool IsTileChar(char ch) { return (ch >= 'A' && ch <= 'Z') || ch == '_' || ch == '['; }

// The first letter index of which tiles ("AB_") lists more than the pool
// holds, or -1 when the pool holds them all.
int FirstShortLetter(const LetterPool& pool, std::string_view tiles) {
  // Counts the wanted tiles per letter index and returns the lowest short index, not the first in
  // string order: with "AA_" and only one 'A' in the pool, the index of 'A' comes back.
  LetterTable wanted{};
  for (const char ch : tiles) ++wanted[LetterIndex(ch)];
  for (int letter = 0; letter < kLetterKinds; ++letter) {
    if (wanted[letter] > pool.Count(letter)) return letter;
  }
  return -1;
}

}  // namespace

// Members are built in declaration order; the board takes *pool_, so pool_ must exist first.
VLGame::VLGame(const GameRules& rules, Dictionary& dictionary)
    : rules_(rules),
      dictionary_(&dictionary),
      pool_(std::make_unique<LetterPool>(&rules.counts, &rules.scores)),
      board_(std::make_unique<TavlorBoard>(dictionary, *pool_, rules.rows, rules.cols,
                                           rules.firstRow, rules.firstCol, rules.firstDirection,
                                           rules.bonus, rules.bonusTiles, rules.layout,
                                           rules.freeForm, rules.hotSquares)),
      numPlayers_(std::clamp(rules.numPlayers, 1, MaxPlayers)),
      rackTiles_(rules.rackTiles),
      pickTiles_(rules.pickTiles ? 1 : 0) {
  // The application keeps the count in range; a release build still never
  // goes past the player slots.
  assert(rules.numPlayers >= 1 && rules.numPlayers <= MaxPlayers &&
         "POOL: numplayers <= MaxPlayers");
  // The rules as the board took them, so a saved game reads back the same.
  rules_.numPlayers = numPlayers_;
  rules_.rows = board_->Rows();
  rules_.cols = board_->Cols();
  // The layout is rebuilt from what the board reports, rows 1 to Rows(), so Rules() and a saved
  // game show the board's own layout.
  rules_.layout.clear();
  for (int r = 1; r <= rules_.rows; ++r) rules_.layout.push_back(board_->LayoutRow(r));
  // Only the first numPlayers_ slots get a Player; the rest stay null, which GetPlayer asserts
  // against and SetDictionary checks for.
  for (int i = 0; i < numPlayers_; ++i) {
    players_[i] =
        std::make_unique<Player>(i, 1, *dictionary_, *board_, *pool_, turn_, rackTiles_, nullptr);
  }
  // A clock seed makes the random choice among equally valued candidates differ from run to run.
  turn_.random.SeedFromClock();
  Reset();
}

VLGame::~VLGame() = default;

// Also clears rescored_, so RescoredTurns reports only the replay since the last Reset.
void VLGame::Reset() {
  for (int i = 0; i < numPlayers_; ++i) players_[i]->Reset();
  board_->ResetCells();
  pool_->Reset();
  firstMove_ = 1;
  passes_ = 0;
  history_.clear();
  moves_ = 0;
  current_ = 0;
  turn_.TheMoveRecord.clear();
  turn_.TheHintGroup.Clear();
  rescored_.clear();
}

void VLGame::Start() {
  Reset();
  for (int i = 0; i < numPlayers_; ++i) {
    // Each player's draw becomes its own history entry at position i, so the record is emptied
    // before every draw.
    turn_.TheMoveRecord.clear();
    players_[i]->Refill();
    MarkInitialDraw(turn_.TheMoveRecord);
    RecordMove(i);
  }
  ShowPlayer(current_, 0);
}

TurnEnd VLGame::FinishTurn(Player& player) {
  // Refill runs before RecordMove so the turn's draw item is part of its record; a Refill that
  // returns 0 also ends the game.
  const bool over = player.Refill() == 0 || IsOver() != 0;
  RecordMove(-1);
  PassTurn();
  ShowPlayer(current_, over ? 0 : 1);
  return over ? TurnEnd::GameOver : TurnEnd::GameGoesOn;
}

TurnEnd VLGame::PlayMove(int forceComputer) {
  turn_.TheMoveRecord.clear();
  // moves_ counts the turn before the player moves, which is what makes RecordMove(-1) find this
  // turn's position.
  ++moves_;
  Player& player = *players_[current_];
  player.SetLead(AverageScore());
  ShowPlayer(current_, 0);
  const TurnResult result =
      forceComputer != 0 ? player.ComputerMove(firstMove_, 0) : player.MakeMove(*this, firstMove_);
  // Only a placed word resets the pass count and ends the first move; an exchange or a pass adds
  // one.
  if (result == TurnResult::Word) {
    passes_ = 0;
    firstMove_ = 0;
  } else {
    ++passes_;
  }
  return FinishTurn(player);
}

std::string VLGame::ApplyMoveCommand(std::string command) {
  turn_.TheMoveRecord.clear();
  ++moves_;
  Player& player = *players_[current_];
  if (std::string message = player.DoCommand(*this, firstMove_, command); !message.empty()) {
    // The turn is withdrawn, so the next history position and the move number stay as they were.
    --moves_;
    return message;
  }
  TileRack* rack = player.Rack();
  if (pickTiles_ != 0 && rack != nullptr) {
    const int n = rack->NumToDraw();
    std::string message;
    for (;;) {
      const std::string answer = PickTiles(n, message);
      // An empty answer counts as a cancel only when tiles are due; with n at 0 it passes every
      // check and takes no tiles.
      if (answer.empty() && n > 0) {
        player.Refill();  // the player cancelled: a random draw
        break;
      }
      // The answer must list exactly n tiles, for example "AB" for n 2; a wrong answer loops back
      // to PickTiles with the message to show.
      if (static_cast<int>(answer.size()) != n) {
        message = "You should draw " + std::to_string(n) + " tiles";
        continue;
      }
      if (!std::all_of(answer.begin(), answer.end(),
                       [](char ch) { return (ch >= 'A' && ch <= 'Z') || ch == '_'; })) {
        message = "Invalid input!";
        continue;
      }
      if (const int letter = FirstShortLetter(*pool_, answer); letter >= 0) {
        message = std::string("Not enough ") + TileChar(letter) + "'s in pool";
        continue;
      }
      player.TakeTiles(answer);
      break;
    }
  } else {
    player.Refill();
  }
  PassTurn();
  RecordMove(-1);
  return "";
}

TurnEnd VLGame::NextAlternative() {
  // UndoTurns restores the count from before the taken-back turn, and this path does not count the
  // new turn's word or pass itself, so the count that stood after the turn is kept.
  const int passes = passes_;
  UndoTurns(1);
  passes_ = passes;
  turn_.TheMoveRecord.clear();
  ++moves_;
  Player& player = *players_[current_];
  // UndoTurns, unlike Undo, leaves TheHintGroup, so ComputerMove called with 1 can take the next
  // candidate from the generation made for this position.
  player.ComputerMove(firstMove_, 1);
  return FinishTurn(player);
}

void VLGame::Play(int n) {
  for (int i = 0; i < n; ++i) {
    if (PlayMove(1) == TurnEnd::GameOver) return;
  }
}

int VLGame::IsOver() {
  const int tiles = pool_->Total();
  // For example, five passes in a row end the game with seven tiles left in the pool, but need
  // nine with twelve left, and three with none left.
  bool over = passes_ > 8 || (passes_ > 4 && tiles < 10) || (passes_ > 2 && tiles == 0);
  for (int i = 0; i < numPlayers_ && !over; ++i) over = players_[i]->IsOut() != 0;
  if (over) MakeAllHuman();
  return over ? 1 : 0;
}

void VLGame::MakeAllHuman() {
  for (int i = 0; i < numPlayers_; ++i) players_[i]->SetHuman();
}

void VLGame::RecordMove(int index) {
  // -1 is the turn just played: with 2 players and moves_ at 3 it lands at position 4.
  if (index == -1) index = numPlayers_ + moves_ - 1;
  const auto position = static_cast<std::size_t>(index);
  // Turns follow the draws of Start or Load; a game played without them
  // gets empty entries rather than a write past the history.
  assert(index >= 0 && position <= history_.size() && "MOVE: history position");
  if (position > history_.size()) history_.resize(position);
  // Appending is the normal case; a record equal to the stored one, as when Redo replays it, keeps
  // the turns after it.
  if (position == history_.size()) {
    history_.push_back({turn_.TheMoveRecord, passes_});
    return;
  }
  if (history_[position].record != turn_.TheMoveRecord) {
    history_.resize(position + 1);  // a different turn: the redo tail is gone
    history_[position].record = turn_.TheMoveRecord;
  }
  history_[position].passes = passes_;
}

bool VLGame::CanTakeTiles(const Player& player, std::string_view tiles) const {
  // The characters are checked first, so an empty list is accepted without looking at the rack.
  if (!std::all_of(tiles.begin(), tiles.end(), IsTileChar)) return false;
  if (tiles.empty()) return true;
  const TileRack& rack = player.GetRack();
  // Only a rack of the player's own can take drawn tiles, and never more than it has room for.
  if (player.RackType() != RackType::Own || static_cast<int>(tiles.size()) > rack.NumToDraw())
    return false;
  return FirstShortLetter(*pool_, tiles) < 0;
}

RecordResult VLGame::ApplyRecord(int index, std::string_view text) {
  turn_.TheMoveRecord.clear();
  // An initial draw does not count as a turn, and it must be the record's only item.
  const bool initial = !text.empty() && text.front() == 'I';
  if (!initial) ++moves_;
  Player& player = *players_[current_];
  const int firstMoveBefore = firstMove_;
  const std::vector<std::string_view> items = SplitMoveRecord(text);

  bool refused = initial && items.size() != 1;
  for (std::size_t i = 0; i < items.size() && !refused; ++i) {
    if (items[i].empty()) continue;
    const MoveItem item = MoveItem::FromRecord(items[i]);
    switch (item.kind) {
      case MoveItemKind::Across:
      case MoveItemKind::Down:
      case MoveItemKind::Exchange: {
        std::string command = item.Command();
        // DoCommand appends its own item to TheMoveRecord, which is what a refusal reverses and
        // what CheckReplayedScore reads.
        refused = !player.DoCommand(*this, firstMove_, command).empty();
        if (!refused && item.IsWord()) CheckReplayedScore(item);
        break;
      }
      case MoveItemKind::Initial:
      case MoveItemKind::Draw:
        // An initial draw only opens a record of its own; draws come after.
        refused =
            (item.kind == MoveItemKind::Initial) != initial || !CanTakeTiles(player, item.text);
        if (!refused) player.TakeTiles(item.text);
        break;
      default:
        break;
    }
  }
  if (refused) {
    // Reverses only what this record already added, taken from TheMoveRecord rather than from the
    // text, and restores firstMove_ because DoCommand may have cleared it.
    UndoRecord(player, std::string(turn_.TheMoveRecord));
    turn_.TheMoveRecord.clear();
    firstMove_ = firstMoveBefore;
    if (!initial) --moves_;
    return RecordResult::Refused;
  }

  // passes_ is left as it was; Redo and Load set it afterwards with SetPasses or
  // CountReplayedPasses. After the last initial draw current_ wraps back to player 0.
  PassTurn();
  // TakeTiles recorded the tiles as a draw item; marking it keeps the entry an initial draw, which
  // Save writes with number 0.
  if (initial) MarkInitialDraw(turn_.TheMoveRecord);
  RecordMove(index);
  ShowPlayer(current_, 1);
  return RecordResult::Applied;
}

void VLGame::CheckReplayedScore(const MoveItem& saved) {
  const std::vector<std::string_view> items = SplitMoveRecord(turn_.TheMoveRecord);
  if (!saved.numbered || items.empty()) return;
  // The last item is the one DoCommand just added for this word; a difference is noted under the
  // turn's move number.
  const int replayed = MoveItem::FromRecord(items.back()).score;
  if (replayed != saved.score) rescored_.push_back({moves_, saved.score, replayed});
}

RecordResult VLGame::ApplyRecordLine(int index, std::string_view line) {
  int number = 0;
  std::size_t end = 0;
  // A line such as "1 AHDHEARTS 63 20" gives 1 and the rest. A line without a number is accepted
  // unchanged, which ReadHistory notices because the history does not grow.
  const NumberParse parse = ParseLeadingNumber(line, number, end);
  if (parse == NumberParse::None) return RecordResult::Applied;
  if (parse == NumberParse::OutOfRange || index < 0 ||
      static_cast<std::size_t>(index) != history_.size()) {
    return RecordResult::Refused;
  }
  const std::string_view rest = SkipBlanks(line.substr(end));
  // The players' initial draws first, in player order, then the turns.
  const bool initial = index < numPlayers_;
  const bool isDraw = !rest.empty() && rest.front() == 'I';
  // With 2 players, positions 0 and 1 need "0 I..." lines; at position 2, with moves_ at 0, the
  // next line must be numbered 1 and must not be a draw.
  if (initial ? number != 0 || !isDraw : number != moves_ + 1 || isDraw) {
    return RecordResult::Refused;
  }
  return ApplyRecord(index, rest);
}

int VLGame::UndoTurns(int n) {
  int taken = 0;
  while (moves_ > 0 && taken < n) {
    --moves_;
    // Steps back with wrap-around: with 2 players, player 0 goes back to player 1.
    current_ = (current_ + numPlayers_ - 1) % numPlayers_;
    UndoRecord(*players_[current_],
               history_[static_cast<std::size_t>(numPlayers_ + moves_)].record);
    ShowPlayer(current_, 0);
    ++taken;
  }
  const auto position = static_cast<std::size_t>(numPlayers_ + moves_ - 1);
  // The count comes from the entry before the stopped-at turn; at moves_ 0 that is the last
  // initial draw, which holds the count from before the first turn.
  if (taken > 0 && position < history_.size()) passes_ = history_[position].passes;
  // Once no turn left on the board holds a word, the next move is a first move again.
  if (firstMove_ == 0 && !HoldsWord(numPlayers_, numPlayers_ + moves_)) firstMove_ = 1;
  players_[current_]->SetHuman();
  return taken;
}

void VLGame::CountReplayedPasses() {
  int passes = 0;
  for (int position = numPlayers_; position < static_cast<int>(history_.size()); ++position) {
    // A word resets the count, and every other turn adds one: word, pass, exchange gives 0, 1, 2.
    passes = HoldsWord(position, position + 1) ? 0 : passes + 1;
    history_[static_cast<std::size_t>(position)].passes = passes;
  }
  passes_ = passes;
}

void VLGame::SetPasses(int passes) {
  passes_ = passes;
  const auto position = static_cast<std::size_t>(numPlayers_ + moves_ - 1);
  // Also stamps the entry of the current turn, so a later UndoTurns to here brings back this
  // count.
  if (position < history_.size()) history_[position].passes = passes;
}

int VLGame::TrailingPasses() const {
  int passes = 0;
  // Counts back from the current turn and stops at the last word or at the initial draws.
  for (int position = numPlayers_ + moves_ - 1;
       position >= numPlayers_ && !HoldsWord(position, position + 1); --position) {
    ++passes;
  }
  return passes;
}

bool VLGame::HoldsWord(int fromPosition, int toPosition) const {
  // The positions form a half-open range: toPosition itself is not read.
  for (int position = fromPosition; position < toPosition; ++position) {
    for (const std::string_view item :
         SplitMoveRecord(history_[static_cast<std::size_t>(position)].record)) {
      if (!item.empty() && MoveItem::FromRecord(item).IsWord()) return true;
    }
  }
  return false;
}

void VLGame::UndoRecord(Player& player, std::string_view text) {
  // Skips a leading line number and its blanks, as in "12 AHDHEARTS...".
  while (!text.empty() && (IsBlank(text.front()) || (text.front() >= '0' && text.front() <= '9'))) {
    text.remove_prefix(1);
  }
  const std::vector<std::string_view> items = SplitMoveRecord(text);
  // Items go last first, so a turn's closing draw is returned to the pool before its word is
  // lifted.
  for (auto text = items.rbegin(); text != items.rend(); ++text) {
    if (text->empty()) continue;
    const MoveItem item = MoveItem::FromRecord(*text);
    switch (item.kind) {
      case MoveItemKind::Draw:
        for (const char ch : item.text) {
          if (!IsTileChar(ch)) break;
          player.RemoveLetter(ch, 1);
          pool_->Add(ch, 1);
        }
        break;
      case MoveItemKind::Exchange:
        player.TakeTiles(item.text);
        break;
      case MoveItemKind::Across:
      case MoveItemKind::Down: {
        // Items of the history were made by DoCommand: row, column, word.
        assert(text->size() >= 4 && "MOVE: word item");
        const Line line = item.Placement();
        for (std::size_t i = 0; i < item.text.size(); ++i) {
          // Only squares with their bit set were filled by this turn: with mask 101 (binary) on a
          // three-letter word, the first and third squares are cleared and their letters returned.
          if ((item.mask >> i) & 1) {
            const Square square = line.At(static_cast<int>(i));
            board_->ClearSquare(square.row, square.col);
            player.ReturnLetter(item.text[i], 1);
          }
        }
        player.AddScore(-item.score);
        break;
      }
      default:
        assert(false && "MOVE: 0");
    }
  }
}

int VLGame::Undo(int n) {
  // The hint list is dropped only when the position actually changed; the result is always 0.
  if (UndoTurns(n) > 0) turn_.TheHintGroup.Clear();
  return 0;
}

int VLGame::Redo(int n) {
  board_->SetReplaying(1);
  int replayed = 0;
  while (replayed < n) {
    const auto position = static_cast<std::size_t>(numPlayers_ + moves_);
    if (position >= history_.size()) break;
    // Copied, because ApplyRecord's RecordMove writes into history_.
    const HistoryEntry entry = history_[position];
    if (ApplyRecord(-1, entry.record) != RecordResult::Applied) break;
    // Puts back the saved count, which ApplyRecord does not set and which RecordMove has just
    // stamped over in the entry.
    SetPasses(entry.passes);
    ++replayed;
  }
  board_->SetReplaying(0);
  players_[current_]->SetHuman();
  if (replayed > 0) turn_.TheHintGroup.Clear();
  return 0;
}

void VLGame::Save(std::ostream& out) {
  // Turns taken back past the current turn are not saved. Initial draws get number 0, and turns
  // are numbered from 1: with 2 players, position 3 is turn 2.
  const std::size_t end = std::min(history_.size(), static_cast<std::size_t>(numPlayers_ + moves_));
  for (std::size_t position = 0; position < end; ++position) {
    const std::string& entry = history_[position].record;
    const int number =
        !entry.empty() && entry.front() == 'I' ? 0 : static_cast<int>(position) - numPlayers_ + 1;
    WriteHistoryLine(out, number, entry);
  }
  out.flush();
}

int VLGame::Load(std::istream& in) { return ReadHistory(in) == LoadFailure::None ? 0 : -1; }

LoadFailure VLGame::ReadHistory(std::istream& in) {
  // Starts from an empty history, so the first line must be position 0.
  Reset();
  board_->SetReplaying(1);
  current_ = 0;
  LoadFailure result = LoadFailure::None;
  bool skipped = false;  // lines that are no history lines
  std::string line;
  while (result == LoadFailure::None) {
    const LineRead read = ReadSavedGameLine(in, line, kMaxHistoryLine);
    if (read == LineRead::End) break;
    const std::size_t entries = history_.size();
    if (read == LineRead::Cut) {
      result = LoadFailure::CutShort;
    } else if (read != LineRead::Line) {
      result = LoadFailure::NotOurs;
    } else if (ApplyRecordLine(static_cast<int>(entries), line) != RecordResult::Applied) {
      result = LoadFailure::Refused;
    } else {
      // Remembers that a line without a number was accepted, so a file with only such lines is
      // NotOurs rather than CutShort.
      skipped = skipped || history_.size() == entries;
    }
  }
  // A game needs every player's initial draw: the file ended before them,
  // or held none, only other lines.
  if (result == LoadFailure::None && history_.size() < static_cast<std::size_t>(numPlayers_)) {
    result = history_.empty() && skipped ? LoadFailure::NotOurs : LoadFailure::CutShort;
  }
  board_->SetReplaying(0);
  // Any failure leaves a reset game; the recount then runs on the empty history and sets the pass
  // count to 0.
  if (result != LoadFailure::None) Reset();
  CountReplayedPasses();  // a game that had ended loads ended
  turn_.TheHintGroup.Clear();
  return result;
}

void VLGame::WriteSavedGame(std::ostream& out, int gameNumber) {
  WriteSavedGameHeader(out, gameNumber, numPlayers_);
  WriteSavedGameRules(out, rules_);
  // The count is written only where the history does not imply it, as after a file's own count was
  // set by SetPasses.
  if (passes_ != TrailingPasses()) WriteSavedGamePasses(out, passes_);
  Save(out);
}

std::string VLGame::SaveFile(const std::string& path, int gameNumber) {
  // Save flushes, so the returned stream state covers every written line.
  return WriteFileAtomically(path, [&](std::ostream& out) {
    WriteSavedGame(out, gameNumber);
    return static_cast<bool>(out);
  });
}

int VLGame::LoadFile(const std::string& path) {
  InputFile file;
  // Every check here runs before ReadHistory's Reset, so a file turned away leaves the current
  // game untouched.
  if (!file.Open(path).empty()) return -1;
  std::istream& in = file.Stream();
  SavedGameStart start;
  if (ReadSavedGameStart(in, start) != LoadFailure::None || start.numPlayers != numPlayers_) {
    return -1;
  }
  // Rules are compared only when the file has rule lines.
  if (start.rules && *start.rules != rules_) return -1;
  return LoadSaved(in, start) == LoadFailure::None ? 0 : -1;
}

LoadFailure VLGame::LoadSaved(std::istream& in, const SavedGameStart& start) {
  const LoadFailure result = ReadHistory(in);
  // The file's count replaces the one counted from the history.
  if (result == LoadFailure::None && start.passes) SetPasses(*start.passes);
  return result;
}

int VLGame::GetRows() const { return board_->Rows(); }
int VLGame::GetCols() const { return board_->Cols(); }

void VLGame::GetBoardSize(int& rows, int& cols) const {
  rows = board_->Rows();
  cols = board_->Cols();
}

void VLGame::SetDictionary(Dictionary& dictionary) {
  dictionary_ = &dictionary;
  board_->SetDictionary(dictionary);
  for (auto& player : players_) {
    if (player) player->SetDictionary(dictionary);
  }
  turn_.TheHintGroup.Clear();
}

Player& VLGame::GetPlayer(int i) {
  const int slot = i < 0 ? current_ : i;
  assert(slot >= 0 && slot < numPlayers_ && players_[slot] != nullptr);
  return *players_[slot];
}

const Player& VLGame::GetPlayer(int i) const {
  const int slot = i < 0 ? current_ : i;
  assert(slot >= 0 && slot < numPlayers_ && players_[slot] != nullptr);
  return *players_[slot];
}

int VLGame::AverageScore() const {
  std::int64_t sum = 0;
  // The sum uses 64 bits, and the integer division truncates: scores 10, 11 and 12 give 11, while
  // 10 and 11 give 10.
  for (int i = 0; i < numPlayers_; ++i) sum += players_[i]->Score();
  return numPlayers_ > 0 ? static_cast<int>(sum / numPlayers_) : 0;
}
