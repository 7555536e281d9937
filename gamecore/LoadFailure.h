#pragma once

// Why a file did not load; each program words these for its own files.
enum class LoadFailure {
  None,        // loaded
  CannotOpen,  // missing, or not readable
  NotOurs,     // not a file of the program
  CutShort,    // ends inside what the writer writes whole
  Refused,     // read, but the game cannot take what it holds
};
