#include "WordLengthIndex.h"

#include <utility>

#include "Dictionary.h"

namespace {

constexpr std::uint64_t kLastBitMask = std::uint64_t{1} << 63;
constexpr std::uint64_t kEveryLength = ~std::uint64_t{0};

// One letter more: bit r becomes bit r + 1, and lengths past the last bit
// stay in it.
std::uint64_t OneLetterMore(std::uint64_t lengths) { return (lengths << 1) | (lengths & kLastBitMask); }

enum class Visit : std::uint8_t { Unseen, Open, Done };

}  // namespace

void WordLengthIndex::Bind(const Dictionary& dictionary) {
  if (boundTo_ == &dictionary && nodeCount_ == dictionary.GetNodeCount()) return;
  Build(dictionary);
  boundTo_ = &dictionary;
  nodeCount_ = dictionary.GetNodeCount();
}

// Post-order over the graph with an explicit stack, so a deep graph cannot
// exhaust the call stack. A node met again while still open lies on a
// cycle; it counts as reaching every length, which only costs walking.
void WordLengthIndex::Build(const Dictionary& dictionary) {
  const int count = dictionary.GetNodeCount();
  lengths_.assign(static_cast<std::size_t>(count > 0 ? count : 1), 0);
  if (count <= 1) return;
  std::vector<Visit> visit(static_cast<std::size_t>(count), Visit::Unseen);
  std::vector<int> stack;
  auto forEachChild = [&dictionary](int node, auto&& action) {
    for (int index = dictionary.GetNode(node).GetFirstChild(); index != 0; ++index) {
      action(index);
      if (dictionary.GetNode(index).IsLastSibling()) break;
    }
  };
  for (int root = 1; root < count; ++root) {
    if (visit[static_cast<std::size_t>(root)] != Visit::Unseen) continue;
    stack.push_back(root);
    while (!stack.empty()) {
      const int node = stack.back();
      Visit& state = visit[static_cast<std::size_t>(node)];
      if (state == Visit::Done) {
        stack.pop_back();
      } else if (state == Visit::Unseen) {
        state = Visit::Open;
        forEachChild(node, [&](int child) {
          if (visit[static_cast<std::size_t>(child)] == Visit::Unseen) stack.push_back(child);
        });
      } else {
        std::uint64_t lengths = dictionary.GetNode(node).IsWordEnd() ? 1 : 0;
        forEachChild(node, [&](int child) {
          const bool done = visit[static_cast<std::size_t>(child)] == Visit::Done;
          lengths |= OneLetterMore(done ? lengths_[static_cast<std::size_t>(child)] : kEveryLength);
        });
        lengths_[static_cast<std::size_t>(node)] = lengths;
        state = Visit::Done;
        stack.pop_back();
      }
    }
  }
}
