/*
 * Builds the thesaurus from the WordNet data and index files through ThesaurusAssembler, whose Run
 * calls each stage in a fixed order. The stages parse synsets and their hypernym and similar-to
 * pointers, link parents to children, and collect each noun or verb synset's words bottom-up. They
 * then give ids to the synsets whose word sets fit the size limits, list the largest concepts
 * below each broader synset, and file every word under ids by how common each sense is. Each stage
 * reads vectors filled by the stages before it, indexed by synset number (a position in synsets_)
 * or word number (a position in words_).
 */
#include "tools/ThesaurusBuilder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

// Pos values index kPosFileNames and drive the loop in Run; all three fit in the two bits IndexKey
// gives them.
enum Pos : int { kNoun = 0, kVerb = 1, kAdjective = 2, kPosCount = 3 };
constexpr const char* kPosFileNames[kPosCount] = {"noun", "verb", "adj"};

// British spellings that WordNet may lack; each borrows the American
// spelling's ids.
constexpr std::pair<const char*, const char*> kBritishSpellings[] = {
    {"COLOUR", "COLOR"},       {"FLAVOUR", "FLAVOR"},    {"HONOUR", "HONOR"},
    {"HUMOUR", "HUMOR"},       {"LABOUR", "LABOR"},      {"NEIGHBOUR", "NEIGHBOR"},
    {"HARBOUR", "HARBOR"},     {"ODOUR", "ODOR"},        {"RUMOUR", "RUMOR"},
    {"VAPOUR", "VAPOR"},       {"ARMOUR", "ARMOR"},      {"FAVOUR", "FAVOR"},
    {"BEHAVIOUR", "BEHAVIOR"}, {"GREY", "GRAY"},         {"CENTRE", "CENTER"},
    {"THEATRE", "THEATER"},    {"FIBRE", "FIBER"},       {"JEWELLERY", "JEWELRY"},
    {"MOULD", "MOLD"},         {"PLOUGH", "PLOW"},       {"DEFENCE", "DEFENSE"},
    {"OFFENCE", "OFFENSE"},    {"CATALOGUE", "CATALOG"}, {"DIALOGUE", "DIALOG"},
};

// 's' marks a satellite adjective, which shares the adjective file and so kAdjective; any other
// letter gives -1, which callers treat as a field to skip.
int PosOfChar(char c) {
  switch (c) {
    case 'n':
      return kNoun;
    case 'v':
      return kVerb;
    case 'a':
    case 's':
      return kAdjective;
    default:
      return -1;
  }
}

// The part of speech sits above the 32-bit offset, so one offset in two files still gives two
// keys: verb offset 100 becomes 0x100000064.
std::uint64_t SynsetKey(int pos, std::uint32_t offset) {
  return (std::uint64_t(pos) << 32) | offset;
}

// Splits on runs of whitespace, so no field is ever empty; when no separator follows, min turns
// npos into the text's size and the last field runs to the end.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (true) {
    pos = text.find_first_not_of(" \t\r\n", pos);
    if (pos == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \t\r\n", pos), text.size());
    fields.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return fields;
}

// Succeeds only when the whole text is a number in that base: "12a", "" and values out of T's
// range all fail.
template <typename T>
bool ParseNumber(std::string_view text, T& value, int base = 10) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

// A WordNet lemma as a thesaurus word: lower-case letters only (no
// collocations, proper nouns or genus names), without the adjective
// position marker such as "(a)".
std::optional<std::string> AcceptLemma(std::string_view lemma) {
  // Cuts at the first '(', so "big(a)" becomes "big"; a lemma that starts with '(' becomes empty
  // and is rejected.
  if (const std::size_t paren = lemma.find('('); paren != std::string_view::npos)
    lemma = lemma.substr(0, paren);
  if (lemma.empty() || lemma.size() > kMaxThesaurusWordLength) return std::nullopt;
  std::string word;
  for (const char c : lemma) {
    // Underscores, capitals, digits, hyphens and apostrophes reject the lemma: "ice_cream" gives
    // nullopt, "cat" gives "CAT".
    if (c < 'a' || c > 'z') return std::nullopt;
    word.push_back(static_cast<char>(c - 'a' + 'A'));
  }
  return word;
}

struct Synset {
  int pos = kNoun;
  std::uint32_t offset = 0;
  bool satellite = false;
  // Kept sorted and free of repeats, so ComputeGroups can merge it with set_union.
  std::vector<int> words;                  // accepted lemmas, by word number
  std::vector<std::uint64_t> parentKeys;   // hypernyms of nouns and verbs
  std::vector<std::uint64_t> similarKeys;  // satellites of an adjective head
};

