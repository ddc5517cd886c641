// The address pages' list and group combo without windows: the rows of the
// browser's records that pass the group filter, each with its record id;
// the groups in alphabetical order with their slots.

#include <gtest/gtest.h>

#include <cstring>

#include "printwizard/WizardAddressList.h"
#include "printwizard/WizardGroupChoices.h"
#include "tests/printwizard/WizardBookFixture.h"

namespace {

// Checks how records and group names become rows and choices, and how these lead back to record
// ids and group slots. Add puts a record in the book and its id in the browser's list, and the
// address list is then built from both. Records and filter are therefore set up before the list is
// constructed. The group test needs no book and fills a name table directly.
class WizardAddressChoice : public WizardBookFixture {};

TEST_F(WizardAddressChoice, RowsKeepTheBrowsersOrderAndTheirRecordIds) {
  const int32_t ann = Add("Zeller", "Ann");
  const int32_t firm = Add("", "", "Acme Tools");
  const int32_t clerk = Add("", "", "", "Clerk");
  const int32_t nobody = Add("");
  const WizardAddressList list(book_, browser_.listed, true);
  // The loop below indexes the rows, so a wrong count has to stop the test here.
  ASSERT_EQ(list.Rows().size(), 4u);
  // The text falls back from the name to the organisation and then to the job title. A record with
  // none of these still has a row, with empty text.
  const std::vector<std::pair<std::string, int32_t>> expected = {
      {"Zeller, Ann", ann}, {"Acme Tools", firm}, {"Clerk", clerk}, {"", nobody}};
  for (size_t row = 0; row < expected.size(); ++row) {
    EXPECT_EQ(list.Rows()[row].text, expected[row].first);
    EXPECT_EQ(list.Rows()[row].id, expected[row].second);
  }
}

// Rows the group filter leaves out never shift which records a
// selection names.
TEST_F(WizardAddressChoice, SelectionsPassByRecordIdPastFilteredRecords) {
  constexpr int kFriends = 2;
  const int32_t a = Add("Adams", "", "", "", {kFriends});
  const int32_t b = Add("Brown");
  const int32_t c = Add("Clark", "", "", "", {kFriends});
  const int32_t d = Add("Davis");
  const int32_t e = Add("Evans", "", "", "", {kFriends});
  const int32_t f = Add("Frost", "", "", "", {kFriends});
  FilterOnGroup(kFriends);
  const WizardAddressList list(book_, browser_.listed, true);
  ASSERT_EQ(list.Rows().size(), 4u);
  // Brown and Davis are filtered out, so rows 0 to 3 are Adams, Clark, Evans and Frost.
  EXPECT_EQ(list.IdsOf({1, 2, 3}), (std::vector<int32_t>{c, e, f}));
  // Filtered records are dropped from the answer, and the rows come back in ascending order, not
  // in the order of the ids asked for.
  EXPECT_EQ(list.RowsOf({b, e, a, d}), (std::vector<int>{0, 2}));
  // Rows -1 and 4 lie just outside the list and are skipped.
  EXPECT_EQ(list.IdsOf({-1, 4, 0}), (std::vector<int32_t>{a}));
}

TEST_F(WizardAddressChoice, ARecordGoneFromTheBookHasNoRow) {
  const int32_t kept = Add("Kept");
  // The book holds a single record, so this id is listed by the browser without a record behind
  // it.
  browser_.listed.push_back(kept + 1000);
  const WizardAddressList list(book_, browser_.listed, false);
  ASSERT_EQ(list.Rows().size(), 1u);
  EXPECT_EQ(list.Rows()[0].id, kept);
}

TEST(WizardGroupChoicesTest, GroupsAreAlphabeticalWithTheirSlots) {
  GroupNameTable table{};
  const struct {
    int slot;
    const char* name;
  } groups[] = {{0, "work"}, {3, "Family"}, {7, "Book Club"}, {9, "FAMILY"}};
  for (const auto& g : groups) std::strcpy(table.names[g.slot], g.name);
  const WizardGroupChoices choices(&table);
  std::vector<std::string> names;
  for (const auto& choice : choices.Choices()) names.push_back(choice.name);
  // Ignoring case, the two family names are equal and appear here in slot order, 3 before 9. A
  // plain byte comparison would put "FAMILY" first.
  EXPECT_EQ(names, (std::vector<std::string>{"Book Club", "Family", "FAMILY", "work"}));
  // NameOf takes a slot, not a position in the combo: "Book Club" is first in the list but sits in
  // slot 7.
  EXPECT_EQ(choices.NameOf(7), "Book Club");
  EXPECT_EQ(choices.NameOf(5), "");
  EXPECT_EQ(choices.NameOf(-1), "");
  // Letter case ignored, the first of the combo's order.
  EXPECT_EQ(choices.IndexOf("family"), 3);
  // Slot 0 is a valid answer, so callers must test for -1 and not for zero.
  EXPECT_EQ(choices.IndexOf("WORK"), 0);
  EXPECT_EQ(choices.IndexOf("Chess"), -1);
  // The unused slots have empty names, and an empty search must not match one of them.
  EXPECT_EQ(choices.IndexOf(""), -1);
  EXPECT_TRUE(WizardGroupChoices(nullptr).Choices().empty());
}

}  // namespace
