#pragma once

#include <cassert>

#include "gamewin/GameFrame.h"

// A program's main frame with its game object typed:
//   class VLFrame : public ProgramFrame<WinVLGame> { ... };
//   WinVLGame* game = frame.CurrentGame();
// The frame creates every game through its own factories, so the game is
// always of that type.
template <class GameType>
class ProgramFrame : public GameFrame {
 public:
  using GameFrame::GameFrame;

  // The current game, or nullptr.
  GameType* CurrentGame() const { return static_cast<GameType*>(GetGame()); }
};

// A canvas, panel or menu bar of a program that reaches its own frame and
// game without casts of its own:
//   class VLCanvas : public ProgramWindow<GameCanvas, VLFrame> { ... };
//   Frame().ComputerTurn();  CurrentGame()->GetBoard();
// Base is GameCanvas, GamePanel or GameMenu, attached to a FrameType.
template <class Base, class FrameType>
class ProgramWindow : public Base {
 public:
  using Base::Base;

  FrameType& Frame() const {
    GameFrame* frame = this->GetGameFrame();
    assert(frame != nullptr && "ProgramWindow: attached to its frame");
    return static_cast<FrameType&>(*frame);
  }
  // The frame's current game, or nullptr.
  auto* CurrentGame() const { return Frame().CurrentGame(); }
};
