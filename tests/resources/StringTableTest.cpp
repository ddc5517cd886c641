#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include "resources/StringIds.h"
#include "tests/support/PlatformWords.h"

TEST(StringTable, FindsKnownIdsAndRejectsUnknown) {
  EXPECT_STREQ(StringTable::Find(61268), "Utilities");
  EXPECT_STREQ(StringTable::Find(672), "Card List #10");
  EXPECT_EQ(StringTable::Find(1), nullptr);
}

TEST(StringTable, HasNoIdTwice) { EXPECT_EQ(StringTable::DuplicateCount(), 0); }

// Every id the code names has its text in the table.
TEST(StringTable, HasARowForEveryNamedId) {
  struct Named {
    const char* name;
    int id;
  };
#define KV_STRING_ID_ROW(name, id) Named{#name, id},
  const Named named[] = {KV_STRING_IDS(KV_STRING_ID_ROW)};
#undef KV_STRING_ID_ROW
  for (const Named& n : named) EXPECT_NE(StringTable::Find(n.id), nullptr) << n.name << " = " << n.id;
  EXPECT_EQ(StringTable::Find(kStrLastStateSlot), nullptr);  // past the last state: skipped, not listed
  EXPECT_NE(StringTable::Find(kStrFirstState), nullptr);
}

// No text of the table sends a user of this system to another one's tools
// (a Control Panel, the registry, a program's ".exe", Windows itself).
TEST(StringTable, NoTextSendsTheUserToAnotherSystem) {
  for (int id = 0; id <= 0xFFFF; ++id) {
    if (const char* text = StringTable::Find(id)) {
      EXPECT_EQ(ForeignPlatformWord(text), "") << id << ": " << text;
    }
  }
}
