/*
 * Covers the small text helpers, the limit on open books and the reported system version. The text
 * tests look at the buffer after failed calls too, because callers may still read it then. The
 * book limit depends on a counter installed in the shared theUtility, so that test has to remove
 * it again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/services/ABUtility.h"
#include "resources/StringIds.h"
#include "tests/support/NoSuchString.h"

namespace {

TEST(LoadText, ExistingMissingAndTooLong) {
  char buffer[80];
  EXPECT_TRUE(theUtility.LoadText(kMsgDateYearRange, buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "Please enter a date with the year between 1900 and 2999.");

  // Room for "Please" and the terminator: the call reports failure but leaves the part that fits,
  // properly terminated.
  char small[7];
  EXPECT_FALSE(theUtility.LoadText(kMsgDateYearRange, small, sizeof small));
  EXPECT_STREQ(small, "Please");

  // The old text shows that a missing string clears the output instead of leaving it alone.
  std::strcpy(buffer, "old");
  EXPECT_FALSE(theUtility.LoadText(kNoSuchString, buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "");

  std::string text = "old";
  EXPECT_TRUE(theUtility.LoadText(kStrCustomField1Label, text));
  EXPECT_EQ(text, "Custom #1");
  EXPECT_FALSE(theUtility.LoadText(kNoSuchString, text));
  EXPECT_EQ(text, "");
}

// The size is that of the whole target with its terminator. With size 5, "ab" can take only two
// more characters and becomes "abcd"; a target that is already full stays as it is.
TEST(StrCatBounded, NeverGrowsBeyondSizeLessOne) {
  struct Case {
    const char* target;
    const char* source;
    size_t size;
    const char* expected;
  } const cases[] = {
      {"ab", "cd", 10, "abcd"},
      {"ab", "cdefgh", 5, "abcd"},
      {"abcd", "ef", 5, "abcd"},
      {"", "xyz", 1, ""},
      {"", "xyz", 4, "xyz"},
  };
  for (const auto& c : cases) {
    char buffer[16] = {};
    std::strcpy(buffer, c.target);
    CABUtility::StrCatBounded(buffer, c.source, c.size);
    EXPECT_STREQ(buffer, c.expected);
  }
}

TEST(Trim, BlanksAndSingleCharacters) {
  char text[32] = "  two words  ";
  CABUtility::TrimBlanks(text);
  EXPECT_STREQ(text, "two words");
  std::strcpy(text, "   ");
  CABUtility::TrimBlanks(text);
  EXPECT_STREQ(text, "");

  std::string s = "  two words  ";
  CABUtility::TrimString(s);
  EXPECT_EQ(s, "two words");
  s = "   ";
  CABUtility::TrimString(s);
  EXPECT_EQ(s, "");

  // Only the ends are trimmed, each by its own call; the inner hyphen stays.
  std::strcpy(text, "--a-b--");
  CABUtility::TrimTrailing(text, '-');
  EXPECT_STREQ(text, "--a-b");
  CABUtility::TrimLeading(text, '-');
  EXPECT_STREQ(text, "a-b");
}

TEST(OpenBooks, AnotherBookUpToElevenOpen) {
  EXPECT_TRUE(theUtility.CanOpenAnotherBook());
  int open = 10;
  // The counter reads the local through a reference, so changing open changes the next answer.
  // With 10 open an eleventh is allowed, with 11 no other.
  theUtility.SetOpenBookCounter([&] { return open; });
  EXPECT_TRUE(theUtility.CanOpenAnotherBook());
  open = 11;
  EXPECT_FALSE(theUtility.CanOpenAnotherBook());
  // Drops the reference to the local before it goes out of scope; without a counter another book
  // is allowed.
  theUtility.SetOpenBookCounter(nullptr);
  EXPECT_TRUE(theUtility.CanOpenAnotherBook());
}

TEST(WindowsVersion, TheMostRecentClass) { EXPECT_EQ(theUtility.GetWindowsVersion(), 4); }

}  // namespace
