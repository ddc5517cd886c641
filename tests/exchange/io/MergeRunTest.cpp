/*
 * Merges one address book file into the open book, then checks what the book, the view and the
 * prompts hold afterwards. The tests write a source book to disk, run a CMergeRun over the
 * fixture's document and compare the rows read back, the addresses the view was told of and the
 * list of messages shown. Rows and messages are compared as whole lists, so their order and number
 * count as much as their text. The source has to be complete and closed before the merge is given
 * its path.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/store/ABAddressDatabase.h"
#include "exchange/io/MergeRun.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"

namespace {

// An address of a source book: its last name and the names of its groups.
struct SourceAddress {
  std::string lastName;
  std::vector<std::string> groups;
};

// GoogleTest builds a new fixture for each test, so the noted prompts and rows start empty there.
// Within one test they are not cleared between merges.
class MergeRunTest : public BookFixture {
 protected:
  // Writes a book with these group names (in slot order) and addresses.
  std::string MakeSource(const std::vector<std::string>& groupNames, const std::vector<SourceAddress>& addresses,
                         const std::string& name = "Source.AB2") {
    const std::string path = home_.Path(name);
    CABAddressDatabase source;
    EXPECT_TRUE(source.StartSession(true));
    EXPECT_TRUE(source.CreateFile(path));
    // Groups go in before the addresses, since an address stores its membership as a bit per slot
    // and FindGroup can only give the slot of a group already in the book.
    for (const std::string& group : groupNames) EXPECT_TRUE(source.AddGroup(group));
    for (const SourceAddress& address : addresses) {
      EXPECT_TRUE(source.BlankRecord());
      source.SetField(kFieldLastName, address.lastName.c_str());
      for (const std::string& group : address.groups) SetGroupBit(source.GetCurrent(), source.FindGroup(group), true);
      EXPECT_TRUE(source.AddRecord());
    }
    // Closed here so that the merge opens a finished file that this session no longer holds.
    source.CloseFile();
    return path;
  }
  bool Merge(const std::string& source) {
    CMergeRun run(doc_, view_);
    const bool kept = run.Run(source);
    // The run is local to this call, so its count is copied out even when Run returns false;
    // AMissingSourceMergesNothing relies on that to see 0.
    merged_ = run.GetMergedCount();
    return kept;
  }
  // The open book's addresses by last name, each with its groups' names.
  std::vector<std::string> Book() {
    std::vector<std::string> rows;
    AddrRecBuffer buffer;
    db_.ForEachRecord(1, false, &buffer.rec, [&](const AddrRec& rec) {
      std::string row(GetFieldText(&rec, kFieldLastName));
      // Slots are walked upwards, so the names follow the open book's slots and not the order the
      // source gave them. With FRIENDS, Work and Golf in slots 0, 1 and 2, an address in Golf and
      // Work reads "Ng Work Golf".
      for (int slot = 0; slot < kGroupCount; ++slot)
        if (IsInGroup(&rec, slot)) row += std::string(" ") + db_.GetGroupTable()->names[slot];
      rows.push_back(row);
      return true;
    });
    return rows;
  }
  int GroupCount() { return db_.GetGroupCount(); }

  NotedPrompts prompts_{wxOK};
  NotedView view_;
  int merged_ = 0;
};

// The source holds Work in slot 0 and Friends in slot 1, the open book the other way round, so
// copying the bits as they are would swap the two groups. The open book's spelling, FRIENDS, is
// the one that stays.
TEST_F(MergeRunTest, GroupsAreCarriedOverByNameWhateverTheirCaseOrOrder) {
  ASSERT_TRUE(db_.AddGroup("FRIENDS"));
  ASSERT_TRUE(db_.AddGroup("Work"));
  const std::string source = MakeSource({"Work", "Friends", "Golf"},
                                        {{"Lee", {"Friends"}}, {"Ng", {"Work", "Golf"}}, {"Ode", {}}});
  ASSERT_TRUE(Merge(source));
  EXPECT_EQ(merged_, 3);
  EXPECT_EQ(Book(), (std::vector<std::string>{"Lee FRIENDS", "Ng Work Golf", "Ode"}));
  EXPECT_EQ(GroupCount(), 3);  // only Golf was added
  EXPECT_EQ(view_.rows.size(), 3u);
  EXPECT_EQ(view_.announcements, 1);
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgMerged, {"3"})});
}

// One slot is left free. New1 takes it and New2 finds none, so Lee keeps New1 alone and Ng ends up
// in no group. Two addresses ask for New2, yet the message comes once.
TEST_F(MergeRunTest, AGroupThatFindsNoSlotIsReportedOnceAndItsMembershipDropped) {
  for (int g = 0; g < kGroupCount - 1; ++g) ASSERT_TRUE(db_.AddGroup("G" + std::to_string(g)));
  const std::string source = MakeSource({"New1", "New2"}, {{"Lee", {"New1", "New2"}}, {"Ng", {"New2"}}});
  ASSERT_TRUE(Merge(source));
  EXPECT_EQ(Book(), (std::vector<std::string>{"Lee New1", "Ng"}));
  EXPECT_EQ(prompts_.shown,
            (std::vector<std::string>{Message(kMsgTooManyGroups), Message(kMsgMerged, {"2"})}));
}

TEST_F(MergeRunTest, AtTheBooksLimitTheRestIsCountedInOneMessage) {
  ASSERT_TRUE(db_.BeginBatch());
  // Leaves room for exactly 7 addresses. Of the ten merged below, 7 fit and the other 3 appear as
  // the number in the message that the book is full.
  for (int k = 0; k < kMaxBookRecords - 7; ++k) Add({{kFieldLastName, "Old"}});
  ASSERT_TRUE(db_.CommitBatch());
  std::vector<SourceAddress> ten;
  for (int k = 0; k < 10; ++k) ten.push_back({"New" + std::to_string(k), {}});
  ASSERT_TRUE(Merge(MakeSource({}, ten)));
  EXPECT_EQ(merged_, 7);
  EXPECT_EQ(db_.GetRecordCount(), kMaxBookRecords);
  EXPECT_EQ(prompts_.shown,
            (std::vector<std::string>{Message(kMsgMergeBookFull, {"3"}), Message(kMsgMerged, {"7"})}));
}

// A book whose counter of ids lags behind its addresses refuses each add
// that is given an id it already holds; the merge goes on past them and says
// once that it is incomplete.
TEST_F(MergeRunTest, AddsTheBookRefusesAreReportedOnceAndTheRestMerged) {
  for (const char* name : {"Old1", "Old2", "Old3"}) Add({{kFieldLastName, name}});
  // The counter is set back through a second SQLite connection to the same file, which is closed
  // again before the merge writes to the book.
  sqlite3* file = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &file), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(file, "UPDATE book SET last_record_id = 0", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(file);
  ASSERT_TRUE(Merge(MakeSource({}, {{"Ada", {}}, {"Bo", {}}, {"Cy", {}}, {"Di", {}}, {"Ed", {}}})));
  // With the counter at 0 the adds are given the ids 1, 2, 3, 4 and 5. Old1 to Old3 hold the first
  // three, so Ada, Bo and Cy are refused, and Di and Ed go in.
  EXPECT_EQ(merged_, 2);
  EXPECT_EQ(Book(), (std::vector<std::string>{"Di", "Ed", "Old1", "Old2", "Old3"}));
  EXPECT_EQ(prompts_.shown,
            (std::vector<std::string>{Message(kMsgImportIncomplete), Message(kMsgMerged, {"2"})}));
}

// The source does have the group Friends, but no address that belongs to it. The open book must
// still have no group afterwards, so groups are not copied ahead of the addresses that need them.
TEST_F(MergeRunTest, AnEmptySourceMergesNothingAndAddsNoGroup) {
  ASSERT_TRUE(Merge(MakeSource({"Friends"}, {})));
  EXPECT_EQ(merged_, 0);
  EXPECT_EQ(GroupCount(), 0);
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgMerged, {"0"})});
}

TEST_F(MergeRunTest, ACopyOfTheBookDoublesEveryAddressAndTheSourceStaysAsItWas) {
  ASSERT_TRUE(db_.AddGroup("Friends"));
  const std::string source = MakeSource({"Friends"}, {{"Lee", {"Friends"}}, {"Ng", {}}}, "Copy.AB2");
  ASSERT_TRUE(Merge(source));
  const std::string before = ReadBytes(source);
  // A second run over the same source adds its addresses again, as nothing is matched against
  // those already in the book. The bytes noted just before it show that this run leaves the source
  // file unchanged.
  ASSERT_TRUE(Merge(source));
  EXPECT_EQ(Book(), (std::vector<std::string>{"Lee Friends", "Lee Friends", "Ng", "Ng"}));
  EXPECT_EQ(ReadBytes(source), before);
}

// Whether a list shows them is the lists' matter: the book announces them all.
TEST_F(MergeRunTest, AddressesTheGroupFilterHidesAreCountedAndAnnounced) {
  ASSERT_TRUE(db_.AddGroup("Friends"));
  GroupFilter& filter = doc_.GetGroupFilter();
  // Turns everything off except the slot of Friends, so that Ng, who is in no group, is hidden by
  // the filter and still has to be counted and announced.
  filter.showAll = 0;
  filter.showUngrouped = 0;
  std::fill(std::begin(filter.groups), std::end(filter.groups), 0);
  filter.groups[db_.FindGroup("Friends")] = 1;
  ASSERT_TRUE(Merge(MakeSource({"Friends"}, {{"Lee", {"Friends"}}, {"Ng", {}}})));
  EXPECT_EQ(merged_, 2);
  EXPECT_EQ(view_.rows.size(), 2u);
  EXPECT_EQ(view_.announcements, 1);
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgMerged, {"2"})});
}

TEST_F(MergeRunTest, AMissingSourceMergesNothing) {
  EXPECT_FALSE(Merge(home_.Path("Nothing.AB2")));
  EXPECT_EQ(merged_, 0);
  EXPECT_TRUE(Book().empty());
}

}  // namespace
