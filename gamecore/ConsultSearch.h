#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "dictionary/Dictionary.h"
#include "gamecore/TempFile.h"

// What the consult dialog asks the dictionary: a pattern such as "cat", the
// search type, concept keys such as "+BIG,CAT", and the four limits as the
// sliders show them (the engine adjusts them itself).
struct ConsultQuery {
  SearchType type = SearchType::Anagram;
  std::string pattern;
  std::string conceptKeys;
  int minLength = 0;
  int maxLength = 0;
  int minCount = 0;
  int maxCount = 0;
};

// A result file holds at most this many hit lines; the search stops there
// and the file says so.
inline constexpr long kResultLineCap = 100'000;

// Pattern and concept keys are cut to this many characters.
inline constexpr std::size_t kConsultTextLimit = 255;

// "single word anagrams", "single word prefixes", "single word suffixes",
// "multi-word anagrams".
const char* ConsultTypeLabel(SearchType type);

// The result file around the engine's hit lines: six header lines, then
// after the hits "INTERRUPTED!" for a stopped search, or a line saying that
// the search stopped at the cap, and the match count followed by three
// empty lines.
enum class SearchEnd { Done, Interrupted, AtCap };
void WriteConsultHeader(std::ostream& out, const ConsultQuery& query);
void WriteConsultFooter(std::ostream& out, long matchCount, SearchEnd end);

// One consult search writing into its own private result file, which is
// removed when the object goes. The dictionary must outlive the object;
// ReplaceDictionary (gamewin/DictionarySwap.h) sees to that for TheDictionary.
class ConsultSearch {
 public:
  // Creates the result file and writes the header; null with the text of
  // the failure in error when the engine refuses the pattern (a malformed
  // set, too many positions: nothing is made then) or the file cannot be
  // made.
  static std::unique_ptr<ConsultSearch> Create(Dictionary& dictionary, const ConsultQuery& query,
                                               std::string& error);
  ~ConsultSearch();
  ConsultSearch(const ConsultSearch&) = delete;
  ConsultSearch& operator=(const ConsultSearch&) = delete;

  // The whole search at once, then the footer; the file is complete.
  void Run();
  // A resumable search: Begin, then Step until it returns true, then Finish.
  void Begin();
  // One slice of at most 30000 steps. True when the search has ended: all
  // done, StopRequested set, or a dictionary without nodes.
  bool Step();
  // The footer ("INTERRUPTED!" when StopRequested is set); the file is
  // complete.
  void Finish();
  long GetMatchCount() const { return dictionary_.GetMatchCount(); }

  const std::string& GetPath() const { return file_.GetPath(); }
  bool IsFinished() const { return finished_; }

 private:
  ConsultSearch(Dictionary& dictionary, ConsultQuery query, TempFile file);
  void WriteFooter(bool interrupted);
  void Close();

  Dictionary& dictionary_;
  const ConsultQuery query_;
  TempFile file_;
  bool finished_ = false;
};
