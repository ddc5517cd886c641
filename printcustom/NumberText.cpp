#include "printcustom/NumberText.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The text without the blanks around it.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Converts the whole text, blanks around it allowed, into value; false,
// with value unchanged, when the conversion leaves text over, overflows or
// gives nothing.
template <class Value, class Convert>
bool ParseWhole(const std::string& text, Value& value, Convert convert) {
  const std::string trimmed = Trimmed(text);
  if (trimmed.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const std::optional<Value> parsed = convert(trimmed.c_str(), &end);
  if (*end != '\0' || errno == ERANGE || !parsed) return false;
  value = *parsed;
  return true;
}

}  // namespace

std::string FormatPlainNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

bool ParsePlainNumber(const std::string& text, double& value) {
  return ParseWhole(text, value, [](const char* start, char** end) {
    const double parsed = std::strtod(start, end);
    return std::isfinite(parsed) ? std::optional<double>(parsed) : std::nullopt;
  });
}

bool ParsePlainInteger(const std::string& text, int& value) {
  return ParseWhole(text, value, [](const char* start, char** end) {
    const long parsed = std::strtol(start, end, 10);
    return parsed >= INT_MIN && parsed <= INT_MAX ? std::optional<int>(static_cast<int>(parsed)) : std::nullopt;
  });
}
