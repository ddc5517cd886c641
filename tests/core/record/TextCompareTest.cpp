#include "core/record/TextCompare.h"

#include <gtest/gtest.h>

#include "tests/core/record/CompareSign.h"

namespace {

TEST(TextCompare, IgnoresLetterCaseOfWindows1252Letters) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"Smith", "smith", 0},
      {"SMITH", "smith", 0},
      {"Boston", "boston", 0},
      {"\xC0ngstr\xD6m", "\xE0ngstr\xF6m", 0},  // Àngström
      {"\xDE", "\xFE", 0},                      // Þ þ
      {"\x8A", "\x9A", 0},                      // Š š
      {"\x8C", "\x9C", 0},                      // Œ œ
      {"\x8E", "\x9E", 0},                      // Ž ž
      {"\x9F", "\xFF", 0},                      // Ÿ ÿ
      {"\xD7", "\xF7", -1},                     // × and ÷ are no letters
      {"", "a", -1},                            // an empty text sorts first
      {"", "", 0},
      {"Bos", "Boston", -1},
      {"New York", "Newark", -1},               // ' ' before 'a'
      {"_", "A", -1},                           // letters compare in lower case
      {"f", "\xE9", 1},                         // é beside e, before f
      {"\xE9t\xE9", "\xC9T\xC9", 0},            // été ÉTÉ
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(CompareNoCase1252(c.a, c.b)), c.order) << c.a << " / " << c.b;
    EXPECT_EQ(Sign(CompareNoCase1252(c.b, c.a)), -c.order) << c.b << " / " << c.a;
  }
}

TEST(TextCompare, ComparesTheFirstCharactersOnly) {
  EXPECT_EQ(CompareNoCase1252("Nashville", "nAS", 3), 0);
  EXPECT_EQ(CompareNoCase1252("Na", "nas", 3) < 0, true);  // the shorter text ends first
  EXPECT_EQ(CompareNoCase1252("Nashville", "New", 3) < 0, true);
  EXPECT_EQ(CompareNoCase1252("abc", "abd", 2), 0);
  EXPECT_EQ(CompareNoCase1252("abc", "xyz", 0), 0);
}

TEST(TextCompare, CaseFoldingRoundTrips) {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    const unsigned char lower = FoldCase1252(byte);
    const unsigned char upper = ToUpper1252(byte);
    EXPECT_EQ(FoldCase1252(upper), lower) << c;  // both forms of a letter fold alike
    if (lower != byte) {
      EXPECT_EQ(ToUpper1252(lower), byte) << c;
    }
  }
  EXPECT_EQ(ToUpper1252('n'), 'N');
  EXPECT_EQ(ToUpper1252(0xFF), 0x9F);  // ÿ Ÿ
  EXPECT_EQ(ToUpper1252(0xDF), 0xDF);  // ß has no capital here
  EXPECT_EQ(ToUpper1252(0xB5), 0xB5);  // µ
}

}  // namespace
