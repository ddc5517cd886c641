// The customise pages' plain numbers as text, both ways.

#include <gtest/gtest.h>

#include "printcustom/NumberText.h"

// Checks plain numbers in both directions: formatting keeps six significant digits, so 4/3 gives
// 1.33333, and parsing reports success apart from the value it hands back.
TEST(NumberText, ShowsUpToSixSignificantDigits) {
  EXPECT_EQ(FormatPlainNumber(0.5), "0.5");
  EXPECT_EQ(FormatPlainNumber(12), "12");
  EXPECT_EQ(FormatPlainNumber(4.0 / 3.0), "1.33333");
  EXPECT_EQ(FormatPlainNumber(0.25f), "0.25");
}

TEST(NumberText, ReadsOnlyWholeNumbers) {
  const struct {
    const char* text;
    bool number;
    double value;
    bool integer;
    int whole;
  } cases[] = {
      {"0.75", true, 0.75, false, 9},  {" 2 ", true, 2, true, 2},  {"-1", true, -1, true, -1},
      {"", false, 9, false, 9},        {"1,5", false, 9, false, 9}, {"abc", false, 9, false, 9},
      {"3x", false, 9, false, 9},      {"1e999", false, 9, false, 9}, {"99999999999", true, 99999999999.0, false, 9},
  };
  for (const auto& c : cases) {
    // Both outputs start at 9, so a 9 left in a failed row shows that the parser did not touch
    // them. 99999999999 reads as a double but does not fit an int, so whole stays 9.
    double value = 9;
    int whole = 9;
    EXPECT_EQ(ParsePlainNumber(c.text, value), c.number) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    EXPECT_EQ(ParsePlainInteger(c.text, whole), c.integer) << c.text;
    EXPECT_EQ(whole, c.whole) << c.text;
  }
}
