// Runs of reads that share one read transaction, and books that commit
// through a write-ahead log.

#include <sqlite3.h>

#include <string>

#include "tests/kordex/KordexFixture.h"

using namespace kordex;

namespace {

// A second program's connection to the book's file, waiting for no lock.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~OtherProgram() { sqlite3_close(db_); }
  // The SQLite result of one write transaction on the book's own row.
  int Write() {
    sqlite3_exec(db_, "BEGIN IMMEDIATE; UPDATE book SET changes = changes", nullptr, nullptr, nullptr);
    const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
  }
  std::string JournalMode() {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &statement, nullptr);
    std::string mode;
    if (sqlite3_step(statement) == SQLITE_ROW) mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return mode;
  }

 private:
  sqlite3* db_ = nullptr;
};

using KordexReadTest = KordexFixture;

// The reads of a run lock the file once, from the first read to the end of
// the run: nobody can commit a write meanwhile, and can afterwards.
TEST_F(KordexReadTest, AReadRunHoldsOneReadTransactionToItsEnd) {
  ASSERT_EQ(CreateBook(), kDone);
  const int32_t id = Add("Abel");
  OtherProgram other(path_);
  ASSERT_EQ(Call(kOpBeginRead), kDone);
  ASSERT_EQ(Call(kOpBeginRead), kDone);  // runs nest
  ASSERT_EQ(Goto(id), kDone);
  EXPECT_EQ(other.Write(), SQLITE_BUSY);
  ASSERT_EQ(Call(kOpEndRead), kDone);
  EXPECT_EQ(other.Write(), SQLITE_BUSY);  // the outer run goes on
  ASSERT_EQ(Call(kOpEndRead), kDone);
  EXPECT_EQ(other.Write(), SQLITE_OK);
  EXPECT_EQ(Call(kOpEndRead), kBatchState);
}

// A write inside a run is on disk when it returns, and the run reads on.
TEST_F(KordexReadTest, AWriteInsideARunIsOnDiskAtOnce) {
  ASSERT_EQ(CreateBook(), kDone);
  ASSERT_EQ(Call(kOpBeginRead), kDone);
  EXPECT_EQ(Call(kOpRecordCount), 0);
  ASSERT_NE(Add("Abel"), 0);
  EXPECT_EQ(CountOnDisk(), 1);
  ASSERT_EQ(Call(kOpBeginBatch), kDone);
  ASSERT_NE(Add("Berg"), 0);
  ASSERT_EQ(Call(kOpCommitBatch), kDone);
  EXPECT_EQ(CountOnDisk(), 2);
  EXPECT_EQ(Call(kOpRecordCount), 2);
  OtherProgram other(path_);
  EXPECT_EQ(other.Write(), SQLITE_BUSY);  // the run read again after the writes
  ASSERT_EQ(Call(kOpEndRead), kDone);
  EXPECT_EQ(other.Write(), SQLITE_OK);
}

TEST_F(KordexReadTest, AWriteAheadLogKeepsEveryCommitAndStaysWithTheFile) {
  ASSERT_EQ(CreateBook(), kDone);
  ASSERT_EQ(Call(kOpBeginBatch), kDone);
  EXPECT_EQ(Call(kOpWriteAheadLog), kBatchState);
  ASSERT_EQ(Call(kOpCancelBatch), kDone);
  ASSERT_EQ(Call(kOpWriteAheadLog), kDone);
  EXPECT_EQ(OtherProgram(path_).JournalMode(), "wal");
  ASSERT_NE(Add("Abel"), 0);
  EXPECT_EQ(CountOnDisk(), 1);
  ASSERT_EQ(Close(), kDone);
  ASSERT_EQ(Open(), kDone);
  EXPECT_EQ(Call(kOpRecordCount), 1);
  EXPECT_EQ(OtherProgram(path_).JournalMode(), "wal");
}

}  // namespace
