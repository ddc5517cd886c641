#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "browser/search/PhoneParts.h"

namespace {

constexpr std::optional<size_t> kNone = std::nullopt;

struct PhoneCase {
  const char* text;
  std::optional<size_t> areaCode;
  std::optional<size_t> prefix;
};

TEST(PhoneParts, FindsTheAreaCodeAndThePrefixWhereTheyStand) {
  const PhoneCase cases[] = {
      {"(212) 555-1234", 1, 6},
      {"212-555-1234", 0, 4},
      {"212 555 1234", 0, 4},
      {"  (212)555-1234", 3, 7},
      {"555-1234", kNone, 0},           // prefix and line number, no area code
      {"1-800-555-1234", 2, 6},         // long-distance 1 and the character after it
      {"1 (800) 555-1234", 3, 8},
      {"\t212\t555\t1234", 1, 5},
      {"2125551234", kNone, kNone},     // one group of ten digits
      {"21-555-1234", kNone, kNone},    // two digits first
      {"212-55-1234", kNone, kNone},    // two digits after the first group
      {"", kNone, kNone},
      {"ext. 12", kNone, kNone},
      // Texts ending mid-number: the scan stops at the end.
      {"1", kNone, kNone},
      {"1-", kNone, kNone},
      {"(212", kNone, kNone},
      {"(212) ", kNone, kNone},
      {"(212) 55", kNone, kNone},
      {"(212) 555", 1, 6},
      {"555-12", kNone, kNone},
      {"1-800", kNone, kNone},
      {"1-800-5", kNone, kNone},
  };
  for (const PhoneCase& c : cases) {
    EXPECT_EQ(PhoneParts::AreaCode(c.text), c.areaCode) << '"' << c.text << '"';
    EXPECT_EQ(PhoneParts::Prefix(c.text), c.prefix) << '"' << c.text << '"';
  }
}

// The text's bytes end where the view says, even when more follow in memory.
TEST(PhoneParts, ReadsNoFurtherThanTheTextsEnd) {
  const std::string memory = "(212) 555-1234";
  EXPECT_EQ(PhoneParts::AreaCode(std::string_view(memory).substr(0, 8)), kNone);
  EXPECT_EQ(PhoneParts::Prefix(std::string_view(memory).substr(0, 1)), kNone);
}

}  // namespace
