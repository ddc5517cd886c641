/*
 * Checks the whole set of smart-entry lists: how they start, their one-time seeding and which
 * record fields feed them. For the feeding tests each field holds a text made from its own id, so
 * finding that text in a list proves which field got there. AddRecord feeds from a saved record
 * and AddFromStore from the current record of a database; ExpectFed compares either result with
 * the kFeeds table, and also checks that other fields stay out.
 */
#include "core/record/FieldIds.h"
#include "entry/lists/SmartEntryLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/store/ABDatabase.h"
#include "core/record/AddrRec.h"
#include "core/record/TextCompare.h"
#include "tests/support/TempHome.h"

namespace {

using L = CSmartEntryLists;

// Compares exactly, letter case included, although the lists themselves treat texts differing only
// in case as one.
bool Holds(const CSmartEntryList& list, const std::string& text) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (list.GetAt(i) == text) return true;
  return false;
}

// Leaves out the empty entries, which GetSize counts: a new list has size 50 but no text.
int TextCount(const CSmartEntryList& list) {
  int n = 0;
  for (int i = 0; i < list.GetSize(); ++i) n += !list.GetAt(i).empty();
  return n;
}

// The state stored for a city; "-" when the city is not in the list.
std::string StateOf(const CSmartEntryPairList& pairs, const std::string& city) {
  for (int i = 0; i < pairs.GetSize(); ++i)
    if (pairs.GetAt(i).first == city) return pairs.GetAt(i).second;
  return "-";
}

TEST(SmartEntryLists, StartWithFiftyEmptyEntriesAndNeedSeeding) {
  L lists;
  EXPECT_TRUE(lists.NeedsSeeding());
  for (int n = 0; n < L::kListCount; ++n) {
    EXPECT_EQ(lists.GetList(static_cast<L::List>(n)).GetSize(), 50) << n;
    EXPECT_EQ(TextCount(lists.GetList(static_cast<L::List>(n))), 0) << n;
  }
  EXPECT_EQ(lists.GetPairList().GetSize(), 0);
}

TEST(SmartEntryLists, SeedOnceFromTheStringTable) {
  L lists;
  lists.GetPairList().Add("Springfield", "IL");  // emptied by seeding
  ASSERT_EQ(lists.SeedDefaults(), 0);
  EXPECT_FALSE(lists.NeedsSeeding());

  const CSmartEntryPairList& pairs = lists.GetPairList();
  EXPECT_EQ(pairs.GetSize(), 50);
  EXPECT_EQ(StateOf(pairs, "Springfield"), "-");
  EXPECT_EQ(StateOf(pairs, "New York"), "NY");
  EXPECT_EQ(StateOf(pairs, "Nashville"), "TN");
  EXPECT_EQ(StateOf(pairs, "St. Louis"), "MO");
  EXPECT_EQ(StateOf(pairs, "Des Moines"), "IA");
  EXPECT_EQ(pairs.GetAt(0).first, "Ann Arbor");

  // 69 names and 63 different codes (the Ontario and Quebec codes repeat).
  const CSmartEntryList& states = lists.GetList(L::kStates);
  // Names and codes share one list, and a repeated code is held once, which makes 132 texts.
  EXPECT_EQ(TextCount(states), 69 + 63);
  for (const char* text : {"Alabama", "AL", "District of Columbia", "DC", "Prince Edward Island", "PE", "ON", "PQ"})
    EXPECT_TRUE(Holds(states, text)) << text;
  // Runs from the address of the first entry, so GetAt must return a reference into contiguous
  // storage. The order checked is the one without letter case.
  EXPECT_TRUE(std::is_sorted(&states.GetAt(0), &states.GetAt(0) + states.GetSize(),
                             [](const std::string& a, const std::string& b) { return CompareNoCase1252(a.c_str(), b.c_str()) < 0; }));

  EXPECT_EQ(TextCount(lists.GetList(L::kTitles)), 4);
  for (const char* text : {"Mr.", "Mrs.", "Dr.", "Ms."}) EXPECT_TRUE(Holds(lists.GetList(L::kTitles), text)) << text;
  EXPECT_TRUE(Holds(lists.GetList(L::kEventTitles), "Birthday"));
  EXPECT_TRUE(Holds(lists.GetList(L::kEventTitles), "Anniversary"));
  EXPECT_EQ(TextCount(lists.GetList(L::kFirstNames)), 0);

  // A second seeding that did its work would empty the pairs, as happened to Springfield above,
  // and lose this change.
  lists.GetPairList().Add("Boston", "NY");
  ASSERT_EQ(lists.SeedDefaults(), 0);  // once only
  EXPECT_EQ(StateOf(lists.GetPairList(), "Boston"), "NY");
}

