#include "entry/lists/FieldTextFormat.h"

#include <cstdint>

#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"

namespace {

// Telephone numbers and ZIP codes are rewritten in a buffer of this size:
// at most 99 characters and the terminator.
constexpr size_t kFormatBuffer = 100;

using Rewrite = void (*)(char*, size_t);

// The text with its first 99 characters rewritten (any further characters
// follow unchanged); the text as it is when the rewriting changes nothing.
std::string Rewritten(const std::string& text, Rewrite rewrite) {
  char buffer[kFormatBuffer] = {};
  const size_t head = text.copy(buffer, kFormatBuffer - 1);
  rewrite(buffer, sizeof buffer);
  return text.compare(0, head, buffer) == 0 ? text : buffer + text.substr(head);
}

}  // namespace

namespace FieldTextFormat {

std::string Phone(const std::string& text) { return Rewritten(text, CABUtility::FormatPhone); }

std::string Zip(const std::string& text) { return Rewritten(text, CABUtility::FormatZip); }

std::string Date(const std::string& text) {
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  std::string formatted;
  if (theUtility.ParseDate(text.c_str(), day, month, year, false) && theUtility.FormatDate(formatted, day, month, year))
    return formatted;
  return text;
}

std::string Code(const std::string& text) {
  std::string code = text;
  if (code.size() == 2)
    for (char& c : code) c = static_cast<char>(ToUpper1252(static_cast<unsigned char>(c)));
  return code;
}

}  // namespace FieldTextFormat
