#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The area code and the prefix of a telephone text as Search and Replace
// finds them. Blanks, tabs, "(", ")" and "-" separate the digit groups; a
// single leading digit (a long-distance 1) is passed over with the
// character after it. A group of 3 digits followed by another group of 3 is
// the area code, the second group the prefix; a group of 3 followed by a
// longer group is the prefix alone. The scan never reads past the text's end.
class PhoneParts {
 public:
  static constexpr size_t kPartLength = 3;

  // Where the area code starts; none when the text has none.
  static std::optional<size_t> AreaCode(std::string_view text);
  // Where the prefix starts; none when the text has none.
  static std::optional<size_t> Prefix(std::string_view text);

 private:
  struct Parts {
    std::optional<size_t> areaCode;
    std::optional<size_t> prefix;
  };
  static Parts Locate(std::string_view text);
  static size_t SkipSeparators(std::string_view text, size_t at);
  static size_t CountDigits(std::string_view text, size_t at);
};
