#include "dictionary/WordGraphCheck.h"

#include <algorithm>
#include <cstddef>

#include "dictionary/LetterSet.h"

namespace {

constexpr std::size_t kRootCount = kLetterCount;
constexpr std::size_t kMaxElements = std::size_t{1} << 24;

// The node-by-node rules. The loop gathers its verdict without branching on
// the data, as the last-sibling bits are too irregular to predict.
// childrenFirst tells whether every list below the root list has its child
// lists before it, as builders that write a list once its children are
// done lay them out; such a graph has no cycle.
bool NodesAreSound(const std::vector<DictNode>& nodes, bool& childrenFirst) {
  const std::size_t count = nodes.size();
  if (count < kRootCount + 1 || count > kMaxElements) return false;
  for (std::size_t index = 1; index <= kRootCount; ++index) {
    const DictNode node = nodes[index];
    if (static_cast<std::size_t>(node.GetLetter()) != index ||
        node.IsLastSibling() != (index == kRootCount)) {
      return false;
    }
  }
  bool bad = false;
  childrenFirst = true;
  std::size_t listStart = 1;
  for (std::size_t index = 1; index < count; ++index) {
    const DictNode node = nodes[index];
    const DictNode previous = nodes[index - 1];
    const int letter = node.GetLetter();
    const auto child = static_cast<std::size_t>(node.GetFirstChild());
    bad |= (node.Value() & DictNode::kReservedBit) != 0;
    bad |= letter < 1 || letter > 26;
    bad |= child != 0 && (child <= kRootCount || child >= count);
    // Within a list the letters rise; element 26 ends the root list.
    bad |= index > kRootCount && !previous.IsLastSibling() && letter <= previous.GetLetter();
    childrenFirst &= index <= kRootCount || child < listStart;
    listStart = node.IsLastSibling() ? index + 1 : listStart;
  }
  return !bad && nodes.back().IsLastSibling();
}

// The successors of a node: its first child and, within its list, the next
// sibling. Every walk of the graph follows these two links only.
template <typename Visit>
void ForEachSuccessor(const std::vector<DictNode>& nodes, std::size_t index, Visit visit) {
  const DictNode node = nodes[index];
  if (node.GetFirstChild() != 0) visit(static_cast<std::size_t>(node.GetFirstChild()));
  if (!node.IsLastSibling()) visit(index + 1);
}

// Kahn's topological sort over the successor links: every node comes
// before its successors. False when a cycle leaves nodes unsorted. pending
// is scratch of one entry a node, all 0 before and after.
bool SortNodes(const std::vector<DictNode>& nodes, std::vector<int>& pending,
               std::vector<int>& order) {
  const std::size_t count = nodes.size();
  for (std::size_t index = 1; index < count; ++index) {
    ForEachSuccessor(nodes, index, [&](std::size_t next) { ++pending[next]; });
  }
  order.reserve(count - 1);
  for (std::size_t index = 1; index < count; ++index) {
    if (pending[index] == 0) order.push_back(static_cast<int>(index));
  }
  for (std::size_t done = 0; done < order.size(); ++done) {
    ForEachSuccessor(nodes, static_cast<std::size_t>(order[done]), [&](std::size_t next) {
      if (--pending[next] == 0) order.push_back(static_cast<int>(next));
    });
  }
  return order.size() == count - 1;
}

}  // namespace

std::optional<int> CheckWordGraph(const std::vector<DictNode>& nodes) {
  bool childrenFirst = false;
  if (!NodesAreSound(nodes, childrenFirst)) return std::nullopt;

  // longest[i]: the most letters of a word that starts at node i or at a
  // later sibling of its list (0 = none), once its successors have theirs.
  std::vector<int> longest(nodes.size(), 0);
  auto measure = [&](std::size_t index) {
    const DictNode node = nodes[index];
    int best = node.IsWordEnd() ? 1 : 0;
    if (node.GetFirstChild() != 0) {
      const int below = longest[static_cast<std::size_t>(node.GetFirstChild())];
      if (below > 0) best = std::max(best, below + 1);
    }
    if (!node.IsLastSibling()) best = std::max(best, longest[index + 1]);
    longest[index] = best;
  };

  if (childrenFirst) {
    // List by list from the front, each from its end; the root list last.
    std::size_t listStart = kRootCount + 1;
    for (std::size_t index = listStart; index < nodes.size(); ++index) {
      if (!nodes[index].IsLastSibling()) continue;
      for (std::size_t at = index + 1; at-- > listStart;) measure(at);
      listStart = index + 1;
    }
    for (std::size_t at = kRootCount; at >= 1; --at) measure(at);
  } else {
    std::vector<int> order;
    if (!SortNodes(nodes, longest, order)) return std::nullopt;
    for (auto it = order.rbegin(); it != order.rend(); ++it) measure(static_cast<std::size_t>(*it));
  }
  return std::max(0, longest[1] - 1);
}
