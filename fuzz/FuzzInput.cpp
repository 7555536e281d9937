/*
 * Hands out the input's bytes from the front by shortening the view rest_. Once the view is empty,
 * TakeByte gives 0, so TakeInt gives first.
 */
#include "fuzz/FuzzInput.h"

#include <algorithm>

std::uint8_t FuzzInput::TakeByte() {
  if (rest_.empty()) return 0;
  const auto byte = static_cast<std::uint8_t>(rest_.front());
  rest_.remove_prefix(1);
  return byte;
}

int FuzzInput::TakeInt(int first, int last) { return first + TakeByte() % (last - first + 1); }

std::string_view FuzzInput::TakeLine(std::size_t limit) {
  const std::size_t end = rest_.find('\n');
  const std::string_view line = rest_.substr(0, std::min(end, limit));
  // A line longer than limit is cut, yet all of it and its '\n' are still consumed.
  rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
  return line;
}
