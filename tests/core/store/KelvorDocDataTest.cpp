/*
 * Checks how the document keeps its columns, filters, searches and stored layout, using a new book
 * and a fake view that counts repaints, refreshes and sorts. The document shows one active column
 * set and keeps a saved set for each of two modes; switching stores the active set before the
 * other one is loaded, so several tests switch to the mode already shown just to save a dragged
 * width. The filters work in the same way, with one group filter in use and copies kept for the
 * browser and for each card list. The layout tests send this state through the configuration file
 * and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/store/ABConfigFile.h"
#include "core/record/FieldTable.h"
#include "tests/core/store/KelvorDocDataFixture.h"

namespace {

using Ids = std::vector<int32_t>;

// The field ids of columns 0 to the last index of a set.
Ids FieldsOf(const LayoutColumnSet& set) { return Ids(set.fieldIds, set.fieldIds + set.lastIndex + 1); }

// Reads the set being shown, while FieldsOf reads a saved one. The last column is an index, so the
// loop includes it.
Ids ActiveFields(const CKelvorDocData& doc) {
  Ids ids;
  for (int column = 0; column <= doc.GetLastColumn(); ++column) ids.push_back(doc.GetColumnField(column));
  return ids;
}

// 21 columns, so the last index is 20. Column 0 holds field 0 with width 0 and takes no room on
// the screen.
const Ids kBrowserDefault = {0, 31, 112, 4, 3, 5, 6, 7, 8, 9, 10, 33, 111, 91, 90, 32, 15, 89, 93, 106, 107};
// 20 columns, so the last index is 19. After the name come the sent and received marks from 1995
// on; the 1994 pair, 58 and 59, is not shown by default.
const Ids kTrackerDefault = {0,  30, 60, 61, 62, 63, 64, 65, 66, 67,
                             68, 69, 70, 71, 72, 73, 74, 75, 76, 77};

// ---- Column sets --------------------------------------------------------------------

TEST_F(KelvorDocDataTest, NewBookShowsTheDefaultColumns) {
  EXPECT_TRUE(doc_.IsBrowserSetActive());
  EXPECT_EQ(ActiveFields(doc_), kBrowserDefault);
  EXPECT_EQ(FieldsOf(doc_.GetTrackerColumns()), kTrackerDefault);
  EXPECT_EQ(doc_.GetColumnWidth(0), 0);
  EXPECT_EQ(doc_.GetColumnWidth(1), 180);  // name
  EXPECT_EQ(doc_.GetColumnWidth(2), 135);
  EXPECT_EQ(doc_.GetTrackerColumns().widths[1], 180);
  EXPECT_EQ(doc_.GetTrackerColumns().widths[2], 65);  // 1995 Sent
  EXPECT_EQ(doc_.GetTrackerColumns().widths[3], 88);  // 1995 Received

  // Edges are running sums of the widths: column 0 adds nothing, column 1 ends at 180 and column 2
  // at 180 + 135 = 315.
  EXPECT_EQ(doc_.GetColumnLeft(0), 0);
  EXPECT_EQ(doc_.GetColumnRight(0), 0);
  EXPECT_EQ(doc_.GetColumnRight(1), 180);
  EXPECT_EQ(doc_.GetColumnLeft(2), 180);
  EXPECT_EQ(doc_.GetColumnRight(2), 315);
  EXPECT_EQ(doc_.SumColumnWidths(2), 315);
  EXPECT_EQ(doc_.SumColumnWidths(0), 0);
  // An index outside the column array gives -1, which cannot be mistaken for a width, as 0 is a
  // valid sum.
  EXPECT_EQ(doc_.SumColumnWidths(31), -1);
  EXPECT_EQ(doc_.SumColumnWidths(-1), -1);
}

// Needs no document. Name fields 30 and 31 get 180; from 58 to 77 the even ids are "sent" and get
// 65, the odd ones "received" and get 88, as do the yearless 116 and 117; the other fields get
// 135.
TEST(DefaultColumnWidth, ByField) {
  const struct {
    int fieldId;
    int width;
  } cases[] = {{30, 180}, {31, 180}, {58, 65}, {76, 65}, {116, 65}, {59, 88}, {77, 88}, {117, 88}, {0, 135}, {146, 135}};
  for (const auto& c : cases) EXPECT_EQ(CKelvorDocData::DefaultColumnWidth(c.fieldId), c.width) << c.fieldId;
}

TEST_F(KelvorDocDataTest, ColumnsByPosition) {
  EXPECT_EQ(doc_.ColumnAtX(-1), -1);
  // A column owns its left edge but not its right one, so 179 is still column 1 and 180 is column
  // 2. Column 0 has no width and cannot be hit.
  EXPECT_EQ(doc_.ColumnAtX(0), 1);
  EXPECT_EQ(doc_.ColumnAtX(179), 1);
  EXPECT_EQ(doc_.ColumnAtX(180), 2);
  // One column of 180 and 19 of 135 end at 2745, so 2744 is the last position that hits column 20.
  const int end = doc_.GetColumnRight(doc_.GetLastColumn());
  EXPECT_EQ(doc_.ColumnAtX(end - 1), 20);
  EXPECT_EQ(doc_.ColumnAtX(end), -1);

  // Values that no column can have, to show that a refused call leaves both alone. Column 0 is
  // refused although it exists, because it is not shown.
  int left = -5, right = -5;
  EXPECT_FALSE(doc_.GetColumnExtent(0, left, right));
  EXPECT_FALSE(doc_.GetColumnExtent(21, left, right));
  EXPECT_EQ(left, -5);
  ASSERT_TRUE(doc_.GetColumnExtent(2, left, right));
  EXPECT_EQ(left, 180);
  EXPECT_EQ(right, 315);
}

TEST_F(KelvorDocDataTest, ColumnWidthFromTheDraggedEdge) {
  FakeDocView view;
  doc_.SetView(&view);
  // The second argument is the position of the dragged right edge, not a width. Here it would
  // leave 185 - 180 = 5, and the width is raised to the minimum of 20.
  doc_.SetColumnWidth(2, 180 + 5);  // 5 units right of the left edge
  EXPECT_EQ(doc_.GetColumnWidth(2), 20);
  EXPECT_EQ(doc_.GetColumnRight(2), 200);
  EXPECT_EQ(doc_.GetColumnRight(3), 200 + 135);  // later edges follow
  EXPECT_EQ(view.repaints, 1);

  // The edge is measured in the scrolled window, so the offset is added back: 200 + 100 - 180 =
  // 120.
  view.scrollOffset = 100;
  view.hasRows = false;
  doc_.SetColumnWidth(2, 200);
  EXPECT_EQ(doc_.GetColumnWidth(2), 120);
  EXPECT_EQ(view.repaints, 1);  // an empty list is not repainted

  // Sums up to index 30, beyond the columns in use, so a width written into an unused column would
  // show too.
  const int total = doc_.SumColumnWidths(30);
  doc_.SetColumnWidth(21, 500);  // past the last column: ignored
  doc_.SetColumnWidth(-1, 500);
  EXPECT_EQ(doc_.SumColumnWidths(30), total);
}

TEST_F(KelvorDocDataTest, SwitchingModesKeepsEachSet) {
  // A new field goes into the active set and into the saved set of the shown mode at once, without
  // waiting for a switch.
  doc_.SetColumnField(3, kFieldZip);
  EXPECT_EQ(doc_.GetBrowserColumns().fieldIds[3], 9);  // the saved set of the mode shown
  FakeDocView view;
  doc_.SetView(&view);
  // Column 1 starts at 0, so here the edge and the width are the same number.
  doc_.SetColumnWidth(1, 100);

  doc_.SwitchColumnSet(false);
  EXPECT_FALSE(doc_.IsBrowserSetActive());
  EXPECT_EQ(ActiveFields(doc_), kTrackerDefault);
  EXPECT_EQ(doc_.GetColumnRight(2), 180 + 65);
  EXPECT_EQ(doc_.GetBrowserColumns().widths[1], 100);  // kept on leaving

  // With the tracker shown, the change reaches the tracker's saved set and leaves column 2 of the
  // browser at field 112.
  doc_.SetColumnField(2, kFieldSent1994);
  EXPECT_EQ(doc_.GetTrackerColumns().fieldIds[2], 58);
  EXPECT_EQ(doc_.GetBrowserColumns().fieldIds[2], 112);
  doc_.SwitchColumnSet(false);  // already shown: only kept
  EXPECT_EQ(doc_.GetColumnField(2), kFieldSent1994);

  doc_.SwitchColumnSet(true);
  EXPECT_TRUE(doc_.IsBrowserSetActive());
  EXPECT_EQ(doc_.GetColumnField(3), kFieldZip);
  EXPECT_EQ(doc_.GetColumnWidth(1), 100);
  EXPECT_EQ(doc_.GetColumnRight(1), 100);
  EXPECT_EQ(doc_.GetTrackerColumns().fieldIds[2], 58);
}

TEST_F(KelvorDocDataTest, NewColumnSetsTakeDefaultWidthsForNewColumns) {
  FakeDocView view;
  doc_.SetView(&view);
  doc_.SetColumnWidth(1, 150);
  doc_.SwitchColumnSet(true);  // keep the width in the saved set
  // The first four fields are the same as in the default set, so column 1 can show that its width
  // of 150 survives the new set.
  int32_t ids[kDocColumnCount] = {0, 31, 112, 4};
  doc_.SetBrowserColumns(ids, 3);
  EXPECT_EQ(ActiveFields(doc_), (Ids{0, 31, 112, 4}));
  EXPECT_EQ(doc_.GetColumnWidth(1), 150);  // an old column keeps its width
  EXPECT_EQ(view.refreshes, 1);

  ids[4] = 58;
  ids[5] = 117;
  doc_.SetBrowserColumns(ids, 5);
  EXPECT_EQ(doc_.GetColumnWidth(4), 65);
  EXPECT_EQ(doc_.GetColumnWidth(5), 88);
  // 150 + 135 + 135 + 65 + 88 = 573: the edges are worked out again from old and new widths
  // together.
  EXPECT_EQ(doc_.GetColumnRight(5), 150 + 135 + 135 + 65 + 88);

  // The other mode's set changes only its saved set.
  const int32_t tracker[kDocColumnCount] = {0, 30, 58, 59};
  doc_.SetTrackerColumns(tracker, 3);
  EXPECT_EQ(FieldsOf(doc_.GetTrackerColumns()), (Ids{0, 30, 58, 59}));
  EXPECT_EQ(doc_.GetColumnField(2), kFieldSpouseName);
  // Still 2, one for each browser set: changing the set that is not shown does not refresh the
  // list.
  EXPECT_EQ(view.refreshes, 2);

  doc_.SetBrowserColumns(ids, 31);  // no such last index
  doc_.SetBrowserColumns(ids, -1);
  EXPECT_EQ(doc_.GetLastColumn(), 5);
  // The sort keys of the fake view are all -1, so none of the changed columns was a sort column.
  EXPECT_EQ(view.resorts, 0);
}

TEST_F(KelvorDocDataTest, ChangingAPositionalSortColumnSortsAgain) {
  FakeDocView view;
  doc_.SetView(&view);
  int32_t ids[kDocColumnCount] = {0, 31, 112, 4};
  doc_.SetBrowserColumns(ids, 3);
  // Fields 36, 125 and 126 stand for whatever columns 1, 2 and 3 show. Sorting by one of them goes
  // stale when its column gets another field, although the key itself stays the same.
  view.browserKeys[0] = 125;  // sorted by whatever column 2 shows
  ids[3] = 5;  // column 3 changes: no re-sort
  doc_.SetBrowserColumns(ids, 3);
  EXPECT_EQ(view.resorts, 0);
  ids[2] = 7;
  doc_.SetBrowserColumns(ids, 3);
  EXPECT_EQ(view.resorts, 1);

  view.browserKeys[0] = 1;
  // The second key counts as well as the first. Dropping column 3 and bringing it back adds one
  // sort in all.
  view.browserKeys[1] = 126;
  doc_.SetBrowserColumns(ids, 2);  // column 3 goes
  ids[3] = 9;
  doc_.SetBrowserColumns(ids, 3);  // and comes back: a column that did not exist counts as changed
  EXPECT_EQ(view.resorts, 2);
}

TEST_F(KelvorDocDataTest, RemovingAColumnShiftsTheRest) {
  FakeDocView view;
  doc_.SetView(&view);
  doc_.SetColumnWidth(3, doc_.GetColumnLeft(3) + 77);
  doc_.SwitchColumnSet(true);
  // The flag picks the set, true for the browser and false for the tracker. Old column 3 moves to
  // index 2, and the last index falls from 20 to 19.
  doc_.RemoveColumn(2, true);
  EXPECT_EQ(FieldsOf(doc_.GetBrowserColumns()),
            (Ids{0, 31, 4, 3, 5, 6, 7, 8, 9, 10, 33, 111, 91, 90, 32, 15, 89, 93, 106, 107}));
  EXPECT_EQ(doc_.GetColumnWidth(2), 77);  // the width moves with its column
  EXPECT_EQ(doc_.GetLastColumn(), 19);

  // Column 0 cannot be removed, and index 20 is past the end by now, so both calls change nothing.
  doc_.RemoveColumn(0, true);
  doc_.RemoveColumn(20, true);
  EXPECT_EQ(doc_.GetLastColumn(), 19);
  doc_.RemoveColumn(19, false);  // the Card Tracker set's last column
  EXPECT_EQ(FieldsOf(doc_.GetTrackerColumns()), Ids(kTrackerDefault.begin(), kTrackerDefault.end() - 1));
  EXPECT_EQ(doc_.GetLastColumn(), 19);
}

TEST_F(KelvorDocDataTest, ResettingWidths) {
  FakeDocView view;
  doc_.SetView(&view);
  // The left edge is asked for anew in each pass, because narrowing a column moves the ones after
  // it.
  for (int column = 1; column <= 3; ++column) doc_.SetColumnWidth(column, doc_.GetColumnLeft(column) + 50);
  doc_.SwitchColumnSet(true);
  // The two numbers are the first and last column to reset, both included, so the narrowed columns
  // 1 and 3 keep their 50.
  doc_.ResetBrowserColumnWidths(2, 2);
  EXPECT_EQ(doc_.GetColumnWidth(1), 50);
  EXPECT_EQ(doc_.GetColumnWidth(2), 135);
  EXPECT_EQ(doc_.GetBrowserColumns().widths[2], 135);
  EXPECT_EQ(doc_.GetColumnRight(3), 50 + 135 + 50);
  // A last index of -1 means up to the end. Column 0 goes back to its own default, which is 0.
  doc_.ResetBrowserColumnWidths(0, -1);
  EXPECT_EQ(doc_.GetColumnWidth(0), 0);
  EXPECT_EQ(doc_.GetColumnWidth(1), 180);
  EXPECT_EQ(doc_.GetColumnWidth(3), 135);

  doc_.SwitchColumnSet(false);
  doc_.SetColumnWidth(2, doc_.GetColumnLeft(2) + 40);
  doc_.SwitchColumnSet(true);
  // With the browser shown, just the tracker's saved set is reset: its column 2, field 60, returns
  // from 40 to 65, while the shown column 2 stays at 135.
  doc_.ResetTrackerColumnWidths(0, -1);  // not the active set
  EXPECT_EQ(doc_.GetTrackerColumns().widths[2], 65);
  EXPECT_EQ(doc_.GetColumnWidth(2), 135);
}

// ---- Filters --------------------------------------------------------------------------

class FilterTest : public KelvorDocDataTest {
 protected:
  // Five records cover the group cases: none, one, two at once and a high group number. They are
  // copied in the order added, because the filters are asked about records other than the current
  // one, and later tests pick them by index.
  void SetUp() override {
    KelvorDocDataTest::SetUp();
    for (const auto& [name, groups] : std::vector<std::pair<const char*, std::vector<int>>>{
             {"Loose", {}}, {"Two", {2}}, {"TwoFive", {2, 5}}, {"Five", {5}}, {"Ninety", {99}}}) {
      ASSERT_TRUE(db_.BlankRecord());
      db_.SetField(kFieldLastName, name);
      for (int group : groups) db_.SetGroupMember(group, true);
      ASSERT_TRUE(db_.AddRecord());
      records_.push_back(*db_.GetCurrent());
    }
  }

  // The last names of the records that pass.
  template <typename Test>
  std::vector<std::string> Passing(Test passes) {
    std::vector<std::string> names;
    for (const AddrRec& rec : records_)
      if (passes(&rec)) names.push_back(rec.lastName);
    return names;
  }
  std::vector<std::string> PassingGroupFilter() {
    return Passing([&](const AddrRec* rec) { return doc_.PassesGroupFilter(rec); });
  }
  std::vector<std::string> PassingModeFilter() {
    return Passing([&](const AddrRec* rec) { return doc_.PassesModeFilter(rec); });
  }
  std::vector<std::string> PassingBrowserFilter() {
    return Passing([&](const AddrRec* rec) { return doc_.PassesBrowserFilterSaved(rec); });
  }
  // Overwrites the whole filter, with the groups cleared first, so nothing is left over from an
  // earlier case.
  static void ShowOnly(GroupFilter& filter, bool showAll, bool showUngrouped, std::vector<int> groups) {
    filter.showAll = showAll;
    filter.showUngrouped = showUngrouped;
    std::fill(std::begin(filter.groups), std::end(filter.groups), 0);
    for (int group : groups) filter.groups[group] = 1;
  }

  using Names = std::vector<std::string>;
  std::vector<AddrRec> records_;
};

// A record passes when one of its groups is ticked, so TwoFive passes on 5 alone; one without a
// group depends on showUngrouped. showAll lets the grouped records through just when showUngrouped
// is set too: with showAll alone and no group ticked, nothing passes.
TEST_F(FilterTest, GroupFilter) {
  const Names all = {"Loose", "Two", "TwoFive", "Five", "Ninety"};
  const struct {
    bool showAll;
    bool showUngrouped;
    std::vector<int> groups;
    Names passing;
  } cases[] = {
      {true, true, {}, all},
      {false, true, {}, {"Loose"}},
      {false, false, {5}, {"TwoFive", "Five"}},
      {false, true, {2, 99}, {"Loose", "Two", "TwoFive", "Ninety"}},
      {true, false, {}, {}},
      {false, false, {}, {}},
  };
  for (const auto& c : cases) {
    ShowOnly(doc_.GetGroupFilter(), c.showAll, c.showUngrouped, c.groups);
    EXPECT_EQ(PassingGroupFilter(), c.passing) << c.showAll << c.showUngrouped << c.groups.size();
  }
  // With no record given, the current record (the last one added).
  ShowOnly(doc_.GetGroupFilter(), false, false, {99});
  EXPECT_TRUE(doc_.PassesGroupFilter());
  ShowOnly(doc_.GetGroupFilter(), false, false, {2});
  EXPECT_FALSE(doc_.PassesGroupFilter());
}

TEST_F(FilterTest, ListFiltersByMode) {
  // A reference into the database's own table, so the checks further down see what
  // SaveCardListFilter writes there.
  CardListEntry& list3 = db_.GetCardListTable()->lists[3];
  list3.showAll = 0;
  list3.showUngrouped = 0;
  std::fill(std::begin(list3.groups), std::end(list3.groups), 0);
  list3.groups[2] = 1;
  // The group filter lets through just ungrouped records and list 3 just group 2, so the names
  // that pass tell which filter was used.
  ShowOnly(doc_.GetGroupFilter(), false, true, {});

  // Address Browser shown: the Card Tracker list goes by the current card list.
  EXPECT_EQ(PassingModeFilter(), Names{});  // no card list: nothing passes
  doc_.SetCardList(3);
  EXPECT_EQ(PassingModeFilter(), (Names{"Two", "TwoFive"}));
  EXPECT_EQ(PassingBrowserFilter(), Names{"Loose"});

  // Card Tracker shown: its list goes by the group filter, the browser list
  // by the kept browser filter.
  doc_.SaveBrowserFilter();
  // The browser filter has to be saved before this point, because LoadCardListFilter overwrites
  // the group filter with that of list 3.
  doc_.SwitchColumnSet(false);
  doc_.LoadCardListFilter();
  EXPECT_EQ(PassingModeFilter(), (Names{"Two", "TwoFive"}));
  EXPECT_EQ(PassingBrowserFilter(), Names{"Loose"});
  // Changes the filter in use, not the card list. List 3 gets group 5 in place of group 2 when the
  // filter is saved below.
  ShowOnly(doc_.GetGroupFilter(), false, false, {5});
  EXPECT_EQ(PassingModeFilter(), (Names{"TwoFive", "Five"}));
  doc_.SaveCardListFilter();
  EXPECT_EQ(list3.groups[5], 1);
  EXPECT_EQ(list3.groups[2], 0);

  doc_.SetCardList(-1);
  EXPECT_EQ(PassingModeFilter(), (Names{"TwoFive", "Five"}));  // the group filter, card list or not
  doc_.SwitchColumnSet(true);
  // Brings back the copy made before the switch. Without it the browser would go on with the
  // tracker's filter for group 5.
  doc_.RestoreBrowserFilter();
  EXPECT_EQ(PassingGroupFilter(), Names{"Loose"});
  doc_.LoadCardListFilter();  // no card list: nothing changes
  EXPECT_EQ(PassingGroupFilter(), Names{"Loose"});
}

TEST_F(FilterTest, CardListName) {
  std::string name = "none";
  EXPECT_FALSE(doc_.GetCardListName(name));
  EXPECT_EQ(name, "none");
  doc_.SetCardList(9);
  ASSERT_TRUE(doc_.GetCardListName(name));
  EXPECT_EQ(name, "Card List #10");
  // An index past the last list selects none, rather than keeping list 9.
  doc_.SetCardList(10);
  EXPECT_EQ(doc_.GetCardList(), -1);
}

TEST_F(FilterTest, GroupsByName) {
  theUtility.DefaultGroupNames(db_.GetGroupTable());
  ASSERT_TRUE(db_.WriteGroups());
  // The name is looked up without regard to letter case, and a name not found is added in the next
  // free slot, so asking can change the group table. The default names end at slot 10, which makes
  // the first new one 11.
  EXPECT_EQ(doc_.GroupIndexByName("FRIENDS"), 3);
  EXPECT_EQ(doc_.GroupIndexByName("Holiday Card"), 10);
  const int added = doc_.GroupIndexByName("Chess Club");
  EXPECT_EQ(added, 11);
  EXPECT_EQ(db_.FindGroup("Chess Club"), 11);
  EXPECT_EQ(doc_.GroupIndexByName("chess club"), 11);
  // Too long for a group name, so it is stored cut. The second call has to find that cut name; a
  // comparison with the full text would add it again in slot 13.
  const std::string longName(60, 'g');
  EXPECT_EQ(doc_.GroupIndexByName(longName), 12);
  EXPECT_EQ(doc_.GroupIndexByName(longName), 12);  // found again under its kept name
  EXPECT_EQ(doc_.GroupIndexByName(""), -1);
  // Fills the remaining slots, so the next unknown name has no room and gives -1, the same answer
  // as an empty name.
  for (int slot = 13; slot < kGroupCount; ++slot) ASSERT_TRUE(db_.AddGroup("G" + std::to_string(slot)));
  EXPECT_EQ(doc_.GroupIndexByName("One Too Many"), -1);

  StoreFieldText(db_.GetGroupTable()->names[99], 40, "Late");
  StoreFieldText(db_.GetGroupTable()->names[5], 40, "Fives");
  // TwoFive, in groups 2 and 5. Unlike GroupIndexByName, this check minds letter case.
  const AddrRec& twoFive = records_[2];
  EXPECT_TRUE(doc_.IsInNamedGroup(&twoFive, "Fives"));
  EXPECT_FALSE(doc_.IsInNamedGroup(&twoFive, "fives"));  // exactly that name
  EXPECT_FALSE(doc_.IsInNamedGroup(&twoFive, "Late"));
  EXPECT_TRUE(doc_.IsInNamedGroup(&records_[4], "Late"));
}

// ---- Record search ---------------------------------------------------------------------------

class SearchTest : public KelvorDocDataTest {
 protected:
  void SetUp() override {
    KelvorDocDataTest::SetUp();
    ASSERT_TRUE(db_.BlankRecord());
    db_.SetField(kFieldFirstName, "Ann");
    db_.SetField(kFieldLastName, "Smith");
    db_.SetField(kFieldEmail, "ann@acme.com");  // e-mail is not searched
    db_.SetField(kFieldOrganization, "Acme Corp");
    db_.SetField(kFieldSpouseLastName, "O'Brien");
    db_.SetField(kFieldEvent1Date, "7/4/1998");
    db_.SetField(kFieldEvent1Title, "Party");
    // "zebra" starts 181 characters in, well past the 99 that the note's field text keeps, so the
    // search has to read the whole note.
    const std::string note = "Notes begin here. " + std::string(150, '.') + " Ask for the zebra key. " +
                             std::string(150, '.') + "\r\nLast line";
    StoreFieldText(db_.GetCurrent()->note, sizeof db_.GetCurrent()->note, note.c_str());
    ASSERT_TRUE(db_.AddRecord());
    ann_ = db_.GetCurrent()->id;
    // Added second, so this one is the current record when a search for the first begins.
    other_ = Add({{1, "Other"}});
  }

  int32_t ann_ = 0;
  int32_t other_ = 0;
};

// Each word of the text has to occur somewhere in the record, and the words may come from
// different fields. Lower-case "ann" with matchCase would be found in the e-mail address, so its
// failure also shows that this field is left out. A text without words matches.
TEST_F(SearchTest, FindsEveryWord) {
  const struct {
    const char* text;
    bool wholeWords;
    bool matchCase;
    bool found;
  } cases[] = {
      {"ann smith", false, false, true},
      {"ann smit", false, false, true},
      {"ann smit", true, false, false},
      {"ann smith", true, false, true},
      {"ann", false, true, false},
      {"Ann Smith", true, true, true},
      {"   Ann    Smith  ", true, true, true},
      {"ann jones", false, false, false},
      {"zebra", true, false, true},      // in the middle of a long note
      {"line", false, false, true},      // its last line
      {"acme.com", false, false, false},  // only in the e-mail address
      {"o'brien", false, false, true},   // the spouse's name
      {"07/04/1998party", false, false, true},  // an event in its sort form
      {"", false, false, true},
  };
  for (const auto& c : cases) EXPECT_EQ(doc_.SearchRecord(c.text, ann_, c.wholeWords, c.matchCase), c.found) << c.text;
  // The search moves to the record it was asked about and leaves it current. The unary plus hands
  // the macro a plain value instead of a reference to the record's member.
  EXPECT_EQ(+db_.GetCurrent()->id, ann_);
  EXPECT_FALSE(doc_.SearchRecord("ann", other_, false, false));
  EXPECT_FALSE(doc_.SearchRecord("ann", 987654, false, false));  // no such record
}

TEST_F(SearchTest, TakesAtMost39Characters) {
  // Five letters and 34 blanks fill the 39 characters, so "missing" is cut off and the search is
  // for "Smith" alone. In the second call the first "q" is the 39th character and still counts,
  // and the record has no "q".
  const std::string padded = "Smith" + std::string(34, ' ');
  EXPECT_TRUE(doc_.SearchRecord(padded + "missing", ann_, false, false));
  EXPECT_FALSE(doc_.SearchRecord(padded.substr(0, 38) + "qqq", ann_, false, false));
}

// ---- Layout ---------------------------------------------------------------------------------------

TEST_F(KelvorDocDataTest, LayoutRoundTripThroughTheConfigurationFile) {
  // Each part of the layout gets a value other than its default, so a part that was not stored or
  // not read back cannot pass unnoticed.
  FakeDocView view;
  view.placement = {44, 0, 1, {-1, -1}, {-1, -1}, {10, 20, 610, 420}};
  view.browserKeys[0] = 1;
  view.browserKeys[1] = 125;
  view.trackerKeys[0] = 30;
  doc_.SetView(&view);
  const int32_t browser[kDocColumnCount] = {0, 31, 4, 7};
  doc_.SetBrowserColumns(browser, 3);
  doc_.SetColumnWidth(2, doc_.GetColumnLeft(2) + 99);
  // Leaving the browser mode puts the width of 99 into its saved set. The tracker then loses
  // column 5 while it is shown, which takes its last index from 19 to 18.
  doc_.SwitchColumnSet(false);
  doc_.RemoveColumn(5, false);
  doc_.SwitchColumnSet(true);
  GroupFilter& filter = doc_.GetGroupFilter();
  filter.showAll = 0;
  filter.groups[7] = 0;
  doc_.SetCardList(4);
  doc_.SetSplitterSizes(120, 340);
  CABConfigFile config;
  ASSERT_TRUE(doc_.SaveLayout(config));

  ProgramOptions options;
  CKelvorDocData loaded(options);
  FakeDocView loadedView;
  loaded.SetView(&loadedView);
  std::string upper = path_;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  ASSERT_TRUE(loaded.LoadLayout(config, upper));  // the path without regard to letter case
  // Makes the loaded browser set the active one, which the checks of the shown columns and widths
  // below read.
  loaded.UseSavedBrowserSet();

  EXPECT_EQ(std::memcmp(&loaded.GetPlacement(), &view.placement, sizeof view.placement), 0);
  // Compares the whole structure, including the columns after the last one in use.
  EXPECT_EQ(std::memcmp(&loaded.GetBrowserColumns(), &doc_.GetBrowserColumns(), sizeof(LayoutColumnSet)), 0);
  EXPECT_EQ(std::memcmp(&loaded.GetTrackerColumns(), &doc_.GetTrackerColumns(), sizeof(LayoutColumnSet)), 0);
  EXPECT_EQ(loaded.GetColumnWidth(2), 99);
  EXPECT_EQ(ActiveFields(loaded), (Ids{0, 31, 4, 7}));
  EXPECT_EQ(loaded.GetTrackerColumns().lastIndex, 18);
  EXPECT_EQ(std::memcmp(&loaded.GetGroupFilter(), &filter, sizeof filter), 0);
  EXPECT_EQ(loaded.GetCardList(), 4);
  EXPECT_EQ(loaded.GetSplitterSize(0), 120);
  EXPECT_EQ(loaded.GetSplitterSize(1), 340);
  // The sort keys belong to the view, so loading has to hand them on to it.
  EXPECT_EQ(std::vector<int32_t>(loadedView.browserKeys, loadedView.browserKeys + 3), (Ids{1, 125, -1}));
  EXPECT_EQ(std::vector<int32_t>(loadedView.trackerKeys, loadedView.trackerKeys + 3), (Ids{30, -1, -1}));

  // The reserved card-marking values go out and come back unchanged.
  BookLayoutRec stored;
  ASSERT_TRUE(config.GetBookLayout(path_, stored));
  EXPECT_EQ(+stored.markSettings[0], 0);
  EXPECT_EQ(+stored.markValues[0], 2);
  EXPECT_EQ(+stored.markValues[10], -1);
  // Changed in the file itself, so the value can get into the next saved layout just by way of the
  // loading document.
  stored.markValues[3] = 42;
  ASSERT_TRUE(config.PutBookLayout(stored));
  ASSERT_TRUE(loaded.LoadLayout(config, path_));
  // A layout is saved under the document's own path, and LoadLayout was given its path separately,
  // so the path is set before saving.
  loaded.SetPath(path_);
  ASSERT_TRUE(loaded.SaveLayout(config));
  ASSERT_TRUE(config.GetBookLayout(path_, stored));
  EXPECT_EQ(+stored.markValues[3], 42);
}

TEST_F(KelvorDocDataTest, LayoutOfAnotherBookOrADamagedOneChangesNothing) {
  FakeDocView view;
  doc_.SetView(&view);
  CABConfigFile config;
  EXPECT_FALSE(doc_.LoadLayout(config, path_));  // none stored yet

  // Starts as zeros and then gets last indexes and a card list that are out of range. Loading
  // still succeeds: the bad column sets give way to the defaults and the card list becomes -1.
  BookLayoutRec damaged{};
  StoreFieldText(damaged.path, sizeof damaged.path, path_.c_str());
  damaged.browser.lastIndex = 99;
  damaged.tracker.lastIndex = -3;
  damaged.cardList = 12;
  ASSERT_TRUE(config.PutBookLayout(damaged));
  EXPECT_FALSE(doc_.LoadLayout(config, home_.Path("Other.AB2")));
  ASSERT_TRUE(doc_.LoadLayout(config, path_));
  EXPECT_EQ(FieldsOf(doc_.GetBrowserColumns()), kBrowserDefault);
  EXPECT_EQ(FieldsOf(doc_.GetTrackerColumns()), kTrackerDefault);
  EXPECT_EQ(doc_.GetCardList(), -1);
}

TEST_F(KelvorDocDataTest, InPlaceEditGoesToTheView) {
  // Without a view there is no edit to end, and the answer is 0. With one, the view's own result
  // is passed on.
  EXPECT_EQ(doc_.EndInPlaceEdit(), 0);
  FakeDocView view;
  doc_.SetView(&view);
  view.commitResult = 1;
  EXPECT_EQ(doc_.EndInPlaceEdit(), 1);
  view.commitResult = 0;
  EXPECT_EQ(doc_.EndInPlaceEdit(), 0);
}

}  // namespace
