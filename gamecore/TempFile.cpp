/*
 * Create makes a file with mkstemp and points a FileStreamBuf, under an ostream held in Writer, at
 * its descriptor. Stream writes through it, and Flush reports the buffer's error. Remove closes
 * the descriptor and deletes the file by name. A non-empty path_ marks a live file, and the Writer
 * is reused across Create calls.
 */
#include "gamecore/TempFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <utility>

#include "dictionary/FileStreamBuf.h"

// The stream over the file's descriptor.
struct TempFile::Writer {
  FileStreamBuf buffer;
  std::ostream stream{&buffer};
};

TempFile::TempFile() = default;

TempFile::~TempFile() { Remove(); }

// Emptying the source's path makes its destructor's Remove return early instead of deleting the
// file now owned here.
TempFile::TempFile(TempFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), writer_(std::move(other.writer_)) {}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
  if (this != &other) {
    // This object's own file goes before it takes the other's.
    Remove();
    path_ = std::exchange(other.path_, {});
    writer_ = std::move(other.writer_);
  }
  return *this;
}

std::string TempFile::Create(std::string_view stem) {
  Remove();
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::temp_directory_path(error);
  if (error) return "No temporary directory: " + error.message();
  // mkstemp replaces the trailing six X's in place, so name must be writable and end in them.
  std::string name = (dir / (std::string(stem) + "-XXXXXX")).string();
  // mkstemp makes the file with mode 0600.
  const int fd = mkstemp(name.data());
  if (fd < 0)
    return "Cannot create a temporary file in " + dir.string() + ": " + std::strerror(errno);
  if (!writer_) writer_ = std::make_unique<Writer>();
  writer_->buffer.Reset(fd);
  // Clears the fail bits that writing the previous file may have left.
  writer_->stream.clear();
  path_ = std::move(name);
  return "";
}

void TempFile::Remove() {
  if (path_.empty()) return;
  writer_->buffer.Close();
  std::remove(path_.c_str());
  path_.clear();
}

std::ostream& TempFile::Stream() {
  // A stream without a buffer has badbit set, so everything written to it is dropped.
  static std::ostream nowhere(nullptr);
  return writer_ ? writer_->stream : nowhere;
}

std::string TempFile::Flush() {
  if (!writer_) return "Cannot write a file that was never made";
  writer_->stream.flush();
  const int error = writer_->buffer.Error();
  if (error == 0 && writer_->stream) return "";
  // EIO stands in when the stream failed but the buffer recorded no errno.
  return "Cannot write " + path_ + ": " + std::strerror(error != 0 ? error : EIO);
}
