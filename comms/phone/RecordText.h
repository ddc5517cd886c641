#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// The text of a fixed-width record field: up to its terminator, never past
// its width.
template <size_t N>
std::string FieldString(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// What joins a telephone number and its extension in one text.
inline constexpr const char* kExtensionText = " x";
