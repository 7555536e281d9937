#pragma once

#include <streambuf>
#include <vector>

// A stream buffer over a file descriptor that it owns and closes, for
// reading or for writing (not both):
//   FileStreamBuf buffer(fd);
//   std::ostream out(&buffer);
// It reads and writes through that descriptor only, never by the file's
// name, so the file cannot be swapped for another under it.
class FileStreamBuf final : public std::streambuf {
 public:
  FileStreamBuf() = default;
  explicit FileStreamBuf(int fd);
  ~FileStreamBuf() override;
  FileStreamBuf(const FileStreamBuf&) = delete;
  FileStreamBuf& operator=(const FileStreamBuf&) = delete;

  // Closes the one it had first.
  void Reset(int fd);
  bool IsOpen() const { return fd_ >= 0; }
  // Writes what is buffered and closes the descriptor; 0 or the errno of
  // the first read or write that failed.
  int Close();
  // The errno of the first read or write that failed, 0 while none has.
  int Error() const { return error_; }

 protected:
  int_type underflow() override;
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  bool WriteBuffered();

  int fd_ = -1;
  int error_ = 0;
  std::vector<char> buffer_;
};
