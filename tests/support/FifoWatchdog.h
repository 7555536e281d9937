#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A FIFO for a test that names it as a file to read, with a watchdog, so
// that a reader stuck on it fails the test instead of hanging it: a plain
// open of a FIFO without a writer waits for ever. Once the time is up, the
// watchdog opens the FIFO for writing and closes it again, which lets such
// an open return (and its reads end at once).
//   FifoWatchdog fifo(dir.Path("words.dic"));
//   EXPECT_NE(dictionary.Load(fifo.Path()), "");
//   EXPECT_FALSE(fifo.Fired());
class FifoWatchdog {
 public:
  explicit FifoWatchdog(std::string path,
                        std::chrono::milliseconds patience = std::chrono::seconds(5));
  ~FifoWatchdog();
  FifoWatchdog(const FifoWatchdog&) = delete;
  FifoWatchdog& operator=(const FifoWatchdog&) = delete;

  const std::string& Path() const { return path_; }
  // True when a reader was still held after the time was up.
  bool Fired() const;

 private:
  void Watch(std::chrono::milliseconds patience);

  std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  bool stopping_ = false;
  bool fired_ = false;
  std::thread watcher_;
};
