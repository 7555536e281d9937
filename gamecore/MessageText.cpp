/*
 * Fits a message into a fixed box: FitMessageText splits the text at its newlines, WrapParagraph
 * wraps each paragraph greedily and shortens any over-long word with ShortenMiddle, and every
 * finished line goes to a LineKeeper. The LineKeeper keeps only the first and the last lines, and
 * Joined assembles them, with an ellipsis line in place of the dropped middle. Widths count UTF-8
 * lead bytes, so every cut falls between characters.
 */
#include "gamecore/MessageText.h"

#include <deque>
#include <vector>

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// A byte starts a character unless its top two bits are 10, the UTF-8 continuation pattern, so
// counting and cutting only at such bytes never splits a code point.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += StartsCharacter(byte) ? 1 : 0;
  return count;
}

// The byte offset where the character numbered count begins (the end when
// there are fewer).
std::size_t OffsetOfCharacter(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!StartsCharacter(text[at])) continue;
    if (seen == count) return at;
    ++seen;
  }
  return text.size();
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// The lines of a message as they come: the first ones and the last ones
// that it shows, so that a text of millions of lines takes little room.
class LineKeeper {
 public:
  // With 16 lines, kHead is 7 and kTail is 8, so a long message shows 7 lines, the ellipsis line
  // and 8 lines: 16 in all.
  static constexpr std::size_t kHead = (kMessageMaxLines - 1) / 2;
  static constexpr std::size_t kTail = kMessageMaxLines - 1 - kHead;

  void Add(std::string line) {
    ++count_;
    if (head_.size() < kHead) {
      head_.push_back(std::move(line));
      return;
    }
    tail_.push_back(std::move(line));
    // Keeping kTail + 1 lines lets exactly kMessageMaxLines lines show whole: at 16 lines, head 7
    // plus tail 9 is 16. At 17 or more, only the last kTail are used.
    if (tail_.size() > kTail + 1) tail_.pop_front();
  }

  std::string Joined() const {
    std::vector<std::string_view> lines(head_.begin(), head_.end());
    if (count_ > kMessageMaxLines) {
      lines.push_back(kEllipsis);
      lines.insert(lines.end(), tail_.end() - static_cast<std::ptrdiff_t>(kTail), tail_.end());
    } else {
      lines.insert(lines.end(), tail_.begin(), tail_.end());
    }
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) joined += '\n';
      joined += lines[i];
    }
    return joined;
  }

 private:
  std::size_t count_ = 0;
  std::vector<std::string> head_;
  std::deque<std::string> tail_;
};

// One paragraph's words wrapped greedily into lines.
void WrapParagraph(std::string_view paragraph, LineKeeper& lines) {
  std::string line;
  std::size_t lineWidth = 0;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    while (at < paragraph.size() && IsBlank(paragraph[at])) ++at;
    std::size_t end = at;
    while (end < paragraph.size() && !IsBlank(paragraph[end])) ++end;
    // Only blanks were left, so no further word follows.
    if (end == at) break;
    // After shortening, a word has at most kMessageLineWidth characters, so it always fits on an
    // empty line.
    const std::string word = ShortenMiddle(paragraph.substr(at, end - at), kMessageLineWidth);
    const std::size_t wordWidth = CharacterCount(word);
    // The line breaks only when it already holds a word, so a word alone on a line is never
    // refused.
    if (lineWidth > 0 && lineWidth + 1 + wordWidth > kMessageLineWidth) {
      lines.Add(std::move(line));
      line.clear();
      lineWidth = 0;
    }
    if (lineWidth > 0) {
      line += ' ';
      ++lineWidth;
    }
    line += word;
    lineWidth += wordWidth;
    at = end;
  }
  // An empty or all-blank paragraph still adds an empty line, so the blank lines of the text stay.
  lines.Add(std::move(line));
}

}  // namespace

std::string ShortenMiddle(std::string_view text, std::size_t width) {
  const std::size_t count = CharacterCount(text);
  if (count <= width) return std::string(text);
  if (width == 0) return "";
  // For width 20: head is 9 and tail is 10, so 9 + 1 + 10 = 20 characters.
  const std::size_t head = (width - 1) / 2;
  const std::size_t tail = width - 1 - head;
  std::string shortened(text.substr(0, OffsetOfCharacter(text, head)));
  shortened += kEllipsis;
  shortened += text.substr(OffsetOfCharacter(text, count - tail));
  return shortened;
}

std::string FitMessageText(std::string_view text) {
  LineKeeper lines;
  // The test uses <= so that a text ending in a newline gets a final empty paragraph, and an empty
  // text gets one empty line.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    WrapParagraph(text.substr(start, end - start), lines);
    start = end + 1;
  }
  return lines.Joined();
}
