/*
 * Turns a list of words into the node array of a dictionary file and writes it out. BuildWordGraph
 * cleans, sorts and deduplicates the words, then feeds them in order to GraphAssembler. The
 * assembler keeps one open child list for each depth of the current word and finishes a list when
 * a later word leaves its prefix; in minimised mode identical finished lists are shared. Finish
 * lays out element 0, a root list holding every letter, and then the finished lists, packing each
 * entry into a 32-bit node with DictNode's bits. ReadWordLines gathers the candidate lines
 * beforehand, and WriteDictionaryFile stores the array, without element 0, afterwards.
 */
#include "tools/DictionaryBuilder.h"

#include <algorithm>
#include <istream>
#include <unordered_map>

#include "dictionary/DictNode.h"
#include "dictionary/LetterSet.h"
#include "gamecore/AtomicFile.h"

namespace {

// The root list holds one entry per letter, whether or not any word starts with that letter.
constexpr int kRootLetters = kLetterCount;

// One node of a list under construction; child is a finished list's id, or
// kNoList.
struct Entry {
  int letter = 0;  // 1-26
  bool wordEnd = false;
  // Add stores kNoList here; CloseDownTo replaces it with the id of the list beneath once that
  // list is finished.
  std::uint32_t child = 0;
};

constexpr std::uint32_t kNoList = 0xFFFFFFFFu;

// Element 0 is not a node, so the limit less one is the node count reported; for kMaxGraphElements
// the text names 16777215 nodes.
std::string TooLargeText(std::size_t elementLimit) {
  return "The word graph needs more than " + std::to_string(elementLimit - 1) +
         " nodes; a dictionary file cannot hold it";
}

// Works in place and reports whether the word may enter the graph; an empty word is rejected, and
// so is a whole word with any character that is not A-Z after UpperLetter.
bool NormaliseWord(std::string& word) {
  if (word.empty()) return false;
  for (char& c : word) {
    c = UpperLetter(c);
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

// Builds the graph from sorted, distinct words in one pass: the lists along
// the current word stay open; when the next word leaves a list's prefix the
// list is finished, and in minimised mode looked up in a register of
// identical finished lists first.
class GraphAssembler {
 public:
  GraphAssembler(GraphShape shape, std::size_t elementLimit)
      : shape_(shape), elementLimit_(elementLimit) {}

  bool Add(const std::string& word) {
    std::size_t common = 0;
    while (common < previous_.size() && common < word.size() && previous_[common] == word[common]) {
      ++common;
    }
    // Only lists deeper than the shared prefix are finished. With previous CARS and word CAT,
    // common is 2, so the depth-3 list (S) is closed and hung under R, and T then joins the
    // depth-2 list beside R.
    if (!CloseDownTo(common + 1)) return false;
    for (std::size_t depth = common; depth < word.size(); ++depth) {
      // A depth reached for the first time gets a fresh list; every deeper list was already
      // closed, so open_ never has gaps.
      if (open_.size() <= depth) open_.emplace_back();
      open_[depth].push_back(Entry{word[depth] - 'A' + 1, false, kNoList});
    }
    // Only the last letter is a word end; the earlier entries of the word are just on its path.
    open_[word.size() - 1].back().wordEnd = true;
    previous_ = word;
    return true;
  }

  WordGraph Finish() {
    WordGraph graph;
    // Closing down to 1 leaves only the depth-0 list, whose entries become the roots instead of a
    // list of their own.
    if (!CloseDownTo(1)) {
      graph.error = error_;
      return graph;
    }
    std::vector<Entry> roots(kRootLetters);
    for (int letter = 1; letter <= kRootLetters; ++letter)
      roots[letter - 1] = Entry{letter, false, kNoList};
    if (!open_.empty()) {
      // Letters that no word starts with keep no child and no word end, so the root entry of a
      // letter always sits at the same index.
      for (const Entry& entry : open_[0]) roots[entry.letter - 1] = entry;
    }
    // Lists follow the root list in the order they were finished.
    std::vector<std::uint32_t> offsets(lists_.size());
    // Example: two finished lists of 2 and 3 entries get offsets 27 and 29, and next ends at 32,
    // the full array size.
    std::uint32_t next = 1 + kRootLetters;
    for (std::size_t id = 0; id < lists_.size(); ++id) {
      offsets[id] = next;
      next += static_cast<std::uint32_t>(lists_[id].size());
    }
    graph.nodes.reserve(next);
    graph.nodes.push_back(0);
    auto emit = [&](const std::vector<Entry>& list) {
      for (std::size_t k = 0; k < list.size(); ++k) {
        const Entry& entry = list[k];
        // The child offset is ORed into the bits below the letter; the default elementLimit keeps
        // every offset below 2^24, the width of the child index.
        std::uint32_t node = static_cast<std::uint32_t>(entry.letter) << DictNode::kLetterShift;
        if (entry.wordEnd) node |= DictNode::kWordEndBit;
        // Only the final entry of each list carries the last-sibling bit, which marks where the
        // list ends.
        if (k + 1 == list.size()) node |= DictNode::kLastSiblingBit;
        if (entry.child != kNoList) node |= offsets[entry.child];
        graph.nodes.push_back(node);
      }
    };
    emit(roots);
    for (const auto& list : lists_) emit(list);
    return graph;
  }

  const std::string& Error() const { return error_; }

 private:
  // Finishes every open list at depth >= depth and hangs it under the last
  // entry of the list above.
  bool CloseDownTo(std::size_t depth) {
    // Deepest lists close first, so the children of a list are already interned when its own key
    // is built.
    while (open_.size() > depth) {
      std::uint32_t id = 0;
      if (!Intern(std::move(open_.back()), id)) return false;
      open_.pop_back();
      // The list above is never empty, because depth is at least 1 and every list gets an entry
      // when it is created.
      open_.back().back().child = id;
    }
    return true;
  }

  bool Intern(std::vector<Entry> list, std::uint32_t& id) {
    std::string key;
    // The key packs each entry's letter, word-end flag (0x80) and child id; shared subtrees have
    // equal child ids, so two lists match exactly when their whole subtrees match.
    if (shape_ == GraphShape::Minimised) {
      key.reserve(list.size() * sizeof(Entry));
      for (const Entry& entry : list) {
        const std::uint32_t packed =
            static_cast<std::uint32_t>(entry.letter) | (entry.wordEnd ? 0x80u : 0u);
        key.append(reinterpret_cast<const char*>(&packed), sizeof packed);
        key.append(reinterpret_cast<const char*>(&entry.child), sizeof entry.child);
      }
      if (const auto found = register_.find(key); found != register_.end()) {
        id = found->second;
        return true;
      }
    }
    // Only stored lists count toward the limit, so a list found in the register costs nothing.
    elementCount_ += list.size();
    if (elementCount_ > elementLimit_) {
      error_ = TooLargeText(elementLimit_);
      return false;
    }
    // Ids are positions in lists_, which is also the order Finish lays the lists out in.
    id = static_cast<std::uint32_t>(lists_.size());
    lists_.push_back(std::move(list));
    if (shape_ == GraphShape::Minimised) register_.emplace(std::move(key), id);
    return true;
  }

  GraphShape shape_;
  std::size_t elementLimit_;
  // Starts at 27: element 0 plus the root list.
  std::size_t elementCount_ = 1 + kRootLetters;
  std::string previous_;
  std::vector<std::vector<Entry>> open_;  // open_[d]: the list at depth d
  std::vector<std::vector<Entry>> lists_;
  std::unordered_map<std::string, std::uint32_t> register_;
  std::string error_;
};

}  // namespace

WordGraph BuildWordGraph(std::vector<std::string> words, GraphShape shape,
                         std::size_t elementLimit) {
  // Normalising comes before sorting and removing duplicates, since Add relies on ordered,
  // distinct words, and two spellings that differ only in case meet only after normalising.
  std::erase_if(words, [](std::string& word) { return !NormaliseWord(word); });
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());

  // Fails early when even element 0 and the root list exceed the limit; otherwise an empty word
  // list still yields those 27 elements.
  if (1 + kRootLetters > elementLimit) return WordGraph{{}, 0, TooLargeText(elementLimit)};
  GraphAssembler assembler(shape, elementLimit);
  for (const std::string& word : words) {
    if (!assembler.Add(word)) return WordGraph{{}, 0, assembler.Error()};
  }
  WordGraph graph = assembler.Finish();
  if (graph.error.empty()) graph.wordCount = words.size();
  return graph;
}

void ReadWordLines(std::istream& in, WordFilter filter, std::vector<std::string>& words,
                   std::size_t minLength) {
  std::string line;
  while (std::getline(in, line)) {
    // An all-blank line has no such position, so it is cut to empty.
    const std::size_t end = line.find_last_not_of(" \t\r");
    line.erase(end == std::string::npos ? 0 : end + 1);
    // With AnyLine and minLength 0, empty lines are kept here and dropped later by
    // BuildWordGraph's normalising.
    if (filter == WordFilter::LowerCaseOnly &&
        (line.empty() ||
         !std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))) {
      continue;
    }
    // Length is measured after trimming.
    if (line.size() < minLength) continue;
    words.push_back(std::move(line));
  }
}

std::string WriteDictionaryFile(const std::string& path, const std::vector<std::uint32_t>& nodes) {
  std::string bytes;
  bytes.reserve(nodes.empty() ? 0 : (nodes.size() - 1) * 4);
  // Element 0 is not written, so the file starts with the root list; each node goes out least
  // significant byte first, e.g. 0x12345678 as 78 56 34 12.
  for (std::size_t index = 1; index < nodes.size(); ++index) {
    const std::uint32_t node = nodes[index];
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<char>((node >> shift) & 0xFF));
  }
  return WriteFileAtomically(path, bytes);
}
