#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// A 64-bit FNV-1a digest of text, for long sequences (every candidate of a
// move generation) that a record keeps only the fingerprint of.
class TextDigest {
 public:
  void Add(std::string_view text) {
    for (const char ch : text) {
      hash_ ^= static_cast<unsigned char>(ch);
      hash_ *= 1099511628211ull;
    }
  }
  // 16 hex digits.
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};
