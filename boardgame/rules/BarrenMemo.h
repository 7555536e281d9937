#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// The move generator's note of walks that found nothing at the anchor being
// worked: per graph node the deepest such walk, 0 none, 1 the right parts
// from the node, n + 1 also the left parts of up to n more letters (capped,
// so deeper walks are never passed over). Only the nodes below kNodes are
// noted, four bits a node: that saves nearly as much time as a note for
// every node, in 8 KB, cheap to clear for each anchor. One per game, for
// all its players.
class BarrenMemo {
 public:
  static constexpr std::size_t kNodes = 16384;
  static constexpr int kCap = 15;

  void Clear() { pairs_ = {}; }
  int Barren(int node) const {
    const auto at = static_cast<std::size_t>(node) / 2;
    return at < kNodes / 2 ? (pairs_[at] >> (node % 2 * 4)) & kCap : 0;
  }
  void NoteBarren(int node, int depth) {
    const auto at = static_cast<std::size_t>(node) / 2;
    if (at >= kNodes / 2 || depth <= Barren(node)) return;
    const int shift = node % 2 * 4;
    const int noted = std::min(depth, kCap);
    std::uint8_t& pair = pairs_[at];
    pair = static_cast<std::uint8_t>((pair & ~(kCap << shift)) | noted << shift);
  }

 private:
  std::array<std::uint8_t, kNodes / 2> pairs_{};
};
