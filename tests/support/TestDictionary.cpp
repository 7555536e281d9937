/*
 * Test helpers for files: a temporary directory removed with its contents, dictionary files built
 * from word lists and loaded, and raw byte reading and writing. MakeTestDictionary chains them: it
 * builds the graph into a file of a temporary directory, then loads that file.
 */
#include "tests/support/TestDictionary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wordgames-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place; on failure path_ stays empty, which the destructor
  // checks.
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp failed for " << pattern;
    return;
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Path(const std::string& name) const { return path_ + "/" + name; }

std::string WriteTestDictionary(const std::string& path, const std::vector<std::string>& words,
                                GraphShape shape) {
  const WordGraph graph = BuildWordGraph(words, shape);
  if (!graph.error.empty()) return graph.error;
  return WriteDictionaryFile(path, graph.nodes);
}

std::unique_ptr<Dictionary> MakeTestDictionary(const std::vector<std::string>& words,
                                               GraphShape shape) {
  auto dictionary = std::make_unique<Dictionary>();
  // The file exists only during this call; the directory is removed when the function returns.
  const TempDir dir;
  const std::string path = dir.Path("test.dic");
  if (const std::string error = WriteTestDictionary(path, words, shape); !error.empty()) {
    ADD_FAILURE() << "Building the test dictionary failed: " << error;
    return dictionary;
  }
  if (const std::string error = dictionary->Load(path); !error.empty()) {
    ADD_FAILURE() << "Loading the test dictionary failed: " << error;
  }
  return dictionary;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checking after close also catches errors from flushing the buffered bytes.
  if (!out) ADD_FAILURE() << "Cannot write " << path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteNodes(const std::string& path, const std::vector<std::uint32_t>& nodes) {
  std::string bytes;
  for (const std::uint32_t node : nodes) {
    // Lowest byte first: 0x41000000 becomes bytes 00 00 00 41.
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<char>((node >> shift) & 0xFF));
  }
  WriteBytes(path, bytes);
}
