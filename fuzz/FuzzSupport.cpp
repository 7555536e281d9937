/*
 * Shared helpers of the fuzz targets. FuzzPath puts files in one temporary directory, made by
 * mkdtemp on its first call and removed by its static object's destructor at exit. WriteFuzzFile
 * writes bytes over a file and FuzzFailure stops the run. SmallDictionary builds the small word
 * list into a graph once, writes it and the thesaurus into that directory, and loads them. The
 * directory static finishes its construction first, inside LoadSmallDictionary, so it is destroyed
 * after the dictionary.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/SmallWordList.h"
#include "tools/DictionaryBuilder.h"

namespace {

// The process's temporary directory, made on first use.
class FuzzDirectory {
 public:
  FuzzDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "wordgames-fuzz-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why it gets the string's writable data.
    if (mkdtemp(pattern.data()) == nullptr) FuzzFailure("cannot make a temporary directory");
    path_ = pattern;
  }
  ~FuzzDirectory() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal at exit from throwing.
    std::filesystem::remove_all(path_, ignored);
  }
  FuzzDirectory(const FuzzDirectory&) = delete;
  FuzzDirectory& operator=(const FuzzDirectory&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::unique_ptr<Dictionary> LoadSmallDictionary() {
  auto dictionary = std::make_unique<Dictionary>();
  const WordGraph graph = BuildWordGraph(SmallWordList(), GraphShape::Minimised);
  const std::string path = FuzzPath("small.dic");
  if (!graph.error.empty() || !WriteDictionaryFile(path, graph.nodes).empty() ||
      !dictionary->Load(path).empty()) {
    FuzzFailure("cannot build the small dictionary");
  }
  const std::string thesaurus = FuzzPath("small-thes.dat");
  WriteFuzzFile(thesaurus, EncodeThesaurus(SmallThesaurus()));
  dictionary->SetThesaurusPath(thesaurus);
  return dictionary;
}

}  // namespace

std::string FuzzPath(const std::string& name) {
  static const FuzzDirectory directory;
  return directory.Path() + "/" + name;
}

void WriteFuzzFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // close flushes the stream first, so a failed write shows up in the state checked here.
  if (!out) FuzzFailure("cannot write " + path);
}

void FuzzFailure(std::string_view what) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

const std::vector<ThesaurusRecord>& SmallThesaurus() {
  static const std::vector<ThesaurusRecord> records = {
      {"ANIMAL", {1, 2}}, {"BIG", {3, 4}},  {"BOY", {5}},     {"CAT", {1, 4}}, {"DOG", {1}},
      {"EYE", {6}},       {"FISH", {1, 7}}, {"HAT", {8}},     {"LARGE", {3}},  {"MAN", {5, 2}},
      {"SMALL", {9}},     {"TEA", {7, 10}}, {"VAST", {3, 4}}, {"WINE", {10}},  {"YOUNG", {5, 9}},
  };
  return records;
}

Dictionary& SmallDictionary() {
  static const std::unique_ptr<Dictionary> dictionary = LoadSmallDictionary();
  return *dictionary;
}
