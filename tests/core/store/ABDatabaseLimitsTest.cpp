/*
 * Checks the limit of 2,002 addresses in a book, when adding one by one, inside a batch and on
 * opening, along with the messages shown to the user. A book of 2,001 is built once through the
 * engine and copied for each test, so one add reaches the limit and a second passes it.
 * AddThroughEngine calls the engine directly, past the database classes that hold the limit, and
 * can therefore make a book that is too large.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "kordex/Kordex32.h"
#include "resources/StringIds.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/FixtureBookCache.h"
#include "tests/support/TempHome.h"

namespace {

using namespace kordex;

// Adds `count` named records to the book at `path` through an engine session
// of its own (creating the book first when asked).
void AddThroughEngine(const std::string& path, int count, bool create) {
  // The engine fills in the context and the record pointer when the session starts, and every
  // later call needs both.
  int32_t context = 0;
  AddrRec* rec = nullptr;
  auto call = [&](int op, const void* buffer = nullptr) {
    return KordexEntry(&context, &rec, op, 0, const_cast<void*>(buffer));
  };
  ASSERT_EQ(call(kOpStartSession), kDone);
  // The record and its extension come from the engine but are freed here. Taking ownership at once
  // means that an assertion leaving the function early still frees them.
  std::unique_ptr<AddrRec> owned(rec);
  std::unique_ptr<AddrRecExt> ownedExt(rec->ext);
  if (create) {
    ASSERT_EQ(call(kOpCreateFile, path.c_str()), kDone);
  }
  ASSERT_EQ(call(kOpOpenCreated, path.c_str()), kDone);
  for (int n = 0; n < count; ++n) {
    call(kOpBlankRecord);
    std::snprintf(rec->lastName, sizeof rec->lastName, "Name%04d", n);
    ASSERT_EQ(call(kOpAddRecord), kDone);
  }
  ASSERT_EQ(call(kOpCloseFile, path.c_str()), kDone);
}

// Every test gets its own copy of one book of 2,001 records, made once per
// build tree.
class ABDatabaseLimitsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = new TempHome;
    // The limit less one gives 2,001 records. The function passed in builds the book when the
    // cache does not have it yet.
    const std::string cached = FixtureBookCache::Get(
        "Limits2001-v1.AB2", [](const std::string& path) { AddThroughEngine(path, kMaxBookRecords - 1, true); });
    std::filesystem::copy_file(cached, BookOf2001());
  }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  static std::string BookOf2001() { return home_->Path("2001.AB2"); }

  void SetUp() override {
    ASSERT_FALSE(HasFatalFailure());
    // The tests share one home, so naming the copy after the running test keeps them apart.
    // copy_file fails with an exception if its target already exists.
    path_ = home_->Path(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".AB2");
    std::filesystem::copy_file(BookOf2001(), path_);
    ASSERT_TRUE(db_.StartSession(true));
  }
  void TearDown() override { db_.CloseFile(); }

  bool AddNamed(CABDatabase& db, const char* last) {
    db.BlankRecord();
    db.SetField(kFieldLastName, last);
    return db.AddRecord();
  }

  // Static because SetUpTestSuite and TearDownTestSuite run once for the whole suite, outside any
  // fixture object.
  static TempHome* home_;
  std::string path_;
  CABAddressDatabase db_;
  ShownMessage shown_;
};

TempHome* ABDatabaseLimitsTest::home_ = nullptr;

TEST_F(ABDatabaseLimitsTest, The2002ndAddressIsAddedAndThe2003rdRefused) {
  ASSERT_TRUE(db_.OpenFile(path_, ""));
  ASSERT_TRUE(AddNamed(db_, "Last fitting"));
  EXPECT_EQ(db_.GetRecordCount(), kMaxBookRecords);

  // Starts as true so that the check for false passes only if the call really ran and refused.
  bool added = true;
  ANSWER_PROMPT(added = AddNamed(db_, "One too many"), AnswerPrompt(shown_));
  EXPECT_FALSE(added);
  EXPECT_EQ(shown_.message,
            "You have reached the maximum number of addresses in this Address Book file. Create a new Address "
            "Book file to add additional addresses.");
  EXPECT_EQ(shown_.helpId, kMsgBookFull);
  EXPECT_EQ(db_.GetRecordCount(), kMaxBookRecords);

  // A book of 2,002 addresses opens.
  ASSERT_TRUE(db_.CloseFile());
  EXPECT_TRUE(db_.OpenFile(path_, ""));
}

// A batch keeps the count itself: the limit holds inside it, a cancelled
// batch gives its adds back and a committed one keeps them.
TEST_F(ABDatabaseLimitsTest, TheLimitHoldsInsideABatch) {
  ASSERT_TRUE(db_.OpenFile(path_, ""));
  ASSERT_TRUE(db_.BeginBatch());
  // Batches do not nest: a second one is refused and the first stays open.
  EXPECT_FALSE(db_.BeginBatch());
  ASSERT_TRUE(AddNamed(db_, "Last fitting"));
  EXPECT_EQ(db_.GetRecordCount(), kMaxBookRecords);
  bool added = true;
  ANSWER_PROMPT(added = AddNamed(db_, "One too many"), AnswerPrompt(shown_));
  EXPECT_FALSE(added);
  EXPECT_EQ(shown_.helpId, kMsgBookFull);
  ASSERT_TRUE(db_.CancelBatch());
  // The cancelled add is taken back, so the count returns from 2,002 to 2,001.
  EXPECT_EQ(db_.GetRecordCount(), kMaxBookRecords - 1);

  ASSERT_TRUE(db_.BeginBatch());
  // Deleting one record leaves 2,000, which makes room for exactly two adds before the limit is
  // met again.
  ASSERT_TRUE(db_.GotoRecord(1));
  ASSERT_TRUE(db_.DeleteRecord());
  ASSERT_TRUE(AddNamed(db_, "In place of one"));
  ASSERT_TRUE(AddNamed(db_, "Last fitting"));
  ASSERT_TRUE(db_.CommitBatch());
  EXPECT_FALSE(db_.CommitBatch());
  EXPECT_EQ(db_.GetRecordCount(), kMaxBookRecords);
  ASSERT_TRUE(db_.CloseFile());
  // Opening the book again shows that the committed count comes from the file and not just from
  // memory.
  ASSERT_TRUE(db_.OpenFile(path_, ""));
  EXPECT_EQ(db_.GetRecordCount(), kMaxBookRecords);
}

TEST_F(ABDatabaseLimitsTest, TheBaseObjectRefusesSilently) {
  // One more record brings the copy to 2,002, so the very next add has to be refused. No prompt is
  // set up to answer, as the base class just returns false.
  AddThroughEngine(path_, 1, false);
  CABDatabase base;
  ASSERT_TRUE(base.StartSession(false));
  ASSERT_TRUE(base.OpenFile(path_, ""));
  EXPECT_FALSE(AddNamed(base, "One too many"));
  EXPECT_EQ(base.GetRecordCount(), kMaxBookRecords);
  base.CloseFile();
}

TEST_F(ABDatabaseLimitsTest, ABookOf2003AddressesIsRefusedAtOpen) {
  // Two more records make 2,003, one over the limit.
  AddThroughEngine(path_, 2, false);
  bool opened = true;
  ANSWER_PROMPT(opened = db_.OpenFile(path_, ""), AnswerPrompt(shown_));
  EXPECT_FALSE(opened);
  EXPECT_EQ(shown_.message, "Unable to open file. The selected file has too many addresses in it.");
  EXPECT_FALSE(db_.IsOpen());
  // The object is free for another book.
  std::filesystem::copy_file(BookOf2001(), path_ + ".ok");
  // The refused open must leave nothing behind that would stop the same object from opening a book
  // within the limit.
  EXPECT_TRUE(db_.OpenFile(path_ + ".ok", ""));
}

TEST(ABAddressDatabaseOpen, AMissingFileIsNamedInTheMessage) {
  TempHome home;
  CABAddressDatabase db;
  ASSERT_TRUE(db.StartSession(true));
  const std::string missing = home.Path("Gone.AB2");
  ShownMessage shown;
  bool opened = true;
  ANSWER_PROMPT(opened = db.OpenFile(missing, ""), AnswerPrompt(shown));
  EXPECT_FALSE(opened);
  EXPECT_EQ(shown.message, "Unable to open the file " + missing + " because the file was not found.");
  EXPECT_EQ(shown.helpId, 61697);
}

}  // namespace
