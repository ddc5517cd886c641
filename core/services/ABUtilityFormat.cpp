/*
 * Rewrites ZIP and telephone texts in place in their usual US form. Both collect the digits from
 * the leading run of digits and separators, and leave the text alone when the digit count doesn't
 * fit or the result with its terminator exceeds size. For example, 123456789 becomes 12345-6789.
 */
#include <cctype>
#include <cstring>
#include <string>

#include "core/services/ABUtility.h"

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the leading part of text made of digits and the given
// separator characters.
size_t LeadingPart(const char* text, const char* separators) {
  size_t n = 0;
  while (text[n] != '\0' && (IsDigit(text[n]) || std::strchr(separators, text[n]))) ++n;
  return n;
}

void ReplaceIfFits(char* text, size_t size, const std::string& result) {
  if (result.size() < size) std::memcpy(text, result.c_str(), result.size() + 1);
}

}  // namespace

void CABUtility::FormatZip(char* text, size_t size) {
  const size_t lead = LeadingPart(text, " -");
  std::string digits;
  for (size_t i = 0; i < lead; ++i)
    if (IsDigit(text[i])) digits += text[i];
  if (digits.size() == 9) ReplaceIfFits(text, size, digits.substr(0, 5) + "-" + digits.substr(5));
}

void CABUtility::FormatPhone(char* text, size_t size) {
  const size_t lead = LeadingPart(text, " .,/()-;:");
  std::string digits;
  size_t afterLastDigit = 0;
  for (size_t i = 0; i < lead; ++i) {
    if (!IsDigit(text[i])) continue;
    const bool first = afterLastDigit == 0;
    // A 1 is dropped only as the very first digit, so 1-800-555-1234 x5 becomes (800) 555-1234 x5.
    if (!first || text[i] != '1') digits += text[i];
    afterLastDigit = i + 1;
  }
  if (afterLastDigit == 0) return;

  std::string result;
  if (digits.size() == 10)
    result = "(" + digits.substr(0, 3) + ") " + digits.substr(3, 3) + "-" + digits.substr(6);
  else if (digits.size() == 7)
    result = digits.substr(0, 3) + "-" + digits.substr(3);
  else
    return;
  const std::string rest = text + afterLastDigit;
  // What follows the last digit, such as an extension, is kept, with a blank put before it unless
  // it starts with one.
  if (!rest.empty()) result += (rest.front() == ' ' ? "" : " ") + rest;
  ReplaceIfFits(text, size, result);
}
