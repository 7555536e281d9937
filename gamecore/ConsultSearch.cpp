/*
 * Builds one consult result file around a dictionary search. Create checks the pattern with the
 * parser and makes the temporary file before any object exists. The constructor then points the
 * dictionary's output at that file and writes the header, so the hit lines the search writes land
 * below it. After that, either Run does the whole search, or Begin, repeated Step calls and Finish
 * do it in slices. Either way WriteFooter writes the footer once, and Close detaches the output
 * and flushes the file, setting finished_ so later calls do nothing.
 */
#include "gamecore/ConsultSearch.h"

#include <array>
#include <ostream>
#include <utility>

#include "dictionary/SearchPattern.h"

const char* ConsultTypeLabel(SearchType type) {
  static constexpr std::array<const char*, 4> kLabels = {
      "single word anagrams", "single word prefixes", "single word suffixes",
      "multi-word anagrams"};
  const auto index = static_cast<std::size_t>(type);
  // A type past the table, such as a cast of 7, falls back to index 0 and reads as "single word
  // anagrams".
  return index < kLabels.size() ? kLabels[index] : kLabels[0];
}

void WriteConsultHeader(std::ostream& out, const ConsultQuery& query) {
  out << "Looking for words that are " << ConsultTypeLabel(query.type) << " of " << query.pattern
      << "\n"
      << "Min Length: " << query.minLength << "\n"
      << "Max Length: " << query.maxLength << "\n"
      << "Min Count:  " << query.minCount << "\n"
      << "Max Count:  " << query.maxCount << "\n"
      << "Concept constraints: " << query.conceptKeys << "\n";
}

void WriteConsultFooter(std::ostream& out, long matchCount, SearchEnd end) {
  if (end == SearchEnd::Interrupted) out << "INTERRUPTED!\n";
  if (end == SearchEnd::AtCap) {
    out << "The search stopped here, at " << kResultLineCap << " matches.\n";
  }
  out << matchCount << " matches found\n\n\n\n";
}

std::unique_ptr<ConsultSearch> ConsultSearch::Create(Dictionary& dictionary,
                                                     const ConsultQuery& query,
                                                     std::string& error) {
  // The pattern is checked before the file is made, so a refused pattern leaves no file and no
  // object behind.
  error = SearchPattern{}.Parse(query.pattern);
  if (!error.empty()) return nullptr;
  TempFile file;
  error = file.Create("consult");
  if (!error.empty()) return nullptr;
  return std::unique_ptr<ConsultSearch>(new ConsultSearch(dictionary, query, std::move(file)));
}

ConsultSearch::ConsultSearch(Dictionary& dictionary, ConsultQuery query, TempFile file)
    : dictionary_(dictionary), query_(std::move(query)), file_(std::move(file)) {
  dictionary_.SetOutput(&file_.Stream());
  WriteConsultHeader(file_.Stream(), query_);
}

ConsultSearch::~ConsultSearch() { Close(); }

// The cap holds for this search only: the dictionary takes it at set-up.
void ConsultSearch::Run() {
  dictionary_.SetHitCap(kResultLineCap);
  dictionary_.Search(query_.pattern, query_.type, query_.minLength, query_.maxLength,
                     query_.minCount, query_.maxCount, query_.conceptKeys);
  dictionary_.SetHitCap(0);
  WriteFooter(false);
}

void ConsultSearch::Begin() {
  // Begin only sets the search up and writes no footer; Step drives it and Finish ends it.
  dictionary_.SetHitCap(kResultLineCap);
  dictionary_.BeginSearch(query_.pattern, query_.type, query_.minLength, query_.maxLength,
                          query_.minCount, query_.maxCount, query_.conceptKeys);
  dictionary_.SetHitCap(0);
}

bool ConsultSearch::Step() {
  // Ends at once without stepping when a stop is asked for or there is nothing to search, so the
  // caller moves on to Finish.
  if (StopRequested || !dictionary_.HasNodes()) return true;
  // ContinueSearch returns non-zero once the search has run to its end.
  return dictionary_.ContinueSearch() != 0;
}

void ConsultSearch::Finish() {
  // After Run, or after an earlier Finish, Close has already set finished_, so the footer is never
  // written twice.
  if (IsFinished()) return;
  WriteFooter(StopRequested);
}

void ConsultSearch::WriteFooter(bool interrupted) {
  SearchEnd end = SearchEnd::Done;
  // An interruption outranks the cap: a stopped search that also reached the cap reports only
  // "INTERRUPTED!".
  if (interrupted) {
    end = SearchEnd::Interrupted;
  } else if (dictionary_.HitCapReached()) {
    end = SearchEnd::AtCap;
  }
  WriteConsultFooter(file_.Stream(), dictionary_.GetMatchCount(), end);
  Close();
}

void ConsultSearch::Close() {
  // Output is cleared only while it still points at this file, so a stream set since by another
  // search is kept.
  if (dictionary_.GetOutput() == &file_.Stream()) dictionary_.SetOutput(nullptr);
  // Flushes only on the first Close; a destructor after Finish does nothing more, while one
  // mid-search flushes a file that has no footer.
  if (!finished_) file_.Flush();
  finished_ = true;
}
