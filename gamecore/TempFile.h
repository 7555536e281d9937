#pragma once

#include <string>
#include <string_view>

// A file of its own in the temporary directory, readable and writable by
// the user only, removed when the object goes (e.g. the result file of a
// search, removed once a browser window has read it).
class TempFile {
 public:
  TempFile() = default;
  ~TempFile();
  TempFile(TempFile&& other) noexcept;
  TempFile& operator=(TempFile&& other) noexcept;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // Creates an empty file named like "consult-Xa3b9Q". Returns "" or the
  // text of the failure.
  std::string Create(std::string_view stem);
  // Removes the file now; harmless when there is none.
  void Remove();

  const std::string& GetPath() const { return path_; }

 private:
  std::string path_;
};
