#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// A file of its own in the temporary directory, readable and writable by
// the user only, removed when the object goes (e.g. the result file of a
// search, removed once a browser window has read it). It is written through
// the descriptor that made it, never opened again by its name, so a link
// put in its place cannot lead the writes to another file.
//   TempFile file;
//   if (std::string error = file.Create("consult"); !error.empty()) return error;
//   file.Stream() << "CAT\n";
//   if (std::string error = file.Flush(); !error.empty()) return error;
class TempFile {
 public:
  TempFile();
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
  // Writes into the file; without one, a stream that takes nothing.
  std::ostream& Stream();
  // Writes what the stream holds to the file, so that a reader by the name
  // finds it all. "" or the text of the first write that failed ("Cannot
  // write /tmp/consult-Xa3b9Q: No space left on device").
  std::string Flush();

 private:
  struct Writer;

  std::string path_;
  std::unique_ptr<Writer> writer_;
};
