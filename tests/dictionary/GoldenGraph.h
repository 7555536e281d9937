#pragma once

#include <cstdint>
#include <vector>

// The words A, AN, AT and BE as a *.dic file, node by node from element 1:
// A (word end, children at 27), B (children at 29), C-Y, Z (last sibling),
// N (word end), T (word end, last), E (word end, last).
inline std::vector<std::uint32_t> GoldenNodes() {
  std::vector<std::uint32_t> nodes{0x2100001Bu, 0x0200001Du};
  for (std::uint32_t letter = 3; letter <= 25; ++letter) nodes.push_back(letter << 24);
  nodes.push_back(0x5A000000u);
  nodes.push_back(0x2E000000u);
  nodes.push_back(0x74000000u);
  nodes.push_back(0x65000000u);
  return nodes;
}
