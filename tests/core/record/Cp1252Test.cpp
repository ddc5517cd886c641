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

}  // namespace
