#pragma once

#include <optional>
#include <string>

// A record's home page as an address for the browser. Only web pages are
// opened: an address with the scheme http or https as typed, or a text with
// no scheme (such as "www.example.com" or "example.com:8080/x"), which is
// taken as an http address. Any other scheme (file:, javascript:, ftp:, ...)
// is refused, and the result never begins with "-", so the browser always
// reads it as an address, not as one of its options.
class HomePageAddress {
 public:
  // At most this many characters of the home page are taken.
  static constexpr size_t kMaxLength = 100;

  // The address to open; none when the text is empty or names another
  // scheme.
  static std::optional<std::string> ToWebAddress(const std::string& text);
};
