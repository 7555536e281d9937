#pragma once

// What Player::ComputerMove, MakeMove and ConsoleMove report of a turn;
// the numbers are the codes the rules have always used.
enum class TurnResult : int {
  NoWord = 2,  // an exchange or a pass
  Word = 3,    // a word was placed
};

// What VLGame::PlayMove and NextAlternative report: 1 when the game is
// over after the turn.
enum class TurnEnd : int { GameGoesOn = 0, GameOver = 1 };

// What VLGame::ApplyRecord and ApplyRecordLine report.
enum class RecordResult : int { Applied = 0, Refused = -1 };
