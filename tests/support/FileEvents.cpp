/*
 * Counts inotify events on one named file of a watched folder: the constructor opens a
 * non-blocking descriptor watching the folder, and each Count drains the queued events into totals
 * kept across calls, so counts only grow.
 */
#include "tests/support/FileEvents.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <utility>

FileEvents::FileEvents(const std::string& folder, std::string name)
    : name_(std::move(name)), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  constexpr std::uint32_t kEvents = IN_OPEN | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;
  if (fd_ < 0 || inotify_add_watch(fd_, folder.c_str(), kEvents) < 0) {
    ADD_FAILURE() << "Cannot watch " << folder << ": " << std::strerror(errno);
  }
}

FileEvents::~FileEvents() {
  if (fd_ >= 0) close(fd_);
}

FileEvents::Counts FileEvents::Count() {
  alignas(inotify_event) char buffer[65536];
  ssize_t got = 0;
  // Non-blocking, so read fails once the queue is empty and the loop ends instead of waiting; with
  // no descriptor the totals stay zero.
  while (fd_ >= 0 && (got = read(fd_, buffer, sizeof buffer)) > 0) {
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Each record is the fixed header plus len bytes of padded name; events on the folder itself
      // carry len 0.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->len == 0 || name_ != event->name) continue;
      if (event->mask & IN_OPEN) ++counts_.opened;
      if (event->mask & IN_MOVED_TO) ++counts_.replaced;
      if (event->mask & (IN_DELETE | IN_MOVED_FROM)) ++counts_.removed;
    }
  }
  return counts_;
}
