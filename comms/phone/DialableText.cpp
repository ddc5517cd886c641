/*
 * Filters text one character at a time, keeping the order and repeats of the characters that pass.
 */
#include "comms/phone/DialableText.h"

#include <algorithm>
#include <cctype>

std::string DialableText::Keep(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (kCharacters.find(c) != std::string_view::npos) kept += c;
  return kept;
}

std::string DialableText::Digits(std::string_view text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
  return digits;
}

bool DialableText::HasDigit(std::string_view text) { return std::any_of(text.begin(), text.end(), IsDigit); }

// isdigit is undefined for negative values, which a plain char above 127 can be, hence the cast.
bool DialableText::IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
