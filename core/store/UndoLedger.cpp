/*
 * Writes a list of ids as decimal text and reads it back. Make stops at the first number that
 * doesn't fit, so none is cut short; Parse takes the text as a whole or not at all.
 */
#include "core/store/UndoLedger.h"

#include <cstring>
#include <limits>

std::string UndoLedger::Make(const std::vector<int32_t>& ids, size_t room) {
  std::string text;
  for (const int32_t id : ids) {
    const std::string number = std::to_string(id);
    const size_t needed = number.size() + (text.empty() ? 0 : 1);
    if (text.size() + needed > room) break;
    if (!text.empty()) text += ' ';
    text += number;
  }
  return text;
}

bool UndoLedger::Parse(const char* text, size_t size, std::vector<int32_t>& ids) {
  ids.clear();
  const size_t length = text ? strnlen(text, size) : 0;
  int64_t value = 0;
  bool inNumber = false;
  for (size_t i = 0; i <= length; ++i) {
    // A blank is supplied past the end so that the last number is closed like the others.
    const char c = i < length ? text[i] : ' ';
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      // Tested after each digit, so the 64-bit value can't overflow however long the number is.
      if (value > std::numeric_limits<int32_t>::max()) break;
      inNumber = true;
      continue;
    }
    // Refuses any other character, and a number that is zero.
    if (c != ' ' || (inNumber && value == 0)) break;
    if (inNumber) ids.push_back(static_cast<int32_t>(value));
    value = 0;
    inNumber = false;
    if (i == length) return !ids.empty();
  }
  ids.clear();
  return false;
}
