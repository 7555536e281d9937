// makethes: builds the thesaurus file "thes.dat" from a WordNet database.
#include <iostream>
#include <string>
#include <string_view>

#include "gamecore/AtomicFile.h"
#include "tools/DictionaryBuilder.h"
#include "tools/ThesaurusBuilder.h"

namespace {

constexpr const char* kUsage =
    "Usage: makethes [--wordnet DIR] output.dat\n"
    "Files the single words of the WordNet database in DIR (default\n"
    "/usr/share/wordnet: data.noun, data.verb, data.adj and index.*) under\n"
    "numbered concepts and writes them as a thesaurus file.\n"
    "Exit status: 0 on success, 1 on any failure (usage, input, output).\n\n";

}  // namespace

int main(int argc, char** argv) {
  std::string directory = "/usr/share/wordnet";
  std::string output;
  // Only one positional argument is accepted: a second one, any other option, or a trailing
  // --wordnet with no value after it leads to the usage error.
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    // Help wins even when it follows other arguments, and it adds ThesaurusMethodText after the
    // usage text.
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << ThesaurusMethodText();
      return 0;
    }
    if (arg == "--wordnet" && k + 1 < argc) {
      directory = argv[++k];
    } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
      output = arg;
    } else {
      std::cerr << kUsage;
      return 1;
    }
  }
  // Without an output path nothing is read or built.
  if (output.empty()) {
    std::cerr << kUsage;
    return 1;
  }
  const Thesaurus thesaurus = BuildThesaurus(directory);
  // BuildThesaurus reports failure through its error field, and a nonempty error exits 1 before
  // any output file is touched.
  if (!thesaurus.error.empty()) {
    std::cerr << "makethes: " << thesaurus.error << "\n";
    return 1;
  }
  // The error string lives only in this if, and WriteFileAtomically returns empty text on success.
  if (const std::string error = WriteFileAtomically(output, EncodeThesaurus(thesaurus.records));
      !error.empty()) {
    std::cerr << "makethes: " << error << "\n";
    return 1;
  }
  // The counts are printed to standard output only after the file has been written.
  std::cout << output << ": " << thesaurus.records.size() << " words, " << thesaurus.conceptCount
            << " concepts\n";
  return 0;
}