// A word's senses in one part of speech, most frequent first; tagged when
// the order comes from counted usage rather than chance.
struct IndexEntry {
  bool tagged = false;
  std::vector<std::uint32_t> offsets;
};

// One reason for a word to carry an id; the lowest (rank, size) come first.
struct Membership {
  int rank = 0;
  int size = 0;
  int id = 0;
  // Lower rank means a more common sense; among equal ranks the smaller concept, the more specific
  // one, comes first.
  bool operator<(const Membership& other) const {
    return std::tie(rank, size, id) < std::tie(other.rank, other.size, other.id);
  }
};

// A concept below a broad synset: bigger groups first.
struct FrontierEntry {
  int size = 0;
  int id = 0;
  bool operator<(const FrontierEntry& other) const {
    // Sorts by size descending, then by id; operator== looks only at id, and since one id always
    // has one size, repeats sit side by side for std::unique.
    return size != other.size ? size > other.size : id < other.id;
  }
  bool operator==(const FrontierEntry& other) const { return id == other.id; }
};

class ThesaurusAssembler {
 public:
  ThesaurusAssembler(std::string directory, const ThesaurusOptions& options)
      : directory_(std::move(directory)), options_(options) {}

  // The stages must run in this order, each filling the vectors that the next ones read; any
  // failure returns the error and no records.
  Thesaurus Run() {
    Thesaurus result;
    for (int pos = 0; pos < kPosCount; ++pos) {
      if (!ReadData(pos) || !ReadIndex(pos)) {
        result.error = error_;
        return result;
      }
    }
    LinkSynsets();
    ComputeGroups();
    if (!AssignConcepts()) {
      result.error = error_;
      return result;
    }
    ComputeFrontiers();
    CollectMemberships();
    result.records = MakeRecords();
    // Less one because conceptSizes_[0] only holds the place of "no concept".
    result.conceptCount = static_cast<int>(conceptSizes_.size()) - 1;
    return result;
  }

 private:
  std::string FilePath(const char* kind, int pos) const {
    return directory_ + "/" + kind + "." + kPosFileNames[pos];
  }

  // Numbers are handed out in first-seen order, and a word already seen gets its old number back.
  int WordNumber(const std::string& word) {
    const auto [it, inserted] = wordNumbers_.emplace(word, static_cast<int>(words_.size()));
    if (inserted) words_.push_back(word);
    return it->second;
  }

  bool ReadData(int pos) {
    const std::string path = FilePath("data", pos);
    std::ifstream in(path);
    if (!in) return Fail("Cannot open " + path);
    std::string line;
    while (std::getline(in, line)) {
      // The text from '|' on is cut off before parsing, so only the fields before it are read.
      if (line.empty() || line[0] == ' ') continue;  // licence header
      ParseDataLine(pos, std::string_view(line).substr(0, line.find('|')));
    }
    return true;
  }

