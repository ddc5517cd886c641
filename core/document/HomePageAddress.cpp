#include "core/document/HomePageAddress.h"

#include <cctype>

namespace {

constexpr char kBlanksAndLineEnds[] = " \t\r\n";
constexpr char kDefaultScheme[] = "http://";

bool IsSchemeChar(unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }

// The scheme the text begins with, in lower case; empty when it has none.
// "host:8080" names a port, not a scheme.
std::string SchemeOf(const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) return {};
  std::string scheme;
  for (size_t n = 0; n < colon; ++n) {
    const auto c = static_cast<unsigned char>(text[n]);
    if (!IsSchemeChar(c)) return {};
    scheme += static_cast<char>(std::tolower(c));
  }
  const bool port = colon + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[colon + 1]));
  return port ? std::string() : scheme;
}

}  // namespace

std::optional<std::string> HomePageAddress::ToWebAddress(const std::string& text) {
  const std::string taken = text.substr(0, kMaxLength);
  const size_t first = taken.find_first_not_of(kBlanksAndLineEnds);
  if (first == std::string::npos) return std::nullopt;
  const std::string address = taken.substr(first, taken.find_last_not_of(kBlanksAndLineEnds) - first + 1);
  const std::string scheme = SchemeOf(address);
  if (scheme.empty()) return kDefaultScheme + address;
  if (scheme == "http" || scheme == "https") return address;
  return std::nullopt;
}
