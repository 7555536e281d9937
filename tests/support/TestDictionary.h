#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "tools/DictionaryBuilder.h"

// A fresh directory under /tmp, removed with everything in it when the
// object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // The path of a file in the directory, e.g. Path("small.dic").
  std::string Path(const std::string& name) const;

 private:
  std::string path_;
};

// Packs words into a *.dic file at path with our builder. Returns "" or the
// text of the failure.
std::string WriteTestDictionary(const std::string& path, const std::vector<std::string>& words,
                                GraphShape shape = GraphShape::Minimised);

// A dictionary loaded from words, e.g. MakeTestDictionary({"CAT", "COT"}).
// A build or load failure fails the current test; the result then holds no
// nodes.
std::unique_ptr<Dictionary> MakeTestDictionary(const std::vector<std::string>& words,
                                               GraphShape shape = GraphShape::Minimised);

// Writes nodes as they stand, the first as element 1 (little-endian), for
// hostile *.dic files: {0x41000000} is a one-word file.
void WriteNodes(const std::string& path, const std::vector<std::uint32_t>& nodes);

// Writes bytes as they stand; a failure fails the current test.
void WriteBytes(const std::string& path, const std::string& bytes);
// The whole file as bytes; "" when it cannot be read.
std::string ReadBytes(const std::string& path);
