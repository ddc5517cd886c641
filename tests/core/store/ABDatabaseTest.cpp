/*
 * Exercises an address book database against real files: stages, record walks, the remembered
 * record, groups, card lists, card marks and passwords. The fixture starts a session and creates
 * an empty book before each test, then closes it. Adding goes through the object's own current
 * record, while the walking helpers read into a buffer of their own. Where a test must show that
 * something reached the disk, it reopens the book or reads it again before looking. Tests that
 * need no session, no book or another database class build their own object.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABDatabase.h"
#include "core/services/ABUtility.h"
#include "tests/support/ScriptedPasswordPrompt.h"
#include "kordex/Kordex32.h"
#include "tests/support/TempHome.h"

namespace {

using Names = std::vector<std::string>;

// A database object with its tables over a new book in a temporary folder.
class ABDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = home_.Path("Home.AB2");
    // The session has to come first: without one, CreateFile is refused.
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(path_));
  }
  // The result is not checked, so a test that stopped with its book closed does not fail a second
  // time here.
  void TearDown() override { db_.CloseFile(); }

  // Adds an address with this last name, member of the given groups; its id.
  int32_t Add(const char* last, std::initializer_list<int> groups = {}) {
    // The record buffer still holds the last record added. Without blanking it, Eve, added after
    // Dee, would take over Dee's membership of group 0.
    EXPECT_TRUE(db_.BlankRecord());
    db_.SetField(kFieldLastName, last);
    for (int group : groups) db_.SetGroupMember(group, true);
    EXPECT_TRUE(db_.AddRecord());
    // AddRecord leaves the new record current with its id filled in. Tests rely on this and go on
    // with the record without a GotoRecord.
    return db_.GetCurrent()->id;
  }
  // An ASSERT that fails in here leaves only this helper: the test is marked as failed but runs
  // on.
  void Reopen() {
    ASSERT_TRUE(db_.CloseFile());
    ASSERT_TRUE(db_.OpenFile(path_, ""));
  }
  // Last names in name order, walked through a second buffer.
  Names WalkNames() {
    Names names;
    AddrRec rec{};
    // NextIn takes no order and continues the walk FirstIn began. Any false ends the loop, so a
    // walk cut short by an error shows as missing names.
    for (bool more = db_.FirstIn(1, &rec); more; more = db_.NextIn(&rec)) names.push_back(rec.lastName);
    return names;
  }
  // Records that are members of `group`, by last name.
  Names Members(int group) {
    Names names;
    AddrRec rec{};
    // Membership is compared with 1 and not taken as a truth value, so another nonzero result
    // would not count as membership.
    for (bool more = db_.FirstIn(1, &rec); more; more = db_.NextIn(&rec))
      if (db_.IsGroupMember(group, &rec) == 1) names.push_back(rec.lastName);
    return names;
  }

  TempHome home_;
  std::string path_;
  CABDatabase db_;
};

TEST_F(ABDatabaseTest, SessionAndFiles) {
  EXPECT_FALSE(db_.StartSession(true));  // once per object
  char name[300];
  ASSERT_TRUE(db_.GetFileName(name, sizeof name));
  EXPECT_EQ(name, path_);
  // The path's own length is one byte short, because the terminating null needs a place too. The
  // buffer is emptied rather than filled with a cut path.
  EXPECT_FALSE(db_.GetFileName(name, path_.size()));  // does not fit
  EXPECT_STREQ(name, "");
  EXPECT_FALSE(db_.CreateFile(home_.Path("Other.AB2")));  // a book is open

  ASSERT_TRUE(db_.CloseFile());
  EXPECT_FALSE(db_.IsOpen());
  EXPECT_FALSE(db_.GetFileName(name, sizeof name));
  EXPECT_FALSE(db_.CloseFile());
  // The session outlives the closed book, so this refusal comes from the file that still exists.
  EXPECT_FALSE(db_.CreateFile(path_));
  EXPECT_EQ(db_.GetLastResult(), kordex::kFileExists);
  EXPECT_FALSE(db_.OpenFile(home_.Path("Missing.AB2"), ""));
  EXPECT_EQ(db_.GetLastResult(), kordex::kNotFound);

  char text[200];
  ASSERT_TRUE(db_.GetErrorText(text, sizeof text));
  EXPECT_STREQ(text, "The address, card marks or file was not found.");
  // The message is 46 characters long and would fit, so it is the size of the buffer that is
  // refused; 200 bytes were accepted above. Starting with "x" shows that a refusal really empties
  // the buffer.
  char shortText[100] = "x";
  EXPECT_FALSE(db_.GetErrorText(shortText, sizeof shortText));
  EXPECT_STREQ(shortText, "");
  EXPECT_EQ(db_.GetLastResult(), kordex::kNotFound);  // asking for the text keeps the result

  ASSERT_TRUE(db_.OpenFile(path_, ""));
  EXPECT_EQ(db_.GetRecordCount(), 0);
}

TEST(ABDatabaseNoSession, OperationsNeedASessionAndABook) {
  CABDatabase db;
  EXPECT_FALSE(db.CreateFile("/nonexistent/x.AB2"));
  EXPECT_FALSE(db.First(1));
  // Without a book the record count is 0, the same as for an empty book. Only the group count, -1
  // here and 0 in a new book, tells the two apart.
  EXPECT_EQ(db.GetRecordCount(), 0);
  EXPECT_EQ(db.GetGroupCount(), -1);
  char filter[100];
  ASSERT_TRUE(db.GetFileFilter(filter, sizeof filter));  // needs neither
  EXPECT_STREQ(filter, "Address Books (*.AB2)|*.AB2;*.ab2|");
  ASSERT_TRUE(db.StartSession(false));
  EXPECT_FALSE(db.AddRecord());
  EXPECT_EQ(db.GetGroupCount(), -1);
}

// Each operation takes the life cycle along one arrow of its diagram; one
// that fails or is refused leaves the stage as it was.
TEST(ABDatabaseLifeCycle, StagesFollowTheDiagram) {
  using Stage = CABDatabase::Stage;
  TempHome home;
  const std::string path = home.Path("Stages.AB2");
  CABDatabase db;
  EXPECT_EQ(db.GetStage(), Stage::kNoSession);
  EXPECT_FALSE(db.CreateFile(path));
  EXPECT_EQ(db.GetStage(), Stage::kNoSession);
  ASSERT_TRUE(db.StartSession(true));
  EXPECT_EQ(db.GetStage(), Stage::kSession);
  EXPECT_FALSE(db.OpenFile(home.Path("Missing.AB2"), ""));
  EXPECT_EQ(db.GetStage(), Stage::kSession);
  ASSERT_TRUE(db.CreateFile(path));
  EXPECT_EQ(db.GetStage(), Stage::kOpen);
  EXPECT_FALSE(db.StartSession(true));
  EXPECT_FALSE(db.OpenFile(path, ""));
  EXPECT_EQ(db.GetStage(), Stage::kOpen);
  ASSERT_TRUE(db.CloseFile());
  EXPECT_EQ(db.GetStage(), Stage::kSession);
  // Closing without a book is refused but does not end the session, so the next OpenFile needs no
  // new StartSession.
  EXPECT_FALSE(db.CloseFile());
  ASSERT_TRUE(db.OpenFile(path, ""));
  EXPECT_EQ(db.GetStage(), Stage::kOpen);
  EXPECT_TRUE(db.CloseFile());
}

TEST_F(ABDatabaseTest, RecordsAndWalks) {
  // Added out of name order, so that the walk cannot pass by giving the records in the order they
  // were added.
  const int32_t baker = Add("Baker");
  const int32_t able = Add("Able");
  Add("Carter");
  EXPECT_EQ(db_.GetRecordCount(), 3);
  // A new record has no card marks, which the id -1 stands for. The unary plus passes a copy of
  // the number, since EXPECT_EQ takes references and those cannot bind to a field of a packed
  // record.
  EXPECT_EQ(+db_.GetCurrent()->cardMarksId, -1);
  EXPECT_EQ(WalkNames(), (Names{"Able", "Baker", "Carter"}));

  ASSERT_TRUE(db_.Last(1));
  EXPECT_STREQ(db_.GetCurrent()->lastName, "Carter");
  ASSERT_TRUE(db_.Prev());
  EXPECT_STREQ(db_.GetCurrent()->lastName, "Baker");

  ASSERT_TRUE(db_.GotoRecord(able));
  // The new name moves the record from the front of the name order to its end; the id stays the
  // same.
  db_.SetField(kFieldLastName, "Zed");
  ASSERT_TRUE(db_.UpdateRecord());
  EXPECT_EQ(WalkNames(), (Names{"Baker", "Carter", "Zed"}));
  AddrRec other{};
  // Loading into another buffer leaves the current record alone, so the delete below removes Zed
  // and not Baker.
  ASSERT_TRUE(db_.LoadRecordInto(baker, &other));
  EXPECT_STREQ(other.lastName, "Baker");
  ASSERT_TRUE(db_.DeleteRecord());
  EXPECT_EQ(WalkNames(), (Names{"Baker", "Carter"}));
  EXPECT_FALSE(db_.LoadRecordInto(able, &other));
  EXPECT_EQ(db_.GetLastResult(), kordex::kNotFound);

  // Going to the current record asks the engine nothing.
  ASSERT_TRUE(db_.GotoRecord(baker));
  // No record has this id. The failure leaves Baker current, so the next call has nothing to look
  // up and the result of this failure still stands after it.
  EXPECT_FALSE(db_.GotoRecord(4711));
  EXPECT_TRUE(db_.GotoRecord(baker));
  EXPECT_EQ(db_.GetLastResult(), kordex::kNotFound);
}

TEST_F(ABDatabaseTest, RememberedRecord) {
  const int32_t a = Add("A");
  const int32_t b = Add("B");
  EXPECT_FALSE(db_.GotoRemembered(0));  // nothing remembered
  // After the two adds b is current, so this is a real move, and it also sets the remembered
  // record.
  ASSERT_TRUE(db_.GotoRemembered(a));
  EXPECT_EQ(db_.GetRemembered(), a);
  EXPECT_EQ(+db_.GetCurrent()->id, a);
  // GotoRecord does not touch the remembered id, which is why 0 still leads back to a afterwards.
  ASSERT_TRUE(db_.GotoRecord(b));
  ASSERT_TRUE(db_.GotoRemembered(0));  // back to a
  EXPECT_EQ(+db_.GetCurrent()->id, a);
  ASSERT_TRUE(db_.GotoRecord(b));
  db_.SetRemembered(a);
  ASSERT_TRUE(db_.GotoRemembered(b));  // already current: remembered stays
  EXPECT_EQ(db_.GetRemembered(), a);
  EXPECT_FALSE(db_.GotoRemembered(4711));
  EXPECT_EQ(db_.GetRemembered(), a);
}

TEST_F(ABDatabaseTest, GroupTable) {
  EXPECT_EQ(db_.GetGroupCount(), 0);
  ASSERT_TRUE(db_.AddGroup("Friends"));
  ASSERT_TRUE(db_.AddGroup("Family"));
  EXPECT_EQ(db_.FindGroup("Family"), 1);
  EXPECT_EQ(db_.FindGroup("family"), -1);
  ASSERT_TRUE(db_.RenameGroup("Family", "Relatives"));
  // The old name went with the rename, so there is nothing left to rename.
  EXPECT_FALSE(db_.RenameGroup("Family", "Again"));
  Reopen();
  EXPECT_EQ(db_.GetGroupCount(), 2);
  EXPECT_EQ(db_.FindGroup("Relatives"), 1);
  EXPECT_STREQ(db_.GetGroupTable()->names[0], "Friends");

  // Two slots are taken already. The loop fills slots 2 to kGroupCount - 1, so the table is full
  // when the next add is refused.
  for (int i = 2; i < kGroupCount; ++i) ASSERT_TRUE(db_.AddGroup("G" + std::to_string(i)));
  EXPECT_FALSE(db_.AddGroup("One too many"));
  EXPECT_EQ(db_.GetGroupCount(), kGroupCount);
}

TEST_F(ABDatabaseTest, DeletingAGroupClearsItsBitInEveryRecord) {
  ASSERT_TRUE(db_.AddGroup("Friends"));  // slot 0
  ASSERT_TRUE(db_.AddGroup("Golf"));     // slot 1
  Add("Ann", {0});
  // Bob is in both groups, which shows that the delete clears one bit and not the whole
  // membership.
  Add("Bob", {0, 1});
  Add("Cid", {1});
  Add("Dee", {0});
  Add("Eve");
  EXPECT_FALSE(db_.DeleteGroup("friends"));  // names are matched with their letter case
  EXPECT_EQ(Members(0), (Names{"Ann", "Bob", "Dee"}));

  ASSERT_TRUE(db_.DeleteGroup("Friends"));
  EXPECT_EQ(db_.FindGroup("Friends"), -1);
  Reopen();
  // The count falls to 1, yet Golf's members are still found under slot 1: slots do not move up
  // when an earlier one is freed. The count is therefore no upper limit for slot numbers.
  EXPECT_EQ(db_.GetGroupCount(), 1);
  EXPECT_EQ(Members(0), Names{});
  EXPECT_EQ(Members(1), (Names{"Bob", "Cid"}));
}

// A record that cannot be read in the middle of the walk drops the whole
// delete: the group keeps its name and every member, on disk too.
TEST(ABDatabaseGroupDelete, AGroupStaysWholeWhenOneOfItsRecordsCannotBeRead) {
  TempHome home;
  const std::string path = home.Path("Home.AB2");
  CABDatabase db;
  ASSERT_TRUE(db.StartSession(true));
  ASSERT_TRUE(db.CreateFile(path));
  ASSERT_TRUE(db.AddGroup("Friends"));
  std::vector<int32_t> ids;
  for (const char* name : {"Ann", "Bob", "Cid"}) {
    db.BlankRecord();
    db.SetField(kFieldLastName, name);
    db.SetGroupMember(0, true);
    ASSERT_TRUE(db.AddRecord());
    ids.push_back(+db.GetCurrent()->id);
  }
  sqlite3* file = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &file), SQLITE_OK);
  // Cid comes last both by name and by order of adding, so a walk in either order has passed Ann
  // and Bob when it meets the damage. Their bits are the ones that must survive.
  const std::string spoil = "UPDATE records SET image = x'00' WHERE id = " + std::to_string(ids[2]);
  ASSERT_EQ(sqlite3_exec(file, spoil.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  // Closed before the delete, so that no lock of this connection can be the cause of its failure.
  sqlite3_close(file);

  EXPECT_FALSE(db.DeleteGroup("Friends"));
  EXPECT_EQ(db.FindGroup("Friends"), 0);
  // The check above looked at the table in memory; reading it again makes the next one cover the
  // stored name.
  ASSERT_TRUE(db.ReadGroups());
  EXPECT_STREQ(db.GetGroupTable()->names[0], "Friends");
  // Cid is left out, since its record can no longer be read.
  for (int32_t id : {ids[0], ids[1]}) {
    AddrRecBuffer member;
    ASSERT_TRUE(db.LoadRecordInto(id, &member.rec));
    EXPECT_TRUE(IsInGroup(&member.rec, 0)) << member.rec.lastName;
  }
  db.CloseFile();
}

TEST(ABAddressDatabase, ANewBookHasEveryGroupOnEveryCardList) {
  TempHome home;
  CABAddressDatabase db;
  ASSERT_TRUE(db.StartSession(true));
  ASSERT_TRUE(db.CreateFile(home.Path("New.AB2")));
  for (const CardListEntry& entry : db.GetCardListTable()->lists) {
    EXPECT_EQ(entry.showAll, 1);
    EXPECT_EQ(entry.showUngrouped, 1);
    // The group flags are bytes of value 1, not the digit '1'. Comparing them as one string covers
    // all kGroupCount of them at once.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry.groups), kGroupCount), std::string(kGroupCount, 1));
  }
  db.CloseFile();
}

TEST_F(ABDatabaseTest, CardLists) {
  // The table handed out is the database's own, so these edits stay in memory until WriteCardLists
  // stores them.
  std::strcpy(db_.GetCardListTable()->lists[2].name, "Holidays");
  db_.GetCardListTable()->lists[2].groups[5] = 1;
  ASSERT_TRUE(db_.WriteCardLists());
  Reopen();
  EXPECT_STREQ(db_.GetCardListTable()->lists[2].name, "Holidays");
  EXPECT_EQ(db_.GetCardListTable()->lists[2].groups[5], 1);
}

TEST_F(ABDatabaseTest, CardMarksStoredClearedPerListAndReadBack) {
  const int32_t plain = Add("Plain");
  const int32_t marked = Add("Marked");
  EXPECT_EQ(db_.GetCardMark(3, 1996), '0');  // no side record yet
  // Marks are set in memory first. InsertCardMarks then stores them as a side record and links the
  // current record to it through cardMarksId.
  db_.SetCardMark(3, 1996, '1');
  db_.SetCardMark(3, 2003, '3');
  db_.SetCardMark(0, 1994, '2');
  ASSERT_TRUE(db_.InsertCardMarks());
  EXPECT_EQ(+db_.GetCurrent()->cardMarksId, +db_.GetCardMarks()->id);

  ASSERT_TRUE(db_.GotoRecord(plain));
  EXPECT_EQ(db_.GetCardMark(3, 1996), '0');  // the current record has no side record
  ASSERT_TRUE(db_.GotoRecord(marked));
  ASSERT_TRUE(db_.LoadCardMarks(marked));
  EXPECT_EQ(db_.GetCardMark(3, 1996), '1');
  EXPECT_EQ(db_.GetCardMark(0, 1994), '2');

  db_.SetCardMark(9, 2000, '3');
  // The side record exists by now, so the new mark goes in with an update instead of a second
  // insert.
  ASSERT_TRUE(db_.UpdateCardMarks());
  EXPECT_EQ(db_.ClearCardListMarks(3), kordex::kDone);

  Reopen();
  CardMarksRec read;
  ASSERT_TRUE(db_.LoadCardMarksInto(marked, &read));
  // List 3 was marked only in 1996 and 2003, but each of the ten years is read. The marks of lists
  // 0 and 9 must survive the clearing.
  for (int year = 1994; year <= 2003; ++year) EXPECT_EQ(db_.GetCardMark(3, year, &read), '0') << year;
  EXPECT_EQ(db_.GetCardMark(0, 1994, &read), '2');
  EXPECT_EQ(db_.GetCardMark(9, 2000, &read), '3');
  // The buffer still holds Marked's marks here, so the id -1 afterwards shows that a failed load
  // leaves no earlier marks to be taken for Plain's.
  EXPECT_FALSE(db_.LoadCardMarksInto(plain, &read));
  EXPECT_EQ(+read.id, -1);  // blanked first
}

TEST_F(ABDatabaseTest, UpdatingARecordBlanksTheOwnMarks) {
  const int32_t id = Add("Marked");
  db_.SetCardMark(1, 1999, '1');
  ASSERT_TRUE(db_.InsertCardMarks());
  // Only the marks in memory are blanked; the stored side record stays and comes back with
  // LoadCardMarks. Code that needs the marks after an update has to load them again.
  ASSERT_TRUE(db_.UpdateRecord());
  EXPECT_EQ(+db_.GetCardMarks()->id, -1);
  ASSERT_TRUE(db_.LoadCardMarks(id));
  EXPECT_EQ(db_.GetCardMark(1, 1999), '1');
}

TEST_F(ABDatabaseTest, PasswordKeptForReopening) {
  ScriptedPasswordPrompt prompt;
  int splashClosed = 0;
  theUtility.SetSplashCloser([&] { ++splashClosed; });
  prompt.answers = {"heron"};
  ASSERT_TRUE(db_.ChangePassword());
  EXPECT_EQ(db_.GetPassword(), "heron");
  ASSERT_TRUE(db_.CloseFile());

  EXPECT_FALSE(db_.OpenFile(path_, "egret"));
  EXPECT_EQ(db_.GetLastResult(), kordex::kWrongPassword);
  EXPECT_EQ(db_.GetPassword(), "");
  EXPECT_EQ(splashClosed, 1);  // a protected book closes the splash before asking

  prompt.answers = {"heron"};
  ASSERT_TRUE(db_.OpenFile(path_, ""));  // asked
  EXPECT_EQ(db_.GetPassword(), "heron");
  // Copied while the book is open, so that reopening does not depend on what the object holds
  // after the close.
  const std::string kept = db_.GetPassword();
  ASSERT_TRUE(db_.CloseFile());
  ASSERT_TRUE(db_.OpenFile(path_, kept));  // reopened without asking
  EXPECT_TRUE(prompt.answers.empty());
  // The closer refers to a counter on this test's stack, while theUtility lives on, so it has to
  // be taken out before the test returns.
  theUtility.SetSplashCloser(nullptr);
}

}  // namespace
