/*
 * Makes a FIFO and watches it from a thread. After the patience has run out, the thread keeps
 * probing whether anything holds the FIFO open for reading, and it records the first time
 * something does. The destructor stops the thread and removes the FIFO.
 */
#include "tests/support/FifoWatchdog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

FifoWatchdog::FifoWatchdog(std::string path, std::chrono::milliseconds patience)
    : path_(std::move(path)) {
  if (mkfifo(path_.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo " << path_;
  watcher_ = std::thread([this, patience] { Watch(patience); });
}

FifoWatchdog::~FifoWatchdog() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  done_.notify_all();
  watcher_.join();
  unlink(path_.c_str());
}

bool FifoWatchdog::Fired() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return fired_;
}

void FifoWatchdog::Watch(std::chrono::milliseconds patience) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Returns without probing if stopping is requested before the patience runs out.
  if (done_.wait_for(lock, patience, [this] { return stopping_; })) return;
  // A non-blocking open for writing succeeds only while a reader has the
  // FIFO open: it is tried until the test is over.
  while (!stopping_) {
    const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      // Stays true once set.
      fired_ = true;
      close(fd);
    }
    // The wait releases the lock, so the destructor and Fired can take it between probes made
    // every 50 ms.
    done_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_; });
  }
}
