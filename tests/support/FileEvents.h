#pragma once

#include <string>

// What happens to one file of a folder while the object lives, as inotify
// tells it (Linux): how often it was opened, put in place by a rename onto
// its name (a save through a temporary file), or taken away (unlinked or
// renamed off). Count reads the events so far.
class FileEvents {
 public:
  struct Counts {
    int opened = 0;
    int replaced = 0;
    int removed = 0;
  };

  FileEvents(const std::string& folder, std::string name);
  ~FileEvents();
  FileEvents(const FileEvents&) = delete;
  FileEvents& operator=(const FileEvents&) = delete;

  Counts Count();

 private:
  std::string name_;
  int fd_;
  Counts counts_;
};
