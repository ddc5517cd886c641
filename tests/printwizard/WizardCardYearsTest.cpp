// The card-tracker report's list and years without windows: what the
// List/Year page shows of the card-tracker record and keeps, and the named
// card lists each with its own index.

#include <gtest/gtest.h>

#include <cstring>

#include "core/record/AddrRec.h"
#include "printwizard/WizardCardYears.h"

namespace {

TEST(WizardCardYears, LoadingShowsTheRecordsYears) {
  const struct {
    const char* what;
    int32_t first, last;
    CardYearsOptions shown;
  } cases[] = {
      {"no years: the single year 1994", 0, 0, {kSingleYear, 1994, 1998, 2003, 2}},
      {"a range: the single year 1997 beside it", 1995, 2001, {kRangeOfYears, 1997, 1995, 2001, 2}},
      {"a single year", 2000, 0, {kSingleYear, 2000, 1998, 2003, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CardTrackerSettingsFields f;
    f.firstYear = c.first;
    f.lastYear = c.last;
    f.cardListType = 2;
    EXPECT_EQ(LoadCardYears(f), c.shown);
  }
}

TEST(WizardCardYears, StoringKeepsTheChosenYearsAndList) {
  CardTrackerSettingsFields f;
  StoreCardYears({kRangeOfYears, 1996, 1999, 2002, 7}, f);
  EXPECT_EQ(f.firstYear, 1999);
  EXPECT_EQ(f.lastYear, 2002);
  EXPECT_EQ(f.cardListType, 7);
  StoreCardYears({kSingleYear, 1996, 1999, 2002, 4}, f);
  EXPECT_EQ(f.firstYear, 1996);
  EXPECT_EQ(f.lastYear, 0);
  EXPECT_EQ(f.cardListType, 4);
}

// Lists without a name are left out, and every row still names
// its own list, so the row after an unnamed list prints that list.
TEST(WizardCardYears, EachRowKeepsItsListsOwnIndex) {
  CardListTable table{};
  const char* names[10] = {"Christmas", "Birthday", "", "Easter", "", "", "Thank You", "", "", "Diwali"};
  for (size_t i = 0; i < 10; ++i) std::strcpy(table.lists[i].name, names[i]);
  const WizardCardLists lists(&table);
  std::vector<std::pair<std::string, int32_t>> rows;
  for (const auto& row : lists.Rows()) rows.emplace_back(row.name, row.index);
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, int32_t>>{
                      {"Christmas", 0}, {"Birthday", 1}, {"Easter", 3}, {"Thank You", 6}, {"Diwali", 9}}));
  EXPECT_EQ(lists.RowOf(3), 2);
  EXPECT_EQ(lists.RowOf(9), 4);
  EXPECT_EQ(lists.RowOf(2), -1);
  EXPECT_TRUE(WizardCardLists(nullptr).Rows().empty());
}

TEST(WizardCardYears, ANameFillingItsWholeFieldIsKeptWhole) {
  CardListTable table{};
  std::memset(table.lists[0].name, 'N', sizeof table.lists[0].name);
  const WizardCardLists lists(&table);
  ASSERT_EQ(lists.Rows().size(), 1u);
  EXPECT_EQ(lists.Rows()[0].name, std::string(sizeof table.lists[0].name, 'N'));
}

}  // namespace
