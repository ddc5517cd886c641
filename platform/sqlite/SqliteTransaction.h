#pragma once

// One transaction on a connection, for the life of a scope: it begins when
// made and is rolled back when the scope ends unless it was committed, so an
// early return or a failure in the middle leaves the file as it was.
//
//   kOpen --Commit() succeeds--> kCommitted
//     |  \--Commit() fails-----> kOpen (still rolled back at scope end)
//     \--scope ends------------> kRolledBack
//   (BEGIN refused) --> kNotBegun (nothing to end)

#include "platform/sqlite/SqliteConnection.h"

class SqliteTransaction {
 public:
  // Deferred takes the write lock at the first write; immediate takes it at
  // once, so a transaction that reads before it writes cannot fail half way
  // on another program's write.
  enum class Kind { kDeferred, kImmediate };

  SqliteTransaction(SqliteConnection& db, Kind kind);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  // SQLITE_OK when the transaction began; nothing else may be called otherwise.
  int BeginResult() const { return beginResult_; }
  // SQLITE_OK when the changes are on disk.
  int Commit();

 private:
  enum class State { kNotBegun, kOpen, kCommitted, kRolledBack };

  SqliteConnection& db_;
  int beginResult_;
  State state_;
};
