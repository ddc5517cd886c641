#pragma once

// Reading and writing the zero-terminated texts of a fixed-size field, as the
// parameter block and the verification records hold them: a text is read up
// to its zero byte or the end of the field, whichever comes first, and
// written cut to the field's size less one, the rest of the field zeros.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace AmsFields {

inline std::string Read(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

template <size_t N>
std::string Read(const char (&field)[N]) {
  return Read(field, N);
}

inline void Write(char* field, size_t size, std::string_view text) {
  const size_t length = std::min(text.size(), size - 1);
  std::memcpy(field, text.data(), length);
  std::memset(field + length, 0, size - length);
}

template <size_t N>
void Write(char (&field)[N], std::string_view text) {
  Write(field, N, text);
}

// The text without the blanks before and after it.
inline std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace AmsFields
