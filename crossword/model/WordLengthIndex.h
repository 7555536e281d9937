#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "crossword/model/LengthWords.h"
#include "dictionary/DictNode.h"
#include "dictionary/LetterSet.h"

class Dictionary;

// For every node of a word graph, what can still end below it: the word
// lengths (bit r is set when choosing the node's letter leaves r more
// letters to a word end; bit 0: the node itself ends a word), the letters
// of its children that end a word, and the words that end 2 to
// kTailLength letters after it. Lets a walk for words of one length skip
// every branch that holds no word of that length, and count the last few
// letters of the words without entering the children. Built in one pass
// over the nodes (the tails take 48 bytes a node). Also keeps, per length,
// what a search with every position open finds and, once a Solve asked,
// all the words.
class WordLengthIndex {
 public:
  static constexpr int kTailLength = 4;
  // The letters of all the tails: 2 + 3 + ... + kTailLength.
  static constexpr int kTailLetters = (kTailLength - 1) * (kTailLength + 2) / 2;

  // What the walk reads at every node, kept small.
  struct Entry {
    std::uint32_t lengths = 0;
    LetterSet endings = 0;  // e.g. D and S for the E of "BASE" with "BASED", "BASES"
  };
  // The words that end t = 2 .. kTailLength letters after a node: how many,
  // and their letters per position. With "BASED", "BASES" and "BASTE", the
  // S of "BAS" has the two-letter tails ED, ES and TE: Count(2) 3, Letters(2)
  // E T, then D E S.
  struct Tails {
    std::uint32_t Count(int t) const { return counts[static_cast<std::size_t>(t - 2)]; }
    const LetterSet* Letters(int t) const { return &letters[static_cast<std::size_t>(Start(t))]; }
    static constexpr int Start(int t) { return (t - 2) * (t + 1) / 2; }

    std::array<std::uint32_t, kTailLength - 1> counts{};
    std::array<LetterSet, kTailLetters> letters{};
  };

  // What a search of one length with every position open finds: the
  // number of words, the first shown ones and the letters at each
  // position. Filled by the solver's first such search.
  struct OpenWords {
    bool known = false;
    long count = 0;
    std::vector<std::string> shown;
    std::vector<LetterSet> letters;
  };

  // The index of the dictionary's words, built once and shared by every
  // grid on the same words (the last one built is kept for the next grid):
  // keyed on the node array's size and a hash of its contents, so a
  // dictionary loaded anew gets its own.
  static std::shared_ptr<WordLengthIndex> For(const Dictionary& dictionary);
  explicit WordLengthIndex(const Dictionary& dictionary);

  // Data()[index] is the entry of the node at index. Bit BitFor(remaining)
  // of its lengths is set when a word can end remaining letters after the
  // node. Lengths beyond the table's reach share its last bit, so the
  // answer there errs on the side of walking.
  const Entry* Data() const { return entries_.data(); }
  // Parallel to Data(); null when the graph has a cycle.
  const Tails* TailData() const { return tails_.empty() ? nullptr : tails_.data(); }
  static int BitFor(int remaining) { return remaining < kLastBit ? remaining : kLastBit; }
  // Every word of a length, or null before AddWords; kept once a Solve
  // needed them.
  const LengthWords* Words(int length) const;
  const LengthWords& AddWords(int length, std::vector<char> words);
  OpenWords& Open(int length) {
    if (open_.size() <= static_cast<std::size_t>(length))
      open_.resize(static_cast<std::size_t>(length) + 1);
    return open_[static_cast<std::size_t>(length)];
  }

 private:
  static constexpr int kLastBit = 31;

  void Build(const Dictionary& dictionary);
  void AddChild(int node, int child, DictNode childNode);

  static std::uint64_t Fingerprint(const Dictionary& dictionary);

  std::vector<Entry> entries_;
  std::vector<Tails> tails_;
  std::vector<OpenWords> open_;  // by length
  std::map<int, LengthWords> words_;
  int nodeCount_ = 0;
  std::uint64_t fingerprint_ = 0;
};