  // synset_offset lex_filenum ss_type w_cnt (word lex_id)... p_cnt
  // (pointer_symbol offset pos source/target)... ; damaged lines are skipped.
  void ParseDataLine(int pos, std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    Synset synset;
    synset.pos = pos;
    unsigned wordCount = 0;
    // The offset and p_cnt are decimal but w_cnt is hex, and ss_type must name the part of speech
    // of the file being read.
    if (fields.size() < 4 || !ParseNumber(fields[0], synset.offset) || fields[2].size() != 1 ||
        PosOfChar(fields[2][0]) != pos || !ParseNumber(fields[3], wordCount, 16)) {
      return;
    }
    synset.satellite = fields[2][0] == 's';
    std::size_t next = 4;
    // Makes sure every word and lex_id pair, and the pointer count after them, lie inside fields
    // before any of them is read.
    if (wordCount > fields.size() || fields.size() < next + 2 * std::size_t{wordCount} + 1) return;
    std::vector<std::string> lemmas;
    for (unsigned k = 0; k < wordCount; ++k, next += 2) {
      // A rejected lemma is dropped, but next still steps past it and its lex_id.
      if (auto word = AcceptLemma(fields[next])) lemmas.push_back(std::move(*word));
    }
    unsigned pointerCount = 0;
    if (!ParseNumber(fields[next++], pointerCount) || pointerCount > fields.size() ||
        fields.size() < next + 4 * std::size_t{pointerCount}) {
      return;
    }
    for (unsigned k = 0; k < pointerCount; ++k, next += 4) {
      const std::string_view symbol = fields[next];
      std::uint32_t target = 0;
      const int targetPos = fields[next + 2].size() == 1 ? PosOfChar(fields[next + 2][0]) : -1;
      if (targetPos < 0 || !ParseNumber(fields[next + 1], target)) continue;
      // Only "@" hypernyms of a noun or verb within its own part of speech become parents, and
      // only "&" pointers from an adjective head become satellite links; every other pointer is
      // ignored.
      if (symbol == "@" && pos != kAdjective && targetPos == pos) {
        synset.parentKeys.push_back(SynsetKey(targetPos, target));
      } else if (symbol == "&" && pos == kAdjective && !synset.satellite &&
                 targetPos == kAdjective) {
        synset.similarKeys.push_back(SynsetKey(targetPos, target));
      }
    }
    const auto [it, inserted] =
        synsetNumbers_.emplace(SynsetKey(pos, synset.offset), static_cast<int>(synsets_.size()));
    // Lemmas get word numbers only after this check, so a repeated line adds no words.
    if (!inserted) return;  // a repeated offset keeps its first line
    for (const std::string& lemma : lemmas) synset.words.push_back(WordNumber(lemma));
    // Sorted and unique, as ComputeGroups and the group map in AssignConcepts need.
    std::sort(synset.words.begin(), synset.words.end());
    synset.words.erase(std::unique(synset.words.begin(), synset.words.end()), synset.words.end());
    synsets_.push_back(std::move(synset));
  }

