#pragma once

#include <iosfwd>
#include <optional>
#include <string>

// What a program's game object offers the window framework. The frame owns
// the one game object; canvas and menu bar only keep the pointer.
class Game {
 public:
  virtual ~Game() = default;

  // Takes back or plays again n turns; returns a result code.
  virtual int Undo(int n);
  virtual int Redo(int n);
  // Writes the game's records to an open file; the caller checks the
  // stream's state.
  virtual void Save(std::ostream& out);
  // Replays the records of an open file; 0 on success.
  virtual int Load(std::istream& in);
  virtual int GetRows() const;
  virtual int GetCols() const;
  // Non-zero when the game may be dropped without asking: Save would write
  // what it wrote when the game was last kept (MarkKept), so no work is
  // lost. Stores the same answer through answer when given.
  virtual int CanDiscard(int* answer = nullptr);
  // The game as it stands is kept: a new game, or one just saved or loaded.
  void MarkKept();
  // The computer makes up to n moves.
  virtual void Play(int n);

 private:
  std::string Records();

  // What Save wrote when the game was kept; none until then.
  std::optional<std::string> kept_;
};
