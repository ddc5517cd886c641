#pragma once

// Text helpers of the address-matching library: ASCII upper case, words,
// digits.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace AmsText {

std::string Upper(std::string_view text);
// The words of an address text in upper case: letters, digits and the
// characters '-', '/' and '\'' stay in words, '#' is a word of its own
// ("#12" gives "#" and "12"), everything else separates.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& words, size_t from, size_t to);
bool IsDigits(std::string_view text, size_t minLength, size_t maxLength);
// The number of a text of 1 to 9 digits; -1 for any other text.
int64_t Number(std::string_view text);
// A text of words as Words makes them (without '#'), one blank between
// them, at most maxLength long.
bool IsPlainWords(std::string_view text, size_t maxLength);

}  // namespace AmsText
