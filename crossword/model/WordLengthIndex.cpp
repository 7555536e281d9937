#include "crossword/model/WordLengthIndex.h"

#include <bit>
#include <mutex>
#include <utility>

#include "dictionary/Dictionary.h"

namespace {

constexpr std::uint32_t kLastBitMask = std::uint32_t{1} << 31;
constexpr std::uint32_t kEveryLength = ~std::uint32_t{0};

// One letter more: bit r becomes bit r + 1, and lengths past the last bit
// stay in it.
std::uint32_t OneLetterMore(std::uint32_t lengths) {
  return (lengths << 1) | (lengths & kLastBitMask);
}

// The walk's state of every node in two bits, Open then Done.
class Visits {
 public:
  explicit Visits(std::size_t nodes) : open_(nodes, false), done_(nodes, false) {}
  bool Unseen(int node) const { return !open_[Index(node)]; }
  bool Done(int node) const { return done_[Index(node)]; }
  void Open(int node) { open_[Index(node)] = true; }
  void Finish(int node) { done_[Index(node)] = true; }

 private:
  static std::size_t Index(int node) { return static_cast<std::size_t>(node); }
  std::vector<bool> open_;
  std::vector<bool> done_;
};

}  // namespace

std::shared_ptr<WordLengthIndex> WordLengthIndex::For(const Dictionary& dictionary) {
  static std::mutex guard;
  static std::vector<std::weak_ptr<WordLengthIndex>> built;
  // The last one built outlives its grids, for the next grid on the same
  // dictionary.
  static std::shared_ptr<WordLengthIndex> last;
  const std::lock_guard lock(guard);
  std::erase_if(built, [](const auto& index) { return index.expired(); });
  const std::uint64_t fingerprint = Fingerprint(dictionary);
  for (const auto& weak : built) {
    auto index = weak.lock();
    if (index && index->nodeCount_ == dictionary.GetNodeCount() &&
        index->fingerprint_ == fingerprint)
      return index;
  }
  last.reset();
  auto index = std::make_shared<WordLengthIndex>(dictionary);
  index->fingerprint_ = fingerprint;
  built.push_back(index);
  last = index;
  return index;
}

WordLengthIndex::WordLengthIndex(const Dictionary& dictionary)
    : nodeCount_(dictionary.GetNodeCount()) {
  Build(dictionary);
}

const LengthWords* WordLengthIndex::Words(int length) const {
  const auto found = words_.find(length);
  return found == words_.end() ? nullptr : &found->second;
}

const LengthWords& WordLengthIndex::AddWords(int length, std::vector<char> words) {
  return words_.try_emplace(length, length, std::move(words)).first->second;
}

// FNV-1a over the node values.
std::uint64_t WordLengthIndex::Fingerprint(const Dictionary& dictionary) {
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (int index = 1; index < dictionary.GetNodeCount(); ++index)
    hash = (hash ^ dictionary.GetNode(index).Value()) * 0x100000001B3ull;
  return hash;
}

// Post-order over the graph with an explicit stack, so a deep graph cannot
// exhaust the call stack; a node's children are done before it, so its
// tails come from theirs. A node met again while still open lies on a
// cycle (a checked graph has none); it counts as reaching every length,
// which only costs walking, and as the tails above it would come out short,
// the table then keeps none.
void WordLengthIndex::Build(const Dictionary& dictionary) {
  const int count = dictionary.GetNodeCount();
  entries_.assign(static_cast<std::size_t>(count > 0 ? count : 1), Entry{});
  tails_.assign(entries_.size(), Tails{});
  if (count <= 1) return;
  Visits visit(static_cast<std::size_t>(count));
  std::vector<int> stack;
  bool cyclic = false;
  auto forEachChild = [&dictionary](int node, auto&& action) {
    for (int index = dictionary.GetNode(node).GetFirstChild(); index != 0; ++index) {
      action(index);
      if (dictionary.GetNode(index).IsLastSibling()) break;
    }
  };
  for (int root = 1; root < count; ++root) {
    if (!visit.Unseen(root)) continue;
    stack.push_back(root);
    while (!stack.empty()) {
      const int node = stack.back();
      if (visit.Done(node)) {
        stack.pop_back();
      } else if (visit.Unseen(node)) {
        visit.Open(node);
        forEachChild(node, [&](int child) {
          if (visit.Unseen(child)) stack.push_back(child);
        });
      } else {
        Entry& entry = entries_[static_cast<std::size_t>(node)];
        entry.lengths = dictionary.GetNode(node).IsWordEnd() ? 1 : 0;
        forEachChild(node, [&](int child) {
          const bool done = visit.Done(child);
          cyclic |= !done;
          entry.lengths |= OneLetterMore(done ? entries_[static_cast<std::size_t>(child)].lengths
                                              : kEveryLength);
          AddChild(node, child, dictionary.GetNode(child));
        });
        visit.Finish(node);
        stack.pop_back();
      }
    }
  }
  if (cyclic) tails_.clear();
}

// The child's letter in front of its own tails one letter shorter.
void WordLengthIndex::AddChild(int node, int child, DictNode childNode) {
  Entry& entry = entries_[static_cast<std::size_t>(node)];
  Tails& tails = tails_[static_cast<std::size_t>(node)];
  const Entry& childEntry = entries_[static_cast<std::size_t>(child)];
  const Tails& childTails = tails_[static_cast<std::size_t>(child)];
  const LetterSet letter = LetterSet{1} << (childNode.GetLetter() - 1);
  if (childNode.IsWordEnd()) entry.endings |= letter;
  if (childEntry.endings != 0) {
    tails.counts[0] += static_cast<std::uint32_t>(std::popcount(childEntry.endings));
    tails.letters[0] |= letter;
    tails.letters[1] |= childEntry.endings;
  }
  for (int length = 3; length <= kTailLength; ++length) {
    const std::uint32_t words = childTails.Count(length - 1);
    if (words == 0) continue;
    tails.counts[static_cast<std::size_t>(length - 2)] += words;
    const std::size_t own = static_cast<std::size_t>(Tails::Start(length));
    const LetterSet* const shorter = childTails.Letters(length - 1);
    tails.letters[own] |= letter;
    for (int k = 1; k < length; ++k)
      tails.letters[own + static_cast<std::size_t>(k)] |= shorter[k - 1];
  }
}
