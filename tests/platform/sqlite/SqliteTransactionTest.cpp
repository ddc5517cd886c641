#include "platform/sqlite/SqliteTransaction.h"

#include "tests/platform/sqlite/SqliteTestFile.h"

namespace {

using Kind = SqliteTransaction::Kind;

class SqliteTransactionTest : public SqliteFileTest {
 protected:
  void SetUp() override {
    CreateFile();
    OpenFile(db_);
  }
  // Adds two items in one transaction, committing only when asked; a
  // failure in between is an early return.
  int AddTwo(bool commit, bool failBetween = false) {
    SqliteTransaction transaction(db_, Kind::kImmediate);
    if (transaction.BeginResult() != SQLITE_OK) return transaction.BeginResult();
    int rc = AddItem(db_, "second");
    if (rc != SQLITE_OK) return rc;
    if (failBetween) {
      rc = db_.Exec("INSERT INTO items(name) VALUES(NULL)");  // breaks NOT NULL
      if (rc != SQLITE_OK) return rc;
    }
    rc = AddItem(db_, "third");
    if (rc != SQLITE_OK || !commit) return rc;
    return transaction.Commit();
  }

  SqliteConnection db_;
};

TEST_F(SqliteTransactionTest, CommitKeepsEveryChange) {
  ASSERT_EQ(AddTwo(true), SQLITE_OK);
  EXPECT_FALSE(db_.InTransaction());
  SqliteConnection other;
  OpenFile(other);
  EXPECT_EQ(CountItems(other), 3);
}

TEST_F(SqliteTransactionTest, LeavingTheScopeWithoutCommitUndoesEverything) {
  EXPECT_EQ(AddTwo(false), SQLITE_OK);
  EXPECT_FALSE(db_.InTransaction());
  EXPECT_EQ(CountItems(db_), 1);
  EXPECT_EQ(AddTwo(true, true) & 0xff, SQLITE_CONSTRAINT);
  EXPECT_FALSE(db_.InTransaction());
  EXPECT_EQ(CountItems(db_), 1);
  // The connection is usable again at once.
  EXPECT_EQ(AddTwo(true), SQLITE_OK);
  EXPECT_EQ(CountItems(db_), 3);
}

// An immediate transaction holds the write lock from its start, so a second
// writer is refused at its own start; deferred ones take it at the first write.
TEST_F(SqliteTransactionTest, ImmediateTakesTheWriteLockAtOnce) {
  SqliteConnection other;
  OpenFile(other);
  for (const Kind kind : {Kind::kDeferred, Kind::kImmediate}) {
    SqliteTransaction first(db_, kind);
    ASSERT_EQ(first.BeginResult(), SQLITE_OK);
    SqliteTransaction second(other, Kind::kImmediate);
    EXPECT_EQ(second.BeginResult(), kind == Kind::kImmediate ? SQLITE_BUSY : SQLITE_OK);
  }
  EXPECT_FALSE(db_.InTransaction());
  EXPECT_FALSE(other.InTransaction());
}

// Committing twice is the caller's fault; its assert stops the program in
// every build, the optimised one too.
using SqliteTransactionDeathTest = SqliteTransactionTest;
TEST_F(SqliteTransactionDeathTest, ASecondCommitStopsAtItsAssert) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        SqliteTransaction transaction(db_, Kind::kImmediate);
        transaction.Commit();
        transaction.Commit();
      },
      "state_ == State::kOpen");
}

}  // namespace
