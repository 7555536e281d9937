#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The bytes of one fuzz input, taken from the front: a few bytes of
// settings, then texts up to a line end, then the rest.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next byte, 0 once the input is used up.
  std::uint8_t TakeByte();
  // The next byte mapped onto first..last.
  int TakeInt(int first, int last);
  // The text up to the next '\n' (dropped), at most limit bytes of it.
  std::string_view TakeLine(std::size_t limit);
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};
