/*
 * Wraps one SQLite statement through its cycle of bind, step, read and reset. Parameters count
 * from 1 and columns from 0, as in SQLite. A failed prepare is kept and comes out of Step, so
 * callers can handle it where they handle other errors.
 */
#include "kordex/KordexStatement.h"

#include <cstring>

KordexStatement::KordexStatement(sqlite3* db, const char* sql) {
  prepareResult_ = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

KordexStatement::~KordexStatement() { sqlite3_finalize(stmt_); }

void KordexStatement::Bind(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

void KordexStatement::Bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may go away before the statement
  // is stepped.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void KordexStatement::BindBlob(int index, const std::string& bytes) {
  sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

// Only the tail is cut: 41 00 42 00 00 is stored as 41 00 42. ReadBlob puts the zeros back.
void KordexStatement::BindTrimmedBlob(int index, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0 && bytes[size - 1] == 0) --size;
  // A zero-length blob must still be a blob, not NULL.
  sqlite3_bind_blob(stmt_, index, size ? data : "", static_cast<int>(size), SQLITE_TRANSIENT);
}

void KordexStatement::BindNull(int index) { sqlite3_bind_null(stmt_, index); }

// A statement that could not be prepared (a damaged or foreign file) steps to
// the error that preparing gave.
int KordexStatement::Step() { return stmt_ ? sqlite3_step(stmt_) : prepareResult_; }

int KordexStatement::Run() {
  const int rc = Step();
  // Resetting here ends the statement's hold on the file even after an error; the result was saved
  // first.
  Reset();
  return rc;
}

void KordexStatement::Reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bound values, so without this a parameter left unbound next time would
  // reuse the old one.
  sqlite3_clear_bindings(stmt_);
}

int64_t KordexStatement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

size_t KordexStatement::Size(int column) const { return static_cast<size_t>(sqlite3_column_bytes(stmt_, column)); }

std::string KordexStatement::Bytes(int column) const {
  const void* data = sqlite3_column_blob(stmt_, column);
  return data ? std::string(static_cast<const char*>(data), Size(column)) : std::string();
}

bool KordexStatement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

bool KordexStatement::ReadBlob(int column, void* target, size_t size) const {
  const void* data = sqlite3_column_blob(stmt_, column);
  const size_t length = Size(column);
  // Too long a blob leaves the target untouched. A NULL column has length 0 and gives an all-zero
  // target and true.
  if (length > size) return false;
  if (length) std::memcpy(target, data, length);
  std::memset(static_cast<char*>(target) + length, 0, size - length);
  return true;
}
