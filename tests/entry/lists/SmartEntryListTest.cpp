/*
 * Checks the two bounded, sorted lists of smart entry: single texts, and cities with their states.
 * Both stop at 250 entries and ignore letter case when looking for a known text. Once full,
 * InsertSorted changes nothing, whereas Add first gives up the last entry.
 */
#include "entry/lists/SmartEntryList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/lists/SmartEntryPairList.h"

namespace {

using Texts = std::vector<std::string>;

Texts TextsOf(const CSmartEntryList& list) {
  Texts texts;
  for (int i = 0; i < list.GetSize(); ++i)
    if (!list.GetAt(i).empty()) texts.push_back(list.GetAt(i));
  return texts;
}

int EmptyCount(const CSmartEntryList& list) {
  int n = 0;
  for (int i = 0; i < list.GetSize(); ++i) n += list.GetAt(i).empty();
  return n;
}

// "T000", "T001", ...: distinct texts in ascending order.
std::string Numbered(int n) {
  // Three digits with leading zeros keep text order the same as number order up to 999.
  char text[16];
  std::snprintf(text, sizeof text, "T%03d", n);
  return text;
}

TEST(SmartEntryList, KeepsOneEntryPerTextInOrder) {
  CSmartEntryList list;
  // "smith", "SMITH" and "Adams" meet stored texts in other case and are dropped, the first
  // spelling staying. The accented and the plain "Bela" count as two texts.
  for (const char* text : {"Smith", "adams", "", "Jones", "smith", "SMITH", "Adams", "Zeta", "b\xE9la", "Bela"})
    list.InsertSorted(text);
  EXPECT_EQ(TextsOf(list), (Texts{"adams", "Bela", "b\xE9la", "Jones", "Smith", "Zeta"}));  // stored case kept
  EXPECT_EQ(list.GetSize(), 6);  // the empty text was not taken

  list.Add("jones");
  list.Add("");
  EXPECT_EQ(list.GetSize(), 6);
  list.Add("Miller");
  EXPECT_EQ(TextsOf(list), (Texts{"adams", "Bela", "b\xE9la", "Jones", "Miller", "Smith", "Zeta"}));
}

TEST(SmartEntryList, EmptyEntriesStayInFrontAndCountTowardsTheLimit) {
  CSmartEntryList list;
  list.Reset(50);
  // Going down from 199, each text lands before the earlier ones but behind the empty entries; 50
  // + 200 fills the list exactly.
  for (int i = 199; i >= 0; --i) list.InsertSorted(Numbered(i));
  ASSERT_EQ(list.GetSize(), 250);
  EXPECT_EQ(EmptyCount(list), 50);
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(list.GetAt(i).empty()) << i;
  EXPECT_EQ(list.GetAt(50), Numbered(0));
  EXPECT_EQ(list.GetAt(249), Numbered(199));

  list.InsertSorted("A new text");  // a full list takes nothing more
  EXPECT_EQ(list.GetSize(), 250);
  EXPECT_EQ(list.GetAt(50), Numbered(0));

  list.Add("A new text");  // gives up its greatest text for it
  EXPECT_EQ(list.GetSize(), 250);
  EXPECT_EQ(list.GetAt(50), "A new text");
  EXPECT_EQ(list.GetAt(249), Numbered(198));
  EXPECT_EQ(EmptyCount(list), 50);

  // Numbered(198) goes before the duplicate is noticed, so 249 entries remain and Numbered(197) is
  // last, at 248.
  list.Add("t100");  // already there: the greatest text is lost all the same
  EXPECT_EQ(list.GetSize(), 249);
  EXPECT_EQ(list.GetAt(248), Numbered(197));
  EXPECT_EQ(list.GetAt(151), Numbered(100));  // in the case first stored
}

TEST(SmartEntryPairList, ReplacesTheStateOfAKnownCity) {
  CSmartEntryPairList pairs;
  pairs.InsertSorted("Boston", "MA");
  pairs.InsertSorted("Austin", "TX");
  // A pair without a city is refused by both calls, but one without a state is taken, as Chicago
  // shows.
  pairs.InsertSorted("", "XX");
  pairs.Add("", "XX");
  pairs.InsertSorted("Chicago", "");
  ASSERT_EQ(pairs.GetSize(), 3);
  EXPECT_EQ(pairs.GetAt(0).first, "Austin");
  EXPECT_EQ(pairs.GetAt(2).first, "Chicago");

  pairs.Add("BOSTON", "NY");
  ASSERT_EQ(pairs.GetSize(), 3);
  EXPECT_EQ(pairs.GetAt(1).first, "BOSTON");  // the city as last given
  EXPECT_EQ(pairs.GetAt(1).second, "NY");

  pairs.RemoveAll();
  EXPECT_EQ(pairs.GetSize(), 0);
}

TEST(SmartEntryPairList, FullListInsertsNothingAndAddDropsTheLastPair) {
  CSmartEntryPairList pairs;
  // The first 250 pairs go in, and the last ten find the list full.
  for (int i = 0; i < 260; ++i) pairs.InsertSorted(Numbered(i), "S");
  ASSERT_EQ(pairs.GetSize(), 250);
  EXPECT_EQ(pairs.GetAt(249).first, Numbered(249));

  pairs.InsertSorted(Numbered(5), "NEW");  // full: not even a known city changes
  EXPECT_EQ(pairs.GetAt(5).second, "S");

  pairs.Add("A", "AL");
  ASSERT_EQ(pairs.GetSize(), 250);
  EXPECT_EQ(pairs.GetAt(0).first, "A");
  EXPECT_EQ(pairs.GetAt(249).first, Numbered(248));

  // Numbered(248) is dropped and nothing is added, leaving 249 pairs. Numbered(5) stands at 6
  // because "A" took position 0.
  pairs.Add(Numbered(5), "NEW");  // drops the last pair, then replaces
  EXPECT_EQ(pairs.GetSize(), 249);
  EXPECT_EQ(pairs.GetAt(6).second, "NEW");
}

}  // namespace
