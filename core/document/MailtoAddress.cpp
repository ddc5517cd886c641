#include "core/document/MailtoAddress.h"

#include <cstdio>

namespace {

constexpr char kScheme[] = "mailto:";
constexpr char kSeparator = ',';
constexpr char kBlanks[] = " \t";

// Characters that stand for themselves in an address: the unreserved ones
// and those delimiters that mean nothing inside the "to" part.
bool StandsAsIs(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '-': case '.': case '_': case '~': case '!': case '$': case '\'':
    case '(': case ')': case '*': case '+': case ':':
      return true;
    default:
      return false;
  }
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string MailtoAddress::Encode(const std::string& address) {
  // The last "@" divides the local part from the domain; any other one
  // belongs to a quoted local part and is encoded.
  const size_t domainAt = address.rfind('@');
  std::string encoded;
  for (size_t n = 0; n < address.size(); ++n) {
    const auto c = static_cast<unsigned char>(address[n]);
    if (StandsAsIs(c) || n == domainAt) {
      encoded += static_cast<char>(c);
      continue;
    }
    char escape[4];
    std::snprintf(escape, sizeof escape, "%%%02X", c);
    encoded += escape;
  }
  return encoded;
}

std::string MailtoAddress::Build(const std::vector<std::string>& addresses) {
  std::string uri = kScheme;
  bool first = true;
  for (const std::string& address : addresses) {
    const std::string text = Trimmed(address);
    if (text.empty()) continue;
    if (!first) uri += kSeparator;
    uri += Encode(text);
    first = false;
  }
  return uri;
}
