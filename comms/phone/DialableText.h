#pragma once

#include <string>
#include <string_view>

// The characters a telephone number may hand to the modem's dial command:
// digits, the tone keys A-D, * and #, and the dial modifiers (pause ",",
// flash "!", wait for dial tone "W", pulse "P", tone "T", wait for quiet
// "@", wait for the calling-card tone "$"). Nothing else of a stored number
// ever reaches the modem, so no number can carry a modem command.
class DialableText {
 public:
  static constexpr std::string_view kCharacters = "0123456789ABCD*#,!WwPpTt@$";

  // The dialable characters of text, in order.
  static std::string Keep(std::string_view text);
  // The digits 0-9 of text, in order.
  static std::string Digits(std::string_view text);
  static bool HasDigit(std::string_view text);
  // Whether c is one of the digits 0-9.
  static bool IsDigit(char c);
};
