/*
 * Wraps an owned POSIX descriptor in a std::streambuf whose one 64 KiB vector serves as either the
 * get area or the put area. underflow refills it by read; writes collect in it until overflow,
 * sync or Close drain it through WriteBuffered. The first errno that fails sticks in error_ and
 * ends every later read and write.
 */
#include "dictionary/FileStreamBuf.h"

#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

FileStreamBuf::FileStreamBuf(int fd) { Reset(fd); }

FileStreamBuf::~FileStreamBuf() { Close(); }

void FileStreamBuf::Reset(int fd) {
  // Close writes out and closes the descriptor held before, if any, so that a Reset does not drop
  // its buffered output.
  Close();
  fd_ = fd;
  error_ = 0;
  buffer_.resize(kBufferSize);
  setg(nullptr, nullptr, nullptr);
  setp(nullptr, nullptr);
}

int FileStreamBuf::Close() {
  if (fd_ < 0) return error_;
  WriteBuffered();
  // An EINTR from close is not kept as an error, and the descriptor counts as closed either way.
  if (close(fd_) != 0 && error_ == 0 && errno != EINTR) error_ = errno;
  fd_ = -1;
  setg(nullptr, nullptr, nullptr);
  setp(nullptr, nullptr);
  return error_;
}

FileStreamBuf::int_type FileStreamBuf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fd_ < 0 || error_ != 0) return traits_type::eof();
  for (;;) {
    const ssize_t got = read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
    // An interrupted read is retried; a read of 0 bytes is end of file and sets no error.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error_ = errno;
    return traits_type::eof();
  }
}

FileStreamBuf::int_type FileStreamBuf::overflow(int_type ch) {
  if (fd_ < 0 || !WriteBuffered()) return traits_type::eof();
  // The put area is set up on the first write, so a buffer used only for reading never gets one.
  if (pbase() == nullptr) setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int FileStreamBuf::sync() { return fd_ >= 0 && WriteBuffered() ? 0 : -1; }

bool FileStreamBuf::WriteBuffered() {
  if (error_ != 0) return false;
  const char* next = pbase();
  while (next < pptr()) {
    // Partial writes advance next, and the loop goes on until everything between pbase and pptr is
    // out.
    const ssize_t written = write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      error_ = errno;
      return false;
    }
    next += written;
  }
  // Moving pptr back to pbase marks the buffer empty; without a put area there is nothing to
  // reset.
  if (pbase() != nullptr) setp(pbase(), epptr());
  return true;
}
