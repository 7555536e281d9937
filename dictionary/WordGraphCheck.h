#pragma once

#include <optional>
#include <vector>

#include "dictionary/DictNode.h"

// Checks a node array as read from a *.dic file (element 0, then the nodes)
// in linear time: at least the 26 root nodes A-Z with only Z ending the
// list, fewer than 2^24 nodes, every node a letter 1-26 with the reserved bit
// clear, every child index 0 or a node past the root list, sibling lists in
// strictly ascending letters with the last node ending its list, and no
// cycle. The check orders the nodes anyway, so it also measures the longest
// word: the result is that word's length minus 1 (0 without words), or none
// when the graph is not sound.
std::optional<int> CheckWordGraph(const std::vector<DictNode>& nodes);
