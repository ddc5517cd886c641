#include "platform/sqlite/SqliteTransaction.h"

#include <cassert>

SqliteTransaction::SqliteTransaction(SqliteConnection& db, Kind kind)
    : db_(db), beginResult_(db.Exec(kind == Kind::kImmediate ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED")) {
  state_ = beginResult_ == SQLITE_OK ? State::kOpen : State::kNotBegun;
}

SqliteTransaction::~SqliteTransaction() {
  if (state_ != State::kOpen) return;
  // SQLite ends a transaction itself after some failures; only a live one
  // is rolled back.
  if (db_.InTransaction()) db_.Exec("ROLLBACK");
  state_ = State::kRolledBack;
}

int SqliteTransaction::Commit() {
  assert(state_ == State::kOpen);
  const int rc = db_.Exec("COMMIT");
  if (rc == SQLITE_OK) state_ = State::kCommitted;
  return rc;
}
