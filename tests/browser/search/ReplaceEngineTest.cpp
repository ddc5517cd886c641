/*
 * Checks search and replace at two levels: on a single text handed straight to the engine, and in
 * passes over the fixture's full address book. The single-text cases run through a table of inputs
 * with the expected count and result. The book tests take a snapshot of the field texts, run a
 * pass, take a second snapshot and compare the set of changed (address, field) pairs with the
 * expected one, so a change in the wrong place fails as surely as a missing one. A pass either
 * writes directly, when Run gets no list, or collects matches that ApplyMatches writes later. In
 * both ways Setup must come before Run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "browser/search/FieldKindTable.h"
#include "browser/search/ReplaceEngine.h"
#include "browser/search/ReplaceMatchList.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "tests/browser/search/FullBookFixture.h"

namespace {

// Entries of the field-kind table.
constexpr int kZipKind = 0;
constexpr int kAreaCodeKind = 1;
constexpr int kPrefixKind = 2;
constexpr int kAllKind = 3;
constexpr int kAddressKind = 4;
constexpr int kCityKind = 5;
constexpr int kDateKind = 8;
constexpr int kNameKind = 12;
constexpr int kOrganizationKind = 14;
constexpr int kPhoneNumbersKind = 16;

// ---- One field -----------------------------------------------------------------------------------

struct FieldCase {
  // Index into the field-kind table; the test hands the code found at that entry to the engine,
  // not the index itself.
  int kind;
  int fieldId;
  const char* text;
  const char* find;
  const char* replacement;
  bool matchCase;
  // Number of replacements expected within the text, so "aa aa" with "a" replaced counts 4. It is
  // 0 where the text must stay as it was.
  int count;
  const char* result;
};

class ReplaceInFieldTest : public IntlFixture {
 protected:
  // Fixes the order of month and day for the date cases. Under this picture "1/2/90" becoming
  // "13/2/90" would have month 13, which is no date, so that replacement is expected to be
  // dropped.
  void SetUp() override { SetDatePicture("M/d/yy"); }
};

TEST_F(ReplaceInFieldTest, ReplacesAsTheKindReachesTheText) {
  const std::string longText(60, 'y');
  // Two characters of "1 " plus 37 of the replacement make the 39 that fit. The rest of the
  // replacement and the " Lane" behind it are lost.
  const std::string cutText = "1 " + longText.substr(0, 37);
  // Worked phone cases: replacing "2" with "9" in the area code 212 gives 919 and counts 2, while
  // the 2 in the line number 1234 stays. Replacing 212 with "12345" leaves 123, because the area
  // code keeps its width of three.
  const FieldCase cases[] = {
      {kCityKind, kFieldCity, "Salem", "salem", "Boston", false, 1, "Boston"},
      {kCityKind, kFieldCity, "Salem", "salem", "Boston", true, 0, "Salem"},
      {kAddressKind, kFieldAddressLine1, "aa aa", "a", "aa", false, 4, "aaaa aaaa"},  // goes on after each
      {kAddressKind, kFieldAddressLine1, "Oak Oak", "Oak", "", false, 2, " "},
      {kAddressKind, kFieldAddressLine1, "Oak", "", "Elm", false, 0, "Oak"},
      // Cut at the room the field has (39 characters of 40).
      {kAddressKind, kFieldAddressLine1, "1 Oak Lane", "Oak", longText.c_str(), false, 1,
       cutText.c_str()},
      // Area code and prefix: only their three characters change.
      {kAreaCodeKind, kFieldWorkPhone, "(555) 555-5555", "555", "212", false, 1, "(212) 555-5555"},
      {kPrefixKind, kFieldWorkPhone, "(555) 555-5555", "555", "212", false, 1, "(555) 212-5555"},
      {kAreaCodeKind, kFieldWorkPhone, "555-5555", "555", "212", false, 0, "555-5555"},  // no area code
      {kPrefixKind, kFieldWorkPhone, "555-5555", "555", "212", false, 1, "212-5555"},
      {kAreaCodeKind, kFieldWorkPhone, "1-800-555-1234", "800", "888", false, 1, "1-888-555-1234"},
      {kAreaCodeKind, kFieldWorkPhone, "(212) 555-1234", "2", "9", false, 2, "(919) 555-1234"},
      {kAreaCodeKind, kFieldWorkPhone, "(212) 555-1234", "212", "12345", false, 1, "(123) 555-1234"},
      {kAreaCodeKind, kFieldWorkPhone, "(212) 55", "212", "999", false, 0, "(212) 55"},  // ends mid-number
      {kPhoneNumbersKind, kFieldWorkPhoneExt, "123", "2", "9", false, 1, "193"},
      // Dates: a text that stops being a date is left alone.
      {kDateKind, kFieldBirthday, "1/2/90", "1/2", "3/4", false, 1, "3/4/90"},
      {kDateKind, kFieldBirthday, "1/2/90", "1/", "13/", false, 0, "1/2/90"},
      {kAllKind, kFieldBirthday, "1/2/90", "/2/", "x", false, 0, "1/2/90"},
      {kAllKind, kFieldBirthday, "1/2/90", "1/2/90", "", false, 1, ""},  // emptied: no date at all
  };
  for (const FieldCase& c : cases) {
    // A new engine for each case, so that no request or loaded record carries over from the case
    // before.
    CReplaceEngine engine;
    ReplaceRequest request;
    request.matchCase = c.matchCase;
    engine.Setup(request);
    std::string text = c.text;
    // The text is changed in place and the count returned, so both are checked: a right count
    // could still hide a wrong text.
    EXPECT_EQ(engine.ReplaceInField(text, c.fieldId, FieldKindTable::At(c.kind).code, c.find, c.replacement),
              c.count)
        << c.text << " / " << c.find;
    EXPECT_EQ(text, c.result) << c.text << " / " << c.find;
  }
}

// ---- Passes over the full book -------------------------------------------------------------------

// The number an address of the fixture book carries in its last name.
int NumberOf(const AddrRec& rec) { return std::atoi(rec.lastName + 1); }

// Every field text of every address, by number; the note whole.
using Snapshot = std::map<int, std::vector<std::string>>;

// Binds one engine to the fixture's book and supplies the snapshot helpers. The tests compare what
// is stored in the book before and after, not what the engine says about itself.
class ReplaceEngineTest : public FullBookTest {
 protected:
  void SetUp() override {
    FullBookTest::SetUp();
    ASSERT_TRUE(engine_.Init(data_));
  }

  // Fills in just the three values the passes here share. The search condition, the case setting
  // and the limit to shown addresses keep the defaults of ReplaceRequest unless a test sets them
  // afterwards.
  ReplaceRequest Request(int replaceKind, const char* find, const char* replacement) const {
    ReplaceRequest request;
    request.replaceKind = replaceKind;
    request.findText = find;
    request.replacement = replacement;
    return request;
  }

  // Reads the book through the database rather than through the engine, so the result shows what
  // was really written. The key is the number in the last name; a pass that altered last names
  // would therefore break the pairing of two snapshots.
  Snapshot Take() {
    Snapshot snapshot;
    AddrRec rec;
    AddrRecExt ext;
    // The scan fills this local record, and the extension is attached first so that the fields
    // kept there have a place to go.
    rec.ext = &ext;
    db_.ForEachRecord(0, false, &rec, [&](const AddrRec& r) {
      std::vector<std::string>& texts = snapshot[NumberOf(r)];
      for (int field = 0; field < kFieldCount; ++field) {
        std::string text;
        data_.GetFieldTextFor(&r, nullptr, field, text, false, false, false);
        // The note is taken from the record itself, since the comparison needs its full text with
        // the line breaks.
        texts.push_back(field == kFieldNote ? std::string(GetFieldText(&r, kFieldNote)) : text);
      }
      return true;
    });
    return snapshot;
  }

  // The (number, stored field) pairs whose text differs between two
  // snapshots; the composed fields follow the stored ones.
  static std::set<std::pair<int, int>> Changes(const Snapshot& before, const Snapshot& after) {
    // Walks the addresses of the first snapshot and looks each up with at(), which throws if the
    // second one lacks it. An address that exists only in the second snapshot would go unnoticed.
    std::set<std::pair<int, int>> changes;
    for (const auto& [number, texts] : before)
      for (int field = 0; field < kFieldCount; ++field)
        if (GetFieldPlace(field).store != FieldStore::None && after.at(number)[static_cast<size_t>(field)] != texts[static_cast<size_t>(field)])
          changes.insert({number, field});
    return changes;
  }

  // Pairs each number with each field: numbers {0, 19} and the field kFieldAddressLine1 give two
  // pairs.
  static std::set<std::pair<int, int>> Expected(const std::set<int>& numbers, std::initializer_list<int> fields) {
    std::set<std::pair<int, int>> expected;
    for (int number : numbers)
      for (int field : fields) expected.insert({number, field});
    return expected;
  }

  // Takes a plain function pointer, so a lambda passed here must not capture anything.
  static std::set<int> NumbersWhere(bool (*wanted)(int)) {
    std::set<int> numbers;
    for (int n = 0; n < FixtureBooks::kRecords; ++n)
      if (wanted(n)) numbers.insert(n);
    return numbers;
  }

  // Shared by the steps of one test: LoadRecord leaves a record in it that Record, FieldText and
  // ReplacedText then work on.
  CReplaceEngine engine_;
};

// Street names cycle through 19 names; "Main Street" is the first.
bool OnMainStreet(int n) { return n % 19 == 0; }

TEST_F(ReplaceEngineTest, DirectPassChangesExactlyTheReachedFields) {
  const Snapshot before = Take();
  engine_.Setup(Request(kAddressKind, "Main Street", "Main St."));
  const std::set<int> numbers = NumbersWhere(OnMainStreet);
  // Without a list the replacements are written at once. A street line holds the text a single
  // time, so the count equals the number of addresses on that street.
  EXPECT_EQ(engine_.Run(nullptr), static_cast<int>(numbers.size()));
  const Snapshot after = Take();
  EXPECT_EQ(Changes(before, after), Expected(numbers, {kFieldAddressLine1}));
  EXPECT_EQ(after.at(19)[kFieldAddressLine1], "29 Main St.");
}

TEST_F(ReplaceEngineTest, UntickedMatchIsSkipped) {
  const Snapshot before = Take();
  engine_.Setup(Request(kAddressKind, "Main Street", "Main St."));
  CReplaceMatchList matches;
  const std::set<int> numbers = NumbersWhere(OnMainStreet);
  // With a list the pass only notes where it would replace; the count must be the same as for a
  // direct pass.
  ASSERT_EQ(engine_.Run(&matches), static_cast<int>(numbers.size()));
  EXPECT_EQ(Changes(before, Take()), (std::set<std::pair<int, int>>{}));  // collecting changes nothing

  int32_t id = 0;
  uint16_t field = 0;
  ASSERT_TRUE(matches.Get(3, id, field));
  // A match carries just the record id and the field, so the record has to be loaded to learn
  // which fixture number is about to be skipped.
  ASSERT_TRUE(engine_.LoadRecord(id));
  const int skipped = NumberOf(engine_.Record());
  matches.Skip(3);
  // The skipped match keeps its place in the list but is neither written nor counted.
  EXPECT_EQ(engine_.ApplyMatches(matches), static_cast<int>(numbers.size()) - 1);

  std::set<int> changed = numbers;
  changed.erase(skipped);
  EXPECT_EQ(Changes(before, Take()), Expected(changed, {kFieldAddressLine1}));
}

// Area codes run 200-899 by the number; only three work phones have 555,
// and the prefix 555 of every phone stays.
TEST_F(ReplaceEngineTest, AreaCodeKindLeavesPrefixesAlone) {
  const Snapshot before = Take();
  engine_.Setup(Request(kAreaCodeKind, "555", "777"));
  // The codes follow 200 + n % 700, which is 555 where n % 700 is 355: at 355, 1055 and 1755.
  EXPECT_EQ(engine_.Run(nullptr), 3);
  const Snapshot after = Take();
  EXPECT_EQ(Changes(before, after), Expected({355, 1055, 1755}, {kFieldWorkPhone}));
  EXPECT_EQ(after.at(355)[kFieldWorkPhone], "(777) 555-0355");
}

// The search condition limits the pass to the addresses in Boise; only
// shown limits it to the members of the shown group.
TEST_F(ReplaceEngineTest, SearchConditionAndGroupFilterChooseTheAddresses) {
  const Snapshot before = Take();
  ReplaceRequest request = Request(kOrganizationKind, "Acme Tools", "Acme Inc.");
  request.searchKind = kCityKind;
  // Written in small letters although the book has "Boise", so the condition must match without
  // regard to case.
  request.searchText = "boise";
  engine_.Setup(request);
  // Organisations cycle by 31, towns by 23 (Boise is the third).
  auto boiseAcme = [](int n) { return n % 23 == 2 && n % 31 == 0; };
  std::set<int> numbers;
  for (int n = 0; n < FixtureBooks::kRecords; ++n)
    if (boiseAcme(n)) numbers.insert(n);
  // An empty set would let the comparison below succeed without a single replacement.
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(engine_.Run(nullptr), static_cast<int>(numbers.size()));
  EXPECT_EQ(Changes(before, Take()), Expected(numbers, {kFieldOrganization}));

  GroupFilter& filter = data_.GetGroupFilter();
  // Turns off the two general switches and ticks one group, so that membership of that group alone
  // decides what is shown.
  filter.showAll = 0;
  filter.showUngrouped = 0;
  filter.groups[FixtureBooks::kGroup] = 1;
  // Replaces "0" by itself because only the collected matches matter here; nothing is applied to
  // the book.
  request = Request(kZipKind, "0", "0");
  request.onlyShown = true;
  engine_.Setup(request);
  CReplaceMatchList matches;
  engine_.Run(&matches);
  for (size_t index = 0; index < matches.Count(); ++index) {
    int32_t id = 0;
    uint16_t field = 0;
    ASSERT_TRUE(matches.Get(index, id, field));
    ASSERT_TRUE(engine_.LoadRecord(id));
    EXPECT_TRUE(FixtureBooks::InGroup(NumberOf(engine_.Record())));
  }
  // Guards the loop above, which would check nothing if the list were empty.
  EXPECT_GT(matches.Count(), 0u);
}

// "All" reaches the note: the note is written whole, its other lines kept.
// "catalogue" stands only in the notes of numbers 4, 18, 32, ...
TEST_F(ReplaceEngineTest, AllWritesTheWholeNote) {
  const Snapshot before = Take();
  engine_.Setup(Request(kAllKind, "catalogue", "brochure"));
  const std::set<int> numbers = NumbersWhere([](int n) { return n % 14 == 4; });
  EXPECT_EQ(engine_.Run(nullptr), static_cast<int>(numbers.size()));
  const Snapshot after = Take();
  EXPECT_EQ(Changes(before, after), Expected(numbers, {kFieldNote}));
  // Just the word in the first line changes; the line break and the second line must come through
  // untouched.
  EXPECT_EQ(after.at(4)[kFieldNote], "Ben, asked for the new brochure.\r\nCall the office first; ask for Ben in Chicago.");
}

TEST_F(ReplaceEngineTest, NameKindLeavesChildOneButAllReachesIt) {
  // Taken before First moves to an address; the test relies on it following the current record, so
  // that rec.id below names the address just edited.
  AddrRec& rec = *db_.GetCurrent();
  ASSERT_TRUE(db_.First(0));
  db_.SetField(kFieldChild1, "Zed");
  db_.SetField(kFieldChild2, "Zed");
  ASSERT_TRUE(db_.UpdateRecord());
  engine_.Setup(Request(kNameKind, "Zed", "Zoe"));
  // Both children are "Zed", yet the count is 1: the name kind reaches the second child and passes
  // over the first.
  EXPECT_EQ(engine_.Run(nullptr), 1);
  engine_.Setup(Request(kAllKind, "Zed", "Zoe"));
  // Again 1 and not 2, because the second child already reads "Zoe" and only the first is left.
  EXPECT_EQ(engine_.Run(nullptr), 1);
  // Loads the address afresh, so that the texts checked are the ones stored by the two passes.
  ASSERT_TRUE(engine_.LoadRecord(rec.id));
  EXPECT_EQ(engine_.FieldText(kFieldChild1), "Zoe");
  EXPECT_EQ(engine_.FieldText(kFieldChild2), "Zoe");
}

TEST_F(ReplaceEngineTest, EmptyTextToReplaceDoesNothing) {
  const Snapshot before = Take();
  engine_.Setup(Request(kAllKind, "", "x"));
  CReplaceMatchList matches;
  // Puts a match in beforehand, so that the count of 0 below proves that Run empties the list even
  // when there is nothing to look for.
  matches.Add(1, kFieldCity);
  EXPECT_EQ(engine_.Run(&matches), 0);
  EXPECT_EQ(matches.Count(), 0u);
  EXPECT_EQ(engine_.Run(nullptr), 0);
  EXPECT_EQ(Changes(before, Take()), (std::set<std::pair<int, int>>{}));
}

// A record that cannot be loaded fails the whole pass, and the book keeps
// every record as it was.
TEST_F(ReplaceEngineTest, PassStoppedByAnUnreadableRecordFailsAndChangesNothing) {
  const Snapshot before = Take();
  engine_.Setup(Request(kAddressKind, "Main Street", "Main St."));
  CReplaceMatchList matches;
  // More than one match is needed because the entry at index 1 is replaced below.
  ASSERT_GT(engine_.Run(&matches), 1);
  // Spoils the second match and leaves the first one good, so the pass fails after work has begun
  // and the first replacement has to be undone.
  matches.Set(1, 999999, kFieldAddressLine1);  // no such record
  EXPECT_EQ(engine_.ApplyMatches(matches), CReplaceEngine::kPassFailed);
  // A failed pass must also close its batch, or later writes to the book would still belong to it.
  EXPECT_FALSE(db_.InBatch());
  EXPECT_EQ(Changes(before, Take()), (std::set<std::pair<int, int>>{}));
}

TEST_F(ReplaceEngineTest, ReplacedTextShowsTheFieldAfterReplacing) {
  engine_.Setup(Request(kAddressKind, "Main Street", "Main St."));
  CReplaceMatchList matches;
  ASSERT_GT(engine_.Run(&matches), 0);
  int32_t id = 0;
  uint16_t field = 0;
  ASSERT_TRUE(matches.Get(0, id, field));
  ASSERT_TRUE(engine_.LoadRecord(id));
  std::string text = engine_.FieldText(field);
  // " Main Street" is 12 characters long with its leading blank, so this makes sure that the
  // street name ends the line.
  ASSERT_EQ(text.rfind(" Main Street"), text.size() - 12) << text;
  // The last 6 characters, "Street", give way to "St.", so a line such as "29 Main Street" is
  // expected as "29 Main St.".
  EXPECT_EQ(engine_.ReplacedText(field), text.replace(text.size() - 6, 6, "St."));
}

}  // namespace
