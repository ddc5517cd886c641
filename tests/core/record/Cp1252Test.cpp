#include <gtest/gtest.h>

#include <string>

#include "core/record/Cp1252.h"

namespace {

TEST(Cp1252, EveryByteSurvivesTheTripThroughUtf8) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Cp1252::FromUtf8(Cp1252::ToUtf8(all)), all);
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(Cp1252::ToUtf8("Caf\xe9 \x80"), "Caf\xc3\xa9 \xe2\x82\xac");
  EXPECT_EQ(Cp1252::FromUtf8("\xe2\x80\x9cq\xe2\x80\x9d"), "\x93q\x94");
  // A snowman has no Windows-1252 byte; broken UTF-8 is dropped too.
  EXPECT_EQ(Cp1252::FromUtf8("a\xe2\x98\x83" "b\xc3"), "ab");
}

// Appending keeps what is there and converts runs of plain and high bytes alike.
TEST(Cp1252, AppendUtf8AddsToWhatIsThere) {
  struct Case {
    std::string before, text, after;
  };
  const Case cases[] = {
      {"", "", ""},
      {"ab", "", "ab"},
      {"x", "plain", "xplain"},
      {"\xc3\xa9", "\x80\x80", "\xc3\xa9\xe2\x82\xac\xe2\x82\xac"},
      {"", "a\xe9z\xff", "a\xc3\xa9z\xc3\xbf"},
  };
  for (const Case& c : cases) {
    std::string out = c.before;
    Cp1252::AppendUtf8(out, c.text);
    EXPECT_EQ(out, c.after) << c.text;
  }
}

}  // namespace
