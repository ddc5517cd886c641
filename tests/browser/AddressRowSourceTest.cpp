/*
 * Checks how addresses of a book become the rows of a sorted list. Each test starts from an empty
 * book in a temporary folder, adds addresses through the database, then asks the row source either
 * for the text of one row or for all the rows that pass the group filter. Row texts join
 * fixed-width sort keys and the record id, and the last test follows collected rows through the
 * row model to see their final order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "browser/lists/AddressRowModel.h"
#include "browser/lists/AddressRowSource.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "entry/lists/SmartEntryLists.h"
#include "tests/support/TempHome.h"

namespace {

// The filter test also uses kGroup + 1 as the group left out, so both numbers must be valid group
// indexes.
constexpr int kGroup = 4;

// A small book with its data services.
class AddressRowSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(home_.Path("Rows.AB2")));
    data_.SetDatabase(&db_);
  }
  // Closes the book while home_ still exists; the members are destroyed after TearDown.
  void TearDown() override { db_.CloseFile(); }

  // Groups are set between BlankRecord and AddRecord, so they belong to the record being stored.
  // The id is read from the current record afterwards, which relies on AddRecord leaving the new
  // one current.
  int32_t Add(const std::string& last, const std::string& first, std::initializer_list<int> groups = {}) {
    EXPECT_TRUE(db_.BlankRecord());
    db_.SetField(kFieldLastName, last.c_str());
    db_.SetField(kFieldFirstName, first.c_str());
    for (int group : groups) db_.SetGroupMember(group, true);
    EXPECT_TRUE(db_.AddRecord());
    return db_.GetCurrent()->id;
  }

  // An address with these texts (UTF-8) in these fields.
  int32_t AddWith(std::initializer_list<std::pair<int, const char*>> fields) {
    EXPECT_TRUE(db_.BlankRecord());
    // The literals are UTF-8 but the fields get Windows-1252, so the two bytes of "ü" (C3 BC)
    // become the single byte FC before SetField sees them.
    for (const auto& [field, text] : fields) db_.SetField(field, Cp1252::FromUtf8(text).c_str());
    EXPECT_TRUE(db_.AddRecord());
    return db_.GetCurrent()->id;
  }

  std::string TextOf(int32_t id, const SortKeys& keys) {
    AddrRec rec{};
    AddrRecExt ext{};
    // A value-initialised AddrRec has a null ext, so the extension is attached before the load.
    rec.ext = &ext;
    EXPECT_TRUE(db_.LoadRecordInto(id, &rec));
    std::string text;
    EXPECT_TRUE(source_.RowText(rec, nullptr, keys, text));
    return text;
  }

  // Declaration order matters: data_ is built on options_ and source_ on data_, and destruction
  // runs backwards, so the folder in home_ outlives them all.
  TempHome home_;
  ProgramOptions options_;
  CABAddressDatabase db_;
  CKelvorDocData data_{options_};
  CAddressRowSource source_{data_, false};
};

bool Holds(const CSmartEntryList& list, const std::string& text) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (list.GetAt(i) == text) return true;
  return false;
}

}  // namespace

TEST_F(AddressRowSourceTest, RowTextIsKeysOfTwentyThenId) {
  const int32_t id = Add("Abercrombie-Fitzgerald-Smythe", "Jo");
  const std::string idText = std::to_string(id);
  // A longer field is cut to 20 characters, a shorter one filled with blanks.
  EXPECT_EQ(TextOf(id, {kFieldLastName, kFieldFirstName, -1}),
            "Abercrombie-Fitzgera"
            "Jo                  " +
                idText);
  // A key of -1 adds nothing, even in first place, whereas an empty field such as the city below
  // still takes its 20 blanks. That keeps the later keys in the same columns for every address.
  EXPECT_EQ(TextOf(id, {-1, kFieldFirstName, -1}), "Jo                  " + idText);
  EXPECT_EQ(TextOf(id, {-1, -1, -1}), idText);
  EXPECT_EQ(TextOf(id, {kFieldCity, -1, -1}), std::string(20, ' ') + idText);
}

TEST_F(AddressRowSourceTest, RowTextFailsForFieldWithoutText) {
  const int32_t id = Add("Lee", "Ann");
  AddrRec rec{};
  AddrRecExt ext{};
  rec.ext = &ext;
  ASSERT_TRUE(db_.LoadRecordInto(id, &rec));
  std::string text;
  // A field that has no text makes the call fail, unlike a field that is merely empty.
  EXPECT_FALSE(source_.RowText(rec, nullptr, {27, -1, -1}, text));
}

TEST_F(AddressRowSourceTest, CollectsRowsPassingTheGroupFilterAndFeedsEveryAddressMet) {
  const int32_t inGroup = Add("Grouped", "A", {kGroup});
  const int32_t other = Add("Othergroup", "B", {kGroup + 1});
  const int32_t none = Add("Ungrouped", "C");
  // With showAll off, an address needs a group that is switched on, or no group while
  // showUngrouped is on. So "Grouped" passes by group 4, "Ungrouped" by the second rule, and
  // "Othergroup" in group 5 is left out.
  GroupFilter& filter = data_.GetGroupFilter();
  filter.showAll = 0;
  filter.showUngrouped = 1;
  std::fill(std::begin(filter.groups), std::end(filter.groups), 0);
  filter.groups[kGroup] = 1;

  CSmartEntryLists smart;
  std::vector<AddressRow> rows;
  EXPECT_EQ(source_.Collect({kFieldLastName, -1, -1}, &smart, rows), CAddressRowSource::Fill::kDone);
  std::vector<int32_t> ids;
  for (const AddressRow& row : rows) ids.push_back(row.id);
  // Sorted here because this test is about which rows come back, not their order.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int32_t>{inGroup, none}));
  EXPECT_TRUE(std::find(ids.begin(), ids.end(), other) == ids.end());
  // The Smart Data Entry lists take the hidden address too.
  for (const char* name : {"Grouped", "Othergroup", "Ungrouped"})
    EXPECT_TRUE(Holds(smart.GetList(CSmartEntryLists::kLastNames), name)) << name;
}

TEST_F(AddressRowSourceTest, EmptyBookGivesNoRows) {
  std::vector<AddressRow> rows;
  EXPECT_EQ(source_.Collect({kFieldLastName, -1, -1}, nullptr, rows), CAddressRowSource::Fill::kDone);
  EXPECT_TRUE(rows.empty());
}

// The list's order under three keys, as a re-sort makes it: letter case and
// accents aside, an empty field first, and rows equal in all three keys in
// the order of their ids' decimal texts (id 10 before id 9).
TEST_F(AddressRowSourceTest, ThreeKeysOrderTiesAccentsAndEmptyFields) {
  // Label, city, organisation, last name.
  const char* const addresses[][4] = {
      {"a", "Zürich", "Acme", "Berg"},    {"b", "zurich", "Acme", "Aal"},     {"c", "", "Acme", "Cole"},
      {"d", "Aachen", "", "Dahl"},        {"e", "Aachen", "Émile Co", "Eck"}, {"f", "Aachen", "Emile Co", "Eck"},
      {"g", "Aachen", "Emile Co", ""},    {"h", "Åre", "Acme", "Fox"},        {"i", "AACHEN", "émile co", "eck"},
      {"j", "Aachen", "Émile Co", "Eck"}, {"k", "", "", ""},                  {"l", "Zurich", "ACME", "berg"},
  };
  std::map<int32_t, std::string> labels;
  // Each label is filed under the id its address received, so the sorted rows can be read back as
  // letters.
  for (const auto& address : addresses)
    labels[AddWith({{kFieldCity, address[1]}, {kFieldOrganization, address[2]}, {kFieldLastName, address[3]}})] =
        address[0];
  std::vector<AddressRow> rows;
  ASSERT_EQ(source_.Collect({kFieldCity, kFieldOrganization, kFieldLastName}, nullptr, rows),
            CAddressRowSource::Fill::kDone);
  CAddressRowModel model;
  model.Assign(std::move(rows));
  std::string order;
  for (int row = 0; row < model.Count(); ++row) order += labels.at(model.IdAt(row));
  // Empty cities lead (k, c), then Aachen with no organisation (d), then Emile Co with no last
  // name (g). The four equal rows follow by id text: with ids counted from 1 these are 10, 5, 6,
  // 9, hence j, e, f, i. Åre (h) comes next, and in Zurich Aal (b) precedes the two Bergs, a (1)
  // before l (12).
  EXPECT_EQ(order, "kcdgjefihbal");
}
