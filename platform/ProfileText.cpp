#include "platform/ProfileText.h"

#include <cstddef>
#include <algorithm>
#include <cstdint>

namespace {

// The length of the UTF-8 sequence its lead byte starts; 0 for a byte that
// starts none.
size_t SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// UTF-8 without overlong forms, surrogates or code points past U+10FFFF.
bool IsUtf8(std::string_view bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<uint8_t>(bytes[at]);
    const size_t length = SequenceLength(lead);
    if (length == 0 || length > bytes.size() - at) return false;
    for (size_t i = 1; i < length; ++i)
      if ((static_cast<uint8_t>(bytes[at + i]) & 0xC0) != 0x80) return false;
    if (length > 1) {
      const auto second = static_cast<uint8_t>(bytes[at + 1]);
      if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
          (lead == 0xF4 && second > 0x8F))
        return false;
    }
    at += length;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

bool IsComment(std::string_view line) { return !line.empty() && (line.front() == ';' || line.front() == '#'); }

// "[name]", where the name may hold "]" escaped as "\]"; a comment may follow.
bool IsSection(std::string_view line) {
  size_t at = 1;
  while (at < line.size() && line[at] != ']') at += line[at] == '\\' ? 2 : 1;
  if (at >= line.size()) return false;
  const std::string_view rest = Trimmed(line.substr(at + 1));
  return rest.empty() || IsComment(rest);
}

bool IsLine(std::string_view line) {
  line = Trimmed(line);
  if (line.empty() || IsComment(line)) return true;
  if (line.front() == '[') return IsSection(line);
  const size_t equals = line.find('=');
  return equals != std::string_view::npos && equals > 0;
}

}  // namespace

namespace ProfileText {

bool IsWellFormed(std::string_view bytes) {
  // A byte-order mark may lead the text, as some editors write it.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (bytes.find('\0') != std::string_view::npos || !IsUtf8(bytes)) return false;
  size_t from = 0;
  while (from <= bytes.size()) {
    const size_t end = std::min(bytes.find('\n', from), bytes.size());
    if (!IsLine(bytes.substr(from, end - from))) return false;
    from = end + 1;
  }
  return true;
}

}  // namespace ProfileText
