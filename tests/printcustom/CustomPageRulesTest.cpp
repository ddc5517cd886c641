// The Paper and Records pages' rules below their windows: the paper list and
// the choice of a stored paper name, the rows of "As many as will fit".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printcustom/CustomPageRules.h"

// The order is more than looks: a stored beginning takes its first match in this list, so sorting
// differently would choose another paper.
TEST(CustomPaperNames, OffersTheElevenNamesSorted) {
  const std::vector<std::string> expected = {
      "Avery 41206 (3.75 x 6.75 in. Tall)", "Avery 41256 (3.75 x 6.75 in. Wide)",
      "Avery 41307 (5.5 x 8.5 in. Tall)",   "Avery 41357 (5.5 x 8.5 in. Wide)",
      "Booklet 8 1/2 x 11 in",              "Day-Timer 29000 (3.75 x 6.75 in. Tall)",
      "Day-Timer 29010 (5.5 x 8.5 in. Wide)", "Ledger 17 x 11 in",
      "Legal 8 1/2 x 14 in",                "Letter 8 1/2 x 11 in",
      "Tabloid 11 x 17 in"};
  EXPECT_EQ(CustomPaperNames(), expected);
}

TEST(CustomPaperNames, AStoredNameChoosesTheFirstThatBeginsWithIt) {
  const std::vector<std::string> names = CustomPaperNames();
  // The stored text must be the beginning of a listed name, letter case ignored, and not the
  // reverse. "Le" fits Ledger, Legal and Letter and takes Ledger, while a whole Avery name with
  // more text after it fits nothing.
  const struct {
    const char* stored;
    const char* chosen;  // nullptr: none
  } cases[] = {{"Letter 8 1/2 x 11 in", "Letter 8 1/2 x 11 in"},
               {"letter 8 1/2 X 11 IN", "Letter 8 1/2 x 11 in"},
               {"Le", "Ledger 17 x 11 in"},
               {"day-timer", "Day-Timer 29000 (3.75 x 6.75 in. Tall)"},
               {"Avery 41357 (5.5 x 8.5 in. Wide) and more", nullptr},
               {"A4 210 x 297 mm", nullptr}};
  for (const auto& c : cases) {
    const int found = FindPaperName(names, c.stored);
    // An index of -1 is turned into empty text, so a lookup that wrongly fails is reported and
    // does not index the list.
    if (c.chosen)
      EXPECT_EQ(found >= 0 ? names[static_cast<size_t>(found)] : "", c.chosen) << c.stored;
    else
      EXPECT_EQ(found, -1) << c.stored;
  }
}

TEST(CustomRecordsRows, RowsOfZeroOrLessFitAsManyAsThePageTakes) {
  EXPECT_TRUE(RowsAsManyAsFit(0));
  EXPECT_TRUE(RowsAsManyAsFit(-3));
  EXPECT_FALSE(RowsAsManyAsFit(1));
  // The flag wins over the count: true with 3 stores 0, which RowsAsManyAsFit reads back as true.
  EXPECT_EQ(StoredRows(true, 3), 0);
  EXPECT_EQ(StoredRows(false, 3), 3);
}
