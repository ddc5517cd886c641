#include "resources/StringTable.h"

#include <gtest/gtest.h>

TEST(StringTable, FindsKnownIdsAndRejectsUnknown) {
  EXPECT_STREQ(StringTable::Find(61268), "Utilities");
  EXPECT_STREQ(StringTable::Find(672), "Card List #10");
  EXPECT_EQ(StringTable::Find(1), nullptr);
}

TEST(StringTable, HasNoIdTwice) { EXPECT_EQ(StringTable::DuplicateCount(), 0); }