// Every field that feeds a list, with the list it feeds and whether a book's
// list load feeds it as well as a saved record.
struct FeedCase {
  int fieldId;
  int list;  // -1: the city of a city/state pair
  bool bookLoad;
};
// Several fields can feed one list: 0 and 95 both go to kFirstNames, but 95 only from a saved
// record. A city's state is the field with the next id, so 7 goes with 8 and 21 with 22.
const FeedCase kFeeds[] = {
    {0, L::kFirstNames, true},       {95, L::kFirstNames, false},   {1, L::kLastNames, true},
    {97, L::kLastNames, false},      {2, L::kTitles, true},         {4, L::kOrganizations, true},
    {3, L::kJobTitles, true},        {5, L::kAddressLine1, true},   {6, L::kAddressLine2, true},
    {7, -1, true},                   {21, -1, false},               {8, L::kStates, true},
    {22, L::kStates, false},         {9, L::kZips, true},           {23, L::kZips, false},
    {10, L::kCountries, true},       {24, L::kCountries, false},    {11, L::kWorkPhones, true},
    {13, L::kHomePhones, true},      {15, L::kFaxes, true},         {19, L::kSecAddressLine1, true},
    {20, L::kSecAddressLine2, true}, {25, L::kSecPhones, true},      {39, L::kCustomPhones1, true},
    {42, L::kCustomPhones2, true},   {16, L::kCustomFields1, true}, {17, L::kCustomFields2, true},
    {109, L::kCustomFields3, true},  {44, L::kEventTitles, true},   {45, L::kEventTitles, true},
    {90, L::kPagers, true},          {91, L::kCellularPhones, true},
};
// Fields that feed nothing.
const int kNotFed[] = {12, 14, 26, 89, 92, 93, 94, 96, 98, 99, 100, 106, 111, 127, 128, 129, 130};

// Gives "V7" for field 7. Holds compares whole texts, so "V1" is not mistaken for "V11".
std::string TextFor(int fieldId) { return "V" + std::to_string(fieldId); }

// Which lists hold the text of each field after feeding; the city of a pair
// reports its state field's text as its state.
void ExpectFed(const L& lists, bool bookLoad) {
  for (const FeedCase& f : kFeeds) {
    // False only for a row without bookLoad that is checked after a book load: field 95 is
    // expected after AddRecord and must be absent after AddFromStore.
    const bool fed = f.bookLoad || !bookLoad;
    if (f.list < 0) {
      const std::string state = TextFor(f.fieldId + 1);
      // For city field 21 this looks up "V21" and expects "V22" after a saved record, or "-",
      // meaning no such city, after a book load.
      EXPECT_EQ(StateOf(lists.GetPairList(), TextFor(f.fieldId)), fed ? state : "-") << f.fieldId;
    } else {
      EXPECT_EQ(Holds(lists.GetList(static_cast<L::List>(f.list)), TextFor(f.fieldId)), fed) << f.fieldId;
    }
  }
  // Searches every list, since a field that feeds nothing must not turn up in a wrong one either.
  for (int n = 0; n < L::kListCount; ++n)
    for (int id : kNotFed) EXPECT_FALSE(Holds(lists.GetList(static_cast<L::List>(n)), TextFor(id))) << id;
}

class SmartEntryFeedTest : public testing::Test {
 protected:
  // Every text field of rec holds "V" and its id.
  static void FillFields(AddrRec* rec) {
    for (const FeedCase& f : kFeeds) CABDatabase::SetFieldIn(f.fieldId, TextFor(f.fieldId).c_str(), rec);
    for (int id : kNotFed) CABDatabase::SetFieldIn(id, TextFor(id).c_str(), rec);
  }

