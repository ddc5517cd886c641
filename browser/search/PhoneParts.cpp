/*
 * Finds the area code and prefix in a phone text by position. AreaCode and Prefix each run the
 * same scan, Locate, which skips separators, measures digit groups and returns both offsets at
 * once.
 */
#include "browser/search/PhoneParts.h"

#include <algorithm>

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '(' || c == ')' || c == '-'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A lone leading digit (a long-distance 1), passed over with the character
// after it.
constexpr size_t kLongDistanceDigits = 1;
constexpr size_t kLongDistanceSkip = 2;

}  // namespace

std::optional<size_t> PhoneParts::AreaCode(std::string_view text) { return Locate(text).areaCode; }

std::optional<size_t> PhoneParts::Prefix(std::string_view text) { return Locate(text).prefix; }

size_t PhoneParts::SkipSeparators(std::string_view text, size_t at) {
  while (at < text.size() && IsSeparator(text[at])) ++at;
  return at;
}

size_t PhoneParts::CountDigits(std::string_view text, size_t at) {
  size_t count = 0;
  while (at + count < text.size() && IsDigit(text[at + count])) ++count;
  return count;
}

PhoneParts::Parts PhoneParts::Locate(std::string_view text) {
  size_t at = SkipSeparators(text, 0);
  size_t digits = CountDigits(text, at);
  // In "1-312-555-0142" the skip moves from offset 0 to 2. The min keeps the offset inside a text
  // that is just one digit.
  if (digits == kLongDistanceDigits) {
    // The long-distance digit and the character after it, when there is one.
    at = SkipSeparators(text, std::min(at + kLongDistanceSkip, text.size()));
    digits = CountDigits(text, at);
  }
  // An unbroken run such as "5550142" counts 7 digits and so has neither part.
  if (digits != kPartLength) return {};
  const size_t candidate = at;
  const size_t next = SkipSeparators(text, at + kPartLength);
  const size_t following = CountDigits(text, next);
  // "312-555-0142" gives area code 0 and prefix 4; "555-0142" has 4 digits in its second group and
  // gives prefix 0 alone.
  if (following == kPartLength) return {candidate, next};
  if (following > kPartLength) return {std::nullopt, candidate};
  return {};
}
