/*
 * Holds the loaded word graph as a node array and answers questions on it: membership, the letters
 * a pattern still allows, and diagnostic listings. Each of these walks sibling lists from the root
 * list at index 1 down through first-child links. Searches are handed to the PatternSearch made
 * with this dictionary. The concept filter reads the thesaurus file afresh through a
 * ThesaurusReader on every lookup. Load replaces the nodes only after the graph passes
 * CheckWordGraph, so the other methods see either a checked graph or none.
 */
#include "dictionary/Dictionary.h"

#include <algorithm>
#include <bit>
#include <new>
#include <ostream>

#include "dictionary/InputFile.h"
#include "dictionary/LetterSet.h"
#include "dictionary/PatternSearch.h"
#include "dictionary/ThesaurusReader.h"
#include "dictionary/WordGraphCheck.h"

std::unique_ptr<Dictionary> TheDictionary = std::make_unique<Dictionary>();

namespace {

constexpr int kConceptFilterBits = 65536;
constexpr std::size_t kMaxConceptKeysLength = 255;
constexpr std::size_t kMaxConceptKeyWord = 32;
constexpr std::size_t kMaxCombinedIds = 128;

// The file is named, so the user knows which setting to mend.
std::string InvalidFormat(const std::string& path) { return "Invalid dictionary format: " + path; }

// The system's text for an error, cut to 40 characters as in the messages.
std::string ErrorText(const std::string& text) { return text.substr(0, 40); }

// Called only in Load's big-endian branch, hence the attribute; on little-endian hosts it returns
// the value as is.
[[maybe_unused]] std::uint32_t FromLittleEndian(std::uint32_t value) {
  if constexpr (std::endian::native == std::endian::little) {
    return value;
  } else {
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
  }
}

// Space and the control characters from tab through carriage return count as blanks.
bool IsBlank(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// The first blank-delimited word of a key token, at most 32 characters.
std::string_view FirstWord(std::string_view token) {
  std::size_t start = 0;
  while (start < token.size() && IsBlank(token[start])) ++start;
  std::size_t end = start;
  while (end < token.size() && end - start < kMaxConceptKeyWord && !IsBlank(token[end])) ++end;
  return token.substr(start, end - start);
}

}  // namespace

Dictionary::Dictionary() : search_(std::make_unique<PatternSearch>(*this)) {}

Dictionary::~Dictionary() = default;

std::string Dictionary::Load(const std::string& path) {
  InputFile file;
  if (const std::string cause = file.Open(path); !cause.empty()) {
    // A file that opened but is Refused gets the fstat message; either way nothing has been
    // cleared yet, so the old nodes stay.
    const char* step =
        file.Refused() ? "fstat failed on dictionary file " : "Failed to open dictionary ";
    return step + path + "! " + ErrorText(cause);
  }
  const std::uintmax_t size = file.Size();

  // From here on the old nodes and any pending search go, whatever the file turns out to hold.
  search_->Abandon();
  nodes_.clear();
  nodes_.shrink_to_fit();
  maxDepth_ = 0;

  // A file too large for 24-bit child indexes is refused before any memory
  // is taken for it.
  const std::uintmax_t fileWords = size / sizeof(DictNode);
  // The words plus element 0 must stay addressable in 24 bits: a 64 MiB file has 2^24 words and is
  // refused.
  if (fileWords >= (std::uintmax_t{1} << 24)) return InvalidFormat(path);

  std::vector<DictNode> nodes;
  try {
    // One extra element for the unused index 0, so the file's first word lands at index 1, the
    // start of the root list.
    nodes.resize(static_cast<std::size_t>(fileWords) + 1);
  } catch (const std::bad_alloc&) {
    return "Couldn't allocate dictionary of " + std::to_string((fileWords + 1) * sizeof(DictNode)) +
           " bytes";
  }
  const std::streamsize bytesRead =
      file.Buffer().sgetn(reinterpret_cast<char*>(nodes.data() + 1),
                          static_cast<std::streamsize>((nodes.size() - 1) * sizeof(DictNode)));
  // A short read, or trailing bytes that make no whole word, shrinks the array to the whole words
  // read.
  const std::size_t wordsRead = static_cast<std::size_t>(bytesRead) / sizeof(DictNode);
  nodes.resize(wordsRead + 1);
  // The file is little-endian, so big-endian hosts swap each word; element 0 stays zero either
  // way.
  if constexpr (std::endian::native != std::endian::little) {
    for (DictNode& node : nodes) node = DictNode(FromLittleEndian(node.Value()));
  }

  // On failure nodes_ stays empty from the clear above, so a bad file leaves no nodes rather than
  // the old ones.
  const std::optional<int> depth = CheckWordGraph(nodes);
  if (!depth) return InvalidFormat(path);
  nodes_ = std::move(nodes);
  maxDepth_ = *depth;
  return "";
}

bool Dictionary::IsWord(std::string_view word) const {
  if (word.empty() || !HasNodes()) return false;
  // Each letter is looked up by scanning one sibling list, starting with the root list; the
  // match's first child is the list for the next letter.
  int index = 1;
  bool wordEnd = false;
  for (const char ch : word) {
    const int letter = ch - kUpperOffset;
    for (;;) {
      // Index 0 means the previous letter's node has no children, so the word runs past every
      // branch.
      if (index == 0) return false;
      const DictNode node = nodes_[static_cast<std::size_t>(index)];
      if (node.GetLetter() == letter) {
        wordEnd = node.IsWordEnd();
        index = node.GetFirstChild();
        break;
      }
      // The scan expects siblings in ascending letter order, so a greater letter or the end of the
      // list means the letter is absent.
      if (node.GetLetter() > letter || node.IsLastSibling()) return false;
      ++index;
    }
  }
  // The word-end flag of the last letter's node decides, so a mere prefix of a word fails.
  return wordEnd;
}

void Dictionary::SetAnagramLetters(std::string_view letters) {
  anagramLetters_.assign(letters);
  CountLetters(anagramLetters_, anagramCounts_);
}

bool Dictionary::IsAnagram(std::string_view word) const {
  // With no letters stored every word passes.
  if (anagramLetters_.empty()) return true;
  LetterCounts counts;
  CountLetters(word, counts);
  return counts == anagramCounts_;
}

// The read-only pattern and the scratch of one ResolvePattern walk.
struct Dictionary::MaskWalk {
  const std::string& pattern;
  std::string word;
  std::vector<LetterSet> masks;
};

// Depth-first over the nodes of the sibling list at index that the pattern allows at depth.
// walk.word holds the letters chosen so far, and each word of exactly the pattern's length ORs its
// letters into masks by position.
void Dictionary::CollectMasks(MaskWalk& walk, std::size_t depth, int index) const {
  if (index == 0) return;
  const char wanted = walk.pattern[depth];
  for (auto at = static_cast<std::size_t>(index);; ++at) {
    const DictNode node = nodes_[at];
    const char letter = node.GetLetterChar();
    // An open position takes any letter; an upper-case letter, or a lower-case blank letter, takes
    // only that letter.
    if (wanted == ' ' || wanted == '_' || wanted == letter || wanted == letter - 'A' + 'a') {
      walk.word[depth] = letter;
      // Deeper positions recurse into the children; at the last position only a word end counts,
      // so longer words through this node are never reached.
      if (depth + 1 < walk.pattern.size()) {
        CollectMasks(walk, depth + 1, node.GetFirstChild());
      } else if (node.IsWordEnd()) {
        for (std::size_t pos = 0; pos <= depth; ++pos)
          walk.masks[pos] |= LetterSet{1} << (walk.word[pos] - 'A');
      }
    }
    if (node.IsLastSibling()) return;
  }
}

int Dictionary::ResolvePattern(std::string& pattern, LetterSet& mask) const {
  if (!HasNodes() || pattern.empty()) return -1;
  MaskWalk walk{pattern, std::string(pattern.size(), ' '),
                std::vector<LetterSet>(pattern.size(), 0)};
  CollectMasks(walk, 0, 1);

  int result = -1;
  // Every fitting word sets a bit at every position. Example with CAT and COT for "C_T": position
  // 0 has only C and stays upper case, position 1 has A and O, so 1 is returned with the mask A|O.
  for (std::size_t pos = 0; pos < pattern.size(); ++pos) {
    const LetterSet candidates = walk.masks[pos];
    // No word fits, so every position is empty and -2 is returned once the loop ends.
    if (candidates == 0) {
      result = -2;
    } else if (std::has_single_bit(candidates)) {
      // Fixed letters stay upper case; an open or blank position gets its one possible letter in
      // lower case.
      if (pattern[pos] < 'A' || pattern[pos] > 'Z')
        pattern[pos] = static_cast<char>('a' + std::countr_zero(candidates));
    } else {
      mask = candidates;
      return static_cast<int>(pos);
    }
  }
  return result;
}

int Dictionary::GetMaxDepth() {
  // The measured depth counts only while nodes exist.
  if (!HasNodes()) maxDepth_ = 0;
  return maxDepth_;
}

void Dictionary::WriteWords(std::ostream& out) const {
  if (!HasNodes()) return;
  // An iterative depth-first walk: path holds one node index per letter, so the word is as long as
  // the path.
  std::vector<int> path{1};  // the node index at each depth
  std::string word;
  while (!path.empty()) {
    const DictNode node = nodes_[static_cast<std::size_t>(path.back())];
    word.resize(path.size());
    word.back() = static_cast<char>(node.GetLetterChar() - 'A' + 'a');
    if (node.IsWordEnd()) out << word << '\n';
    if (node.GetFirstChild() != 0) {
      path.push_back(node.GetFirstChild());
      continue;
    }
    // After a leaf, finished sibling lists are popped and the walk moves on to the next sibling of
    // the deepest unfinished list; an empty path ends the walk.
    while (!path.empty() && nodes_[static_cast<std::size_t>(path.back())].IsLastSibling())
      path.pop_back();
    if (!path.empty()) ++path.back();
  }
}

void Dictionary::DumpNodes(std::ostream& out) const {
  out << "Nodes: " << GetNodeCount() << '\n';
  char line[64];
  // Element 0 is listed too, though it is no node.
  for (std::size_t index = 0; index < nodes_.size(); ++index) {
    const DictNode node = nodes_[index];
    // Columns: index, first child, T for a word end, L for a last sibling, then the letter number
    // and its character.
    std::snprintf(line, sizeof line, "%-6ld %-6ld %c%c %2d (%c)\n", static_cast<long>(index),
                  static_cast<long>(node.GetFirstChild()), node.IsWordEnd() ? 'T' : ' ',
                  node.IsLastSibling() ? 'L' : ' ', node.GetLetter(), node.GetLetterChar());
    out << line;
  }
}

std::string Dictionary::Search(std::string_view pattern, SearchType type, int minLength,
                               int maxLength, int minCount, int maxCount,
                               std::string_view conceptKeys) {
  return search_->Search(pattern, type, minLength, maxLength, minCount, maxCount, conceptKeys);
}

std::string Dictionary::BeginSearch(std::string_view pattern, SearchType type, int minLength,
                                    int maxLength, int minCount, int maxCount,
                                    std::string_view conceptKeys) {
  return search_->BeginSearch(pattern, type, minLength, maxLength, minCount, maxCount, conceptKeys);
}

int Dictionary::ContinueSearch() { return search_->ContinueSearch(); }

long Dictionary::GetMatchCount() const { return search_->GetMatchCount(); }

void Dictionary::SetHitCap(long cap) { search_->SetHitCap(cap); }

bool Dictionary::HitCapReached() const { return search_->HitCapReached(); }

int Dictionary::LookupConcepts(std::string_view key, std::vector<int>& ids) const {
  // Each lookup opens the thesaurus anew and stops at the first usable record for key, so a later
  // record of the same word adds nothing.
  ThesaurusReader reader(thesaurusPath_);
  ThesaurusReader::Entry entry;
  while (reader.Next(entry)) {
    if (entry.usable && entry.word == key) {
      ids.insert(ids.end(), entry.ids.begin(), entry.ids.end());
      return static_cast<int>(entry.ids.size());
    }
  }
  return 0;
}

std::unique_ptr<Hash> Dictionary::CollectConceptWords(const std::vector<int>& ids, int length,
                                                      LetterSet* sets) const {
  if (ids.empty()) return nullptr;
  ThesaurusReader reader(thesaurusPath_);
  if (!reader.IsOpen()) return nullptr;

  // Ids outside 1 .. kMaxId are ignored, so they match no word.
  std::vector<bool> wanted(ThesaurusReader::kMaxId + 1, false);
  for (const int id : ids) {
    if (id > 0 && id <= ThesaurusReader::kMaxId) wanted[static_cast<std::size_t>(id)] = true;
  }
  // With length 0 there are no per-position sets, and sets is left untouched.
  const std::size_t wordLength = length > 0 ? static_cast<std::size_t>(length) : 0;
  std::vector<LetterSet> found(wordLength, 0);
  auto filter = std::make_unique<Hash>(kConceptFilterBits);
  bool anyWord = false;

  ThesaurusReader::Entry entry;
  while (reader.Next(entry)) {
    if (!entry.usable || (wordLength != 0 && entry.word.size() != wordLength)) continue;
    const bool carries = std::any_of(entry.ids.begin(), entry.ids.end(),
                                     [&](int id) { return wanted[static_cast<std::size_t>(id)]; });
    if (!carries) continue;
    filter->Add(entry.word);
    anyWord = true;
    for (std::size_t pos = 0; pos < wordLength; ++pos)
      found[pos] |= LetterSet{1} << (entry.word[pos] - 'A');
  }

  if (sets != nullptr) {
    // When no word of the length carries the concepts, found is all empty, so every set becomes
    // empty as well.
    for (std::size_t pos = 0; pos < wordLength; ++pos) sets[pos] &= found[pos];
  }
  // Concepts that no word of the asked length carries let no word pass.
  if (!anyWord) filter->PassNothing();
  return filter;
}

std::string ConceptKeysReport::Text() const {
  std::string text;
  if (!unknownKeys.empty()) {
    // Only the first unknown key is named; the rest are counted.
    text = unknownKeys.front() + " unknown";
    if (unknownKeys.size() > 1) {
      text += " (and " + std::to_string(unknownKeys.size() - 1) + " more)";
    }
  }
  if (noneShared) text += unknownKeys.empty() ? "none in common" : ", none in common";
  return text;
}

std::unique_ptr<Hash> Dictionary::BuildConceptFilter(std::string_view keys, int length,
                                                     LetterSet* sets,
                                                     ConceptKeysReport* report) const {
  return CollectConceptWords(ConceptIds(keys, report), length, sets);
}

ConceptKeysReport Dictionary::ReportConceptKeys(std::string_view keys) const {
  ConceptKeysReport report;
  ConceptIds(keys, &report);
  return report;
}

std::vector<int> Dictionary::ConceptIds(std::string_view keys, ConceptKeysReport* report) const {
  // A leading '+' asks for the union; a leading '-' is only removed, since intersection is the
  // default.
  const bool unite = !keys.empty() && keys.front() == '+';
  if (!keys.empty() && (keys.front() == '+' || keys.front() == '-')) keys.remove_prefix(1);
  // At most kMaxConceptKeysLength characters are read, and upper-cased before splitting at commas.
  std::string text(keys.substr(0, kMaxConceptKeysLength));
  UpperCase(text);

  ConceptKeysReport found;
  std::vector<int> ids;
  std::vector<int> tokenIds;
  int keyCount = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view token = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    const std::string_view word = FirstWord(token);
    // Tokens that are empty or start with no letter are skipped and do not count as keys.
    if (word.empty() || word.front() < 'A' || word.front() > 'Z') continue;

    tokenIds.clear();
    // An unknown key still counts as a key: in an intersection, its empty id list empties the
    // result.
    if (LookupConcepts(word, tokenIds) == 0) found.unknownKeys.emplace_back(word);
    if (keyCount++ == 0) {
      ids = tokenIds;
    } else if (unite) {
      for (const int id : tokenIds) {
        // The union keeps first-seen order, drops repeats and stops growing at kMaxCombinedIds.
        if (ids.size() < kMaxCombinedIds && std::find(ids.begin(), ids.end(), id) == ids.end())
          ids.push_back(id);
      }
    } else {
      // Intersection keeps this key's ids that the earlier keys had, in this key's order. Example:
      // BIG {3, 7} and CAT {7, 9} give {7}; with '+' they give {3, 7, 9}.
      std::erase_if(tokenIds,
                    [&](int id) { return std::find(ids.begin(), ids.end(), id) == ids.end(); });
      ids.swap(tokenIds);
    }
  }

  if (report != nullptr) {
    // A single key without concepts is reported as unknown, never as none in common.
    found.noneShared = ids.empty() && !unite && keyCount > 1;
    // Without a thesaurus no key is known, and none is a typo.
    const bool typo = !found.unknownKeys.empty() || found.noneShared;
    *report =
        typo && ThesaurusReader(thesaurusPath_).IsOpen() ? std::move(found) : ConceptKeysReport{};
  }
  return ids;
}
