#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// Counts the hits of a search and writes each as a numbered result line,
// "%-5ld %s\n": "1     CAT", "12    ACT DOG ". Lines gather in a buffer
// that goes to the stream at Flush (and whenever it fills), so that a
// search writes in large pieces; without a stream hits are only counted.
// A cap above 0 ends the counting there: the hit that reaches it is the
// last one written.
class HitWriter {
 public:
  // A new search: no hits yet.
  void Reset(long cap);
  // The stream for the lines to come; null to count only.
  void SetStream(std::ostream* out) { out_ = out; }

  void Write(std::string_view text);
  void Flush();

  long Count() const { return count_; }
  bool AtCap() const { return cap_ > 0 && count_ >= cap_; }

 private:
  std::ostream* out_ = nullptr;
  std::string buffer_;
  long count_ = 0;
  long cap_ = 0;
};