  // The braces leave rec_ without an extension; a test that needs one points rec_.ext at ext_
  // itself.
  AddrRec rec_{};
  AddrRecExt ext_{};
  L lists_;
};

TEST_F(SmartEntryFeedTest, SavedRecordFeedsItsFields) {
  // Attached before the fill, so that the fields kept in the extension have a place to be written
  // to.
  rec_.ext = &ext_;
  FillFields(&rec_);
  ASSERT_EQ(lists_.AddRecord(rec_), 0);
  ExpectFed(lists_, false);
}

TEST_F(SmartEntryFeedTest, RecordWithoutExtensionFeedsItsMainPart) {
  // With no extension attached, field 90 has nowhere to go and its list stays without it, while
  // the last name in the main part is fed as usual.
  FillFields(&rec_);
  ASSERT_EQ(lists_.AddRecord(rec_), 0);
  EXPECT_TRUE(Holds(lists_.GetList(L::kLastNames), TextFor(1)));
  EXPECT_FALSE(Holds(lists_.GetList(L::kPagers), TextFor(90)));
  EXPECT_EQ(TextCount(lists_.GetList(L::kCustomFields3)), 0);
}

TEST_F(SmartEntryFeedTest, BookLoadFeedsTheCurrentRecordOfTheDatabase) {
  TempHome home;
  CABDatabase db;
  ASSERT_TRUE(db.StartSession(false));
  ASSERT_TRUE(db.CreateFile(home.Path("Feed.AB2")));
  ASSERT_TRUE(db.BlankRecord());
  FillFields(db.GetCurrent());
  ASSERT_TRUE(db.AddRecord());
  // Puts an empty record in place of the filled one, so the texts checked below must come from the
  // stored record and not from what FillFields left in memory.
  ASSERT_TRUE(db.BlankRecord());
  ASSERT_TRUE(db.First(1));  // the stored record, read back

  ASSERT_EQ(lists_.AddFromStore(db), 0);
  ExpectFed(lists_, true);
  EXPECT_TRUE(db.CloseFile());
}

// Fills the last-name list to its limit: its 50 empty entries and 200 names
// up to "Name1199".
void FillLastNames(L& lists) {
  // Counting from 1000 keeps the numbers at four digits, so "Name1199" is the greatest text and
  // the first to go when Add needs room.
  for (int i = 0; i < 200; ++i) lists.GetList(L::kLastNames).InsertSorted("Name" + std::to_string(1000 + i));
  // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
  ASSERT_EQ(lists.GetList(L::kLastNames).GetSize(), 250);
}

TEST_F(SmartEntryFeedTest, FullListsTakeSavedValuesButNotLoadedOnes) {
  TempHome home;
  CABDatabase db;
  ASSERT_TRUE(db.StartSession(false));
  ASSERT_TRUE(db.CreateFile(home.Path("Full.AB2")));
  ASSERT_TRUE(db.BlankRecord());
  // The record is never added to the file: AddFromStore reads the current record, so setting its
  // field is enough.
  db.SetField(kFieldLastName, "Aaron");
  FillLastNames(lists_);
  ASSERT_EQ(lists_.AddFromStore(db), 0);
  // "Aaron" would sort before all the names, but a full list refuses a loaded value wherever it
  // belongs.
  EXPECT_FALSE(Holds(lists_.GetList(L::kLastNames), "Aaron"));
  EXPECT_TRUE(db.CloseFile());

  CABDatabase::SetFieldIn(kFieldLastName, "Aaron", &rec_);
  // A saved value does get in, at the price of the greatest text, so the size stays at 250.
  ASSERT_EQ(lists_.AddRecord(rec_), 0);
  const CSmartEntryList& names = lists_.GetList(L::kLastNames);
  EXPECT_TRUE(Holds(names, "Aaron"));
  EXPECT_FALSE(Holds(names, "Name1199"));
  EXPECT_EQ(names.GetSize(), 250);
}

TEST(SmartEntryListsNoRecord, DatabaseWithoutCurrentRecordFeedsNothing) {
  CABDatabase db;  // no session: no current record
  L lists;
  // Having no current record is not an error: the result is still 0.
  EXPECT_EQ(lists.AddFromStore(db), 0);
  EXPECT_EQ(TextCount(lists.GetList(L::kLastNames)), 0);
}

}  // namespace
