#include "dictionary/HitWriter.h"

#include <array>
#include <charconv>
#include <ostream>

namespace {

// Lines gather up to about this many bytes before they go to the stream.
constexpr std::size_t kFlushBytes = 1 << 16;
// The hit number is left-aligned in this many columns.
constexpr std::size_t kNumberColumns = 5;

}  // namespace

void HitWriter::Reset(long cap) {
  buffer_.clear();
  count_ = 0;
  cap_ = cap;
}

void HitWriter::Write(std::string_view text) {
  if (AtCap()) return;
  ++count_;
  if (out_ == nullptr) return;
  std::array<char, 24> number;
  const char* const end = std::to_chars(number.data(), number.data() + number.size(), count_).ptr;
  const auto digits = static_cast<std::size_t>(end - number.data());
  buffer_.append(number.data(), digits);
  if (digits < kNumberColumns) buffer_.append(kNumberColumns - digits, ' ');
  buffer_ += ' ';
  buffer_.append(text);
  buffer_ += '\n';
  if (buffer_.size() >= kFlushBytes) Flush();
}

void HitWriter::Flush() {
  if (out_ != nullptr && !buffer_.empty()) {
    out_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  }
  buffer_.clear();
}
