#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "dictionary/FileStreamBuf.h"

// A file that a user or a setting names (a dictionary, a saved game, a
// grid, an ini file), opened for reading. The open never waits: a FIFO
// without a writer would hold a plain open for ever. Anything but a regular
// file is refused (a FIFO, a device, a folder), and so is a name longer
// than any path the system takes.
//   InputFile file;
//   if (const std::string cause = file.Open(path); !cause.empty()) return cause;
//   std::getline(file.Stream(), line);
class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // "" or why the file cannot be read, short enough for a message: the
  // system's text ("No such file or directory", "File name too long") or
  // what the name stands for ("Is a directory", "Is a FIFO, not a regular
  // file"). The file open before is closed first.
  std::string Open(const std::string& path);
  // True when the last Open failed only on what the open file turned out
  // to be, not on opening it.
  bool Refused() const { return refused_; }

  bool IsOpen() const { return buffer_.IsOpen(); }
  // The size the file had when it was opened.
  std::uintmax_t Size() const { return size_; }
  std::istream& Stream() { return stream_; }
  std::streambuf& Buffer() { return buffer_; }

 private:
  FileStreamBuf buffer_;
  std::istream stream_{&buffer_};
  std::uintmax_t size_ = 0;
  bool refused_ = false;
};
