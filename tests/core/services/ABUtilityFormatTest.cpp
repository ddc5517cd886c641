/*
 * Runs table-driven checks of two formatters that rewrite a text in place. Each row's text is
 * copied into a scratch buffer, the formatter changes it there under the row's size limit, and the
 * outcome is compared with the expected text. Input that is not recognised as a number, or whose
 * result would not fit, has to come back unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/services/ABUtility.h"

namespace {

struct Case {
  const char* text;
  size_t size;
  const char* expected;
};

// The formatter is told c.size, not the real 64 bytes, so a row can test a tight fit without
// overrunning the buffer.
std::string Rewritten(void (*format)(char*, size_t), const Case& c) {
  char buffer[64] = {};
  std::strcpy(buffer, c.text);
  format(buffer, c.size);
  return buffer;
}

TEST(FormatZip, NineDigitsGetTheirHyphen) {
  const Case cases[] = {
      {"123456789", 20, "12345-6789"},
      {"12345 6789", 20, "12345-6789"},
      {"12345-6789", 20, "12345-6789"},
      {"123456789 Box 4", 20, "12345-6789"},  // what follows the number goes
      {"12345", 20, "12345"},
      {"12345678", 20, "12345678"},
      {"1234567890", 20, "1234567890"},
      {"K1A 0B1", 20, "K1A 0B1"},
      {"", 20, ""},
      {"123456789", 10, "123456789"},  // the result would not fit
      {"123456789", 11, "12345-6789"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rewritten(CABUtility::FormatZip, c), c.expected) << c.text;
}

TEST(FormatPhone, NorthAmericanNumbers) {
  // Sizes count the terminator: "(800) 555-1212" has 14 characters, so 15 is enough and 14 leaves
  // the digits as typed.
  const Case cases[] = {
      {"1-800-555-1212", 40, "(800) 555-1212"},
      {"8005551212", 40, "(800) 555-1212"},
      {"(800) 555-1212", 40, "(800) 555-1212"},
      {"800.555.1212", 40, "(800) 555-1212"},
      {"5551212 x22", 40, "555-1212 x22"},
      {"555 12 12", 40, "555-1212"},
      {"1 555 1212", 40, "555-1212"},
      {"8005551212ext 5", 40, "(800) 555-1212 ext 5"},
      {"55512", 40, "55512"},
      {"44 20 7946 0958", 40, "44 20 7946 0958"},
      {"call me", 40, "call me"},
      {"", 40, ""},
      {"8005551212", 14, "8005551212"},  // the result would not fit
      {"8005551212", 15, "(800) 555-1212"},
  };
  for (const Case& c : cases) EXPECT_EQ(Rewritten(CABUtility::FormatPhone, c), c.expected) << c.text;
}

}  // namespace