  // lemma pos synset_cnt p_cnt (ptr_symbol)... sense_cnt tagsense_cnt offset...
  bool ReadIndex(int pos) {
    const std::string path = FilePath("index", pos);
    std::ifstream in(path);
    if (!in) return Fail("Cannot open " + path);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == ' ') continue;
      const std::vector<std::string_view> fields = SplitFields(line);
      std::size_t synsetCount = 0, pointerCount = 0;
      if (fields.size() < 4 || !ParseNumber(fields[2], synsetCount) ||
          !ParseNumber(fields[3], pointerCount) || synsetCount > fields.size() ||
          pointerCount > fields.size()) {
        continue;
      }
      // Fields 0 to 3 are lemma, pos, synset_cnt and p_cnt, then p_cnt symbols, sense_cnt and
      // tagsense_cnt; with p_cnt 2, tagIndex is 7 and the offsets start at 8.
      const std::size_t tagIndex = 4 + pointerCount + 1;
      unsigned tagged = 0;
      // The line must end with exactly synset_cnt offsets, or it is skipped.
      if (fields.size() != tagIndex + 1 + synsetCount || !ParseNumber(fields[tagIndex], tagged))
        continue;
      const std::optional<std::string> word = AcceptLemma(fields[0]);
      if (!word) continue;
      const auto found = wordNumbers_.find(*word);
      // Only words accepted from the data files get an entry.
      if (found == wordNumbers_.end()) continue;
      IndexEntry entry;
      entry.tagged = tagged > 0;
      for (std::size_t k = tagIndex + 1; k < fields.size(); ++k) {
        std::uint32_t offset = 0;
        if (ParseNumber(fields[k], offset)) entry.offsets.push_back(offset);
      }
      // emplace keeps the first entry if a word appears twice in one file.
      index_.emplace(IndexKey(found->second, pos), std::move(entry));
    }
    return true;
  }

  // The part of speech (0 to 2) takes the low two bits, the word number the bits above.
  static std::uint64_t IndexKey(int word, int pos) {
    return (std::uint64_t(word) << 2) | unsigned(pos);
  }

  // Parent keys that point nowhere or at the synset itself are dropped, and similar-to links are
  // kept only when they reach a satellite.
  void LinkSynsets() {
    children_.assign(synsets_.size(), {});
    satellites_.assign(synsets_.size(), {});
    for (std::size_t s = 0; s < synsets_.size(); ++s) {
      for (const std::uint64_t key : synsets_[s].parentKeys) {
        if (const auto parent = synsetNumbers_.find(key);
            parent != synsetNumbers_.end() && parent->second != int(s)) {
          children_[parent->second].push_back(static_cast<int>(s));
        }
      }
      for (const std::uint64_t key : synsets_[s].similarKeys) {
        if (const auto other = synsetNumbers_.find(key);
            other != synsetNumbers_.end() && synsets_[other->second].satellite) {
          satellites_[s].push_back(other->second);
        }
      }
    }
  }

  // Noun and verb synsets, every child before its parents (a damaged file's
  // cycle is cut where the walk meets it).
  std::vector<int> PostOrder() const {
    // An explicit stack of (node, next child) pairs walks the tree; a node is marked when pushed,
    // so one reached by two parents is visited once, and a child still on the stack is skipped,
    // which cuts a cycle.
    std::vector<char> seen(synsets_.size(), 0);
    std::vector<int> order;
    std::vector<std::pair<int, std::size_t>> stack;
    for (std::size_t root = 0; root < synsets_.size(); ++root) {
      if (seen[root] || synsets_[root].pos == kAdjective) continue;
      seen[root] = 1;
      stack.emplace_back(static_cast<int>(root), 0);
      while (!stack.empty()) {
        // Copied rather than bound by reference, because emplace_back below may move the stack's
        // storage.
        const auto [node, next] = stack.back();
        if (next < children_[node].size()) {
          ++stack.back().second;
          const int child = children_[node][next];
          if (!seen[child]) {
            seen[child] = 1;
            stack.emplace_back(child, 0);
          }
        } else {
          order.push_back(node);
          stack.pop_back();
        }
      }
    }
    return order;
  }

  int GroupLimit(int pos) const {
    return pos == kVerb ? options_.maxVerbGroupWords : options_.maxGroupWords;
  }

  // The distinct words of each synset's hyponym tree, unless there are too
  // many (tooBig_).
  void ComputeGroups() {
    order_ = PostOrder();
    groups_.assign(synsets_.size(), {});
    tooBig_.assign(synsets_.size(), false);
    std::vector<char> done(synsets_.size(), 0);
    for (const int s : order_) {
      // A negative limit acts as 0, which makes every synset with words too big.
      const std::size_t limit = static_cast<std::size_t>(std::max(0, GroupLimit(synsets_[s].pos)));
      std::vector<int> group = synsets_[s].words;
      bool big = group.size() > limit;
      for (const int child : children_[s]) {
        if (big) break;
        // In post order only a child cut off by a cycle is not done yet; it adds nothing to its
        // parent.
        if (!done[child]) continue;
        // One oversized child makes its parent oversized too, and oversized synsets keep an empty
        // group.
        if (tooBig_[child]) {
          big = true;
          break;
        }
        std::vector<int> merged;
        merged.reserve(group.size() + groups_[child].size());
        // The union of two sorted, unique lists is sorted and unique as well, so the size counts
        // distinct words: {1, 4} ∪ {4, 7} = {1, 4, 7}.
        std::set_union(group.begin(), group.end(), groups_[child].begin(), groups_[child].end(),
                       std::back_inserter(merged));
        group = std::move(merged);
        big = group.size() > limit;
      }
      tooBig_[s] = big;
      if (!big) groups_[s] = std::move(group);
      done[s] = 1;
    }
  }

  // The head's words together with all its satellites' words, sorted and without repeats.
  std::vector<int> ClusterWords(int head) const {
    std::vector<int> group = synsets_[head].words;
    for (const int satellite : satellites_[head]) {
      group.insert(group.end(), synsets_[satellite].words.begin(), synsets_[satellite].words.end());
    }
    std::sort(group.begin(), group.end());
    group.erase(std::unique(group.begin(), group.end()), group.end());
    return group;
  }

  // Ids start at 1 in synset order, and 0 means no concept. A noun or verb with no children never
  // gets an id, nor does an adjective head without satellites; identical word sets share one id
  // through idsByGroup.
  bool AssignConcepts() {
    conceptOf_.assign(synsets_.size(), 0);
    conceptSizes_.assign(1, 0);
    std::map<std::vector<int>, int> idsByGroup;
    // A minimum below 1 acts as 1, so an empty group never becomes a concept.
    const auto minWords = static_cast<std::size_t>(std::max(1, options_.minGroupWords));
    for (std::size_t s = 0; s < synsets_.size(); ++s) {
      std::vector<int> group;
      if (synsets_[s].pos == kAdjective) {
        if (synsets_[s].satellite || satellites_[s].empty()) continue;
        group = ClusterWords(static_cast<int>(s));
        if (group.size() > static_cast<std::size_t>(std::max(0, options_.maxGroupWords))) continue;
      } else {
        if (children_[s].empty() || tooBig_[s]) continue;
        group = groups_[s];
      }
      if (group.size() < minWords) continue;
      const int size = static_cast<int>(group.size());
      const auto [it, inserted] =
          idsByGroup.emplace(std::move(group), static_cast<int>(conceptSizes_.size()));
      if (inserted) {
        // Fails as soon as a new group would need id 32768, past the largest id readers accept.
        if (it->second > kMaxConceptId)
          return Fail("WordNet gives more than 32767 concepts; raise the group sizes");
        conceptSizes_.push_back(size);
      }
      conceptOf_[s] = it->second;
    }
    return true;
  }

  // For each synset too broad to be a concept: the largest concepts just
  // below it, at most kMaxThesaurusIds. The largest of a union are among
  // the largest of its parts, so each list is built from its children's.
  void ComputeFrontiers() {
    frontiers_.assign(synsets_.size(), {});
    for (const int s : order_) {
      if (!tooBig_[s]) continue;
      std::vector<FrontierEntry> frontier;
      for (const int child : children_[s]) {
        // A child with a concept gives itself, a too-big child gives its own frontier, already
        // built because order_ lists it first, and any other child gives nothing.
        if (conceptOf_[child] != 0) {
          frontier.push_back({conceptSizes_[conceptOf_[child]], conceptOf_[child]});
        } else if (tooBig_[child]) {
          frontier.insert(frontier.end(), frontiers_[child].begin(), frontiers_[child].end());
        }
      }
      std::sort(frontier.begin(), frontier.end());
      frontier.erase(std::unique(frontier.begin(), frontier.end()), frontier.end());
      // After sorting the largest come first, so cutting the list keeps the largest
      // kMaxThesaurusIds.
      if (frontier.size() > kMaxThesaurusIds) frontier.resize(kMaxThesaurusIds);
      frontiers_[s] = std::move(frontier);
    }
  }

  // The 1-based place of the offset in the word's sense list, with 0 when the offset is absent.
  static int PositionOf(const IndexEntry& entry, std::uint32_t offset) {
    const auto found = std::find(entry.offsets.begin(), entry.offsets.end(), offset);
    return found == entry.offsets.end() ? 0 : static_cast<int>(found - entry.offsets.begin()) + 1;
  }

  const IndexEntry* FindIndex(int word, int pos) const {
    const auto found = index_.find(IndexKey(word, pos));
    return found == index_.end() ? nullptr : &found->second;
  }

  // How common this sense of the word is, 1 = most. A word without usage
  // counts (often a spelling variant, COLOUR) takes the rank of a counted
  // synonym in the same synset (COLOR).
  int SenseRank(int word, int s) const {
    // The order of fallbacks: the word's own tagged rank, then the best tagged rank of a synonym,
    // then its own untagged rank, then 1. If COLOUR has no entry and COLOR lists this synset
    // second with counts, the result is 2.
    const Synset& synset = synsets_[s];
    const IndexEntry* own = FindIndex(word, synset.pos);
    const int ownRank = own ? PositionOf(*own, synset.offset) : 0;
    if (own && own->tagged && ownRank > 0) return ownRank;
    int best = 0;
    for (const int other : synset.words) {
      const IndexEntry* entry = other == word ? nullptr : FindIndex(other, synset.pos);
      if (entry == nullptr || !entry->tagged) continue;
      const int rank = PositionOf(*entry, synset.offset);
      if (rank > 0 && (best == 0 || rank < best)) best = rank;
    }
    if (best > 0) return best;
    return ownRank > 0 ? ownRank : 1;
  }

  void AddMembers(int s, int size, int id) {
    for (const int word : synsets_[s].words) {
      const int rank = SenseRank(word, s);
      // A sense ranked past maxSenseRank adds no membership.
      if (rank <= options_.maxSenseRank) memberships_[word].push_back({rank, size, id});
    }
  }

  // Each noun or verb concept walks its whole hyponym tree and adds the words of every synset in
  // it, while an adjective concept covers only its head and satellites. visitedBy is stamped with
  // the concept's synset number, so each synset is visited once per concept and the vector never
  // needs resetting.
  void CollectMemberships() {
    memberships_.assign(words_.size(), {});
    std::vector<int> visitedBy(synsets_.size(), -1);
    std::vector<int> stack;
    for (std::size_t c = 0; c < synsets_.size(); ++c) {
      const int id = conceptOf_[c];
      if (id == 0) continue;
      const int size = conceptSizes_[id];
      if (synsets_[c].pos == kAdjective) {
        AddMembers(static_cast<int>(c), size, id);
        for (const int satellite : satellites_[c]) AddMembers(satellite, size, id);
        continue;
      }
      stack.assign(1, static_cast<int>(c));
      visitedBy[c] = static_cast<int>(c);
      while (!stack.empty()) {
        const int s = stack.back();
        stack.pop_back();
        AddMembers(s, size, id);
        for (const int child : children_[s]) {
          if (visitedBy[child] == int(c)) continue;
          visitedBy[child] = static_cast<int>(c);
          stack.push_back(child);
        }
      }
    }
    // Frontier ids go only to the words of the broad synset itself, not to its tree.
    for (std::size_t s = 0; s < synsets_.size(); ++s) {
      for (const FrontierEntry& entry : frontiers_[s])
        AddMembers(static_cast<int>(s), entry.size, entry.id);
    }
  }

  // Sorting puts the most common senses first, then the smallest concepts; the first
  // kMaxThesaurusIds distinct ids are kept. The map yields the records sorted by word.
  std::vector<ThesaurusRecord> MakeRecords() {
    std::map<std::string, std::vector<int>> idsByWord;
    for (std::size_t word = 0; word < words_.size(); ++word) {
      std::vector<Membership>& reasons = memberships_[word];
      if (reasons.empty()) continue;
      std::sort(reasons.begin(), reasons.end());
      std::vector<int> ids;
      for (const Membership& reason : reasons) {
        if (ids.size() == kMaxThesaurusIds) break;
        if (std::find(ids.begin(), ids.end(), reason.id) == ids.end()) ids.push_back(reason.id);
      }
      idsByWord.emplace(words_[word], std::move(ids));
    }
    // A British spelling already filed keeps its own ids, and one whose American form has no ids
    // gets nothing.
    for (const auto& [british, american] : kBritishSpellings) {
      const auto source = idsByWord.find(american);
      if (source != idsByWord.end() && !idsByWord.contains(british))
        idsByWord.emplace(british, source->second);
    }
    std::vector<ThesaurusRecord> records;
    records.reserve(idsByWord.size());
    for (auto& [word, ids] : idsByWord) records.push_back({word, std::move(ids)});
    return records;
  }

  // Always returns false, so a caller can write return Fail(...).
  bool Fail(std::string text) {
    error_ = std::move(text);
    return false;
  }

  std::string directory_;
  ThesaurusOptions options_;
  std::string error_;
  std::vector<std::string> words_;
  // Word text to word number; the inverse of words_.
  std::unordered_map<std::string, int> wordNumbers_;
  std::vector<Synset> synsets_;
  // SynsetKey to synset number.
  std::unordered_map<std::uint64_t, int> synsetNumbers_;
  std::unordered_map<std::uint64_t, IndexEntry> index_;
  // Indexed by synset number: the hyponyms of each synset.
  std::vector<std::vector<int>> children_;
  std::vector<std::vector<int>> satellites_;
  std::vector<int> order_;
  std::vector<std::vector<int>> groups_;
  std::vector<bool> tooBig_;
  std::vector<int> conceptOf_;     // concept id of a synset, 0 = none
  std::vector<int> conceptSizes_;  // words of each concept id; [0] unused
  std::vector<std::vector<FrontierEntry>> frontiers_;
  std::vector<std::vector<Membership>> memberships_;
};

}  // namespace

