#pragma once

#include <cstdint>
#include <vector>

class Dictionary;

// For every node of a word graph, the word lengths that can still end below
// it: bit r is set when choosing the node's letter leaves r more letters to
// a word end (bit 0: the node itself ends a word). Lets a walk for words of
// one length skip every branch that holds no word of that length; built in
// one pass over the nodes, keyed on the dictionary and its node count.
class WordLengthIndex {
 public:
  // Rebuilds the table when dictionary is not the one it was built for or
  // its nodes changed in number.
  void Bind(const Dictionary& dictionary);

  // Bit BitFor(remaining) of Data()[index] is set when a word can end
  // remaining letters after the node at index. Lengths beyond the table's
  // reach share its last bit, so the answer there errs on the side of
  // walking.
  const std::uint64_t* Data() const { return lengths_.data(); }
  static int BitFor(int remaining) { return remaining < kLastBit ? remaining : kLastBit; }

 private:
  static constexpr int kLastBit = 63;

  void Build(const Dictionary& dictionary);

  std::vector<std::uint64_t> lengths_;
  const Dictionary* boundTo_ = nullptr;
  int nodeCount_ = -1;
};
