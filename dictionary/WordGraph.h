#pragma once

#include "dictionary/DictNode.h"
#include "dictionary/Dictionary.h"

// Direct reads of a dictionary's node array for the walkers of the board
// and the grid: nodes[i] is node i, node 1 starts the root list A-Z, 0
// means no node.

// Null when the dictionary holds no nodes: nothing may walk it then.
inline const DictNode* NodeArray(const Dictionary& dictionary) {
  return dictionary.HasNodes() ? &dictionary.GetNode(1) - 1 : nullptr;
}

// The node carrying letter (1-26) among the siblings from node on, or 0.
inline int FindSibling(const DictNode* nodes, int node, int letter) {
  if (node == 0) return 0;
  for (int i = node;; ++i) {
    if (nodes[i].GetLetter() == letter) return i;
    if (nodes[i].IsLastSibling()) return 0;
  }
}