// Each call builds a new assembler, so no state carries over from one call to the next.
Thesaurus BuildThesaurus(const std::string& directory, const ThesaurusOptions& options) {
  return ThesaurusAssembler(directory, options).Run();
}

// The figures in this text are those of the default ThesaurusOptions, and the text stays the same
// whatever options are passed.
const char* ThesaurusMethodText() {
  return "Concepts come from the WordNet hierarchy:\n"
         "  - every noun or verb synset whose hyponym tree holds 3 to 1000 distinct\n"
         "    single words (verbs: 3 to 100) is a concept, and so is every adjective\n"
         "    head with its satellites; concepts with the same words share one id;\n"
         "  - a word carries the ids of the concepts whose tree holds one of its\n"
         "    first three senses (by usage counts), so CAT carries FELINE, CARNIVORE\n"
         "    and MAMMAL;\n"
         "  - a word naming a broader synset (ANIMAL) carries the ids of the largest\n"
         "    concepts just below it (MAMMAL, BIRD, FISH...), so as a key it passes\n"
         "    the kinds of animal without passing every noun;\n"
         "  - British spellings missing from WordNet (COLOUR) borrow the American ids.\n"
         "Only single words of lower-case letters are kept (no collocations, proper\n"
         "names or hyphenated words); adverbs carry no concepts.\n";
}
