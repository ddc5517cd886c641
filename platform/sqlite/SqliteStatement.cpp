/*
 * Wraps one prepared SQLite statement from preparation to finalizing. Values are bound to
 * parameters counted from 1, Step moves to a row, and the column readers, which count from 0, read
 * that row. Reset then ends the query and drops the bindings. When preparing fails stmt_ stays
 * null, and Step and Reset test for that.
 */
#include "platform/sqlite/SqliteStatement.h"

#include <cstring>

#include "platform/sqlite/SqliteConnection.h"

SqliteStatement::SqliteStatement(SqliteConnection& db, const char* sql) {
  prepareResult_ = sqlite3_prepare_v3(db.Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

// Finalizing a null statement does nothing, so a failed prepare needs no case here.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

int SqliteStatement::Bind(int index, int64_t value) { return sqlite3_bind_int64(stmt_, index, value); }

int SqliteStatement::Bind(int index, const std::string& text) {
  return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// SQLite binds NULL for a null pointer whatever the size, hence the literal for size 0.
int SqliteStatement::BindBytes(int index, const void* data, size_t size, sqlite3_destructor_type keeping) {
  // A zero-length blob must still be a blob, not NULL.
  return sqlite3_bind_blob64(stmt_, index, size ? data : "", size, keeping);
}

int SqliteStatement::BindBlob(int index, const void* data, size_t size) {
  return BindBytes(index, data, size, SQLITE_TRANSIENT);
}

int SqliteStatement::BindBlob(int index, const std::string& bytes) { return BindBlob(index, bytes.data(), bytes.size()); }

int SqliteStatement::BindBlobInPlace(int index, const void* data, size_t size) {
  return BindBytes(index, data, size, SQLITE_STATIC);
}

int SqliteStatement::BindBlobInPlace(int index, const std::string& bytes) {
  return BindBlobInPlace(index, bytes.data(), bytes.size());
}

// Bytes 05 00 07 00 00 bind as 05 00 07: the inner zero stays. A buffer of zeros binds as an empty
// blob.
int SqliteStatement::BindTrimmedBlob(int index, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0 && bytes[size - 1] == 0) --size;
  return BindBlob(index, data, size);
}

int SqliteStatement::BindNull(int index) { return sqlite3_bind_null(stmt_, index); }

int SqliteStatement::Step() { return stmt_ ? sqlite3_step(stmt_) : prepareResult_; }

int SqliteStatement::Run() {
  const int rc = Step();
  // Reset discards SQLite's result, so rc is taken first.
  Reset();
  return rc;
}

void SqliteStatement::Reset() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  // sqlite3_reset alone keeps the bindings; without this an in-place pointer could outlive its
  // bytes.
  sqlite3_clear_bindings(stmt_);
}

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

const void* SqliteStatement::Data(int column) const { return sqlite3_column_blob(stmt_, column); }

size_t SqliteStatement::Size(int column) const { return static_cast<size_t>(sqlite3_column_bytes(stmt_, column)); }

std::string SqliteStatement::Bytes(int column) const {
  // Data comes before Size because fetching the blob may convert the value. It is null for NULL
  // and for an empty blob, so both give an empty string.
  const void* data = Data(column);
  return data ? std::string(static_cast<const char*>(data), Size(column)) : std::string();
}

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

bool SqliteStatement::ReadBlob(int column, void* target, size_t size) const {
  const void* data = Data(column);
  const size_t length = Size(column);
  // Tested before any write, so a refused read leaves target untouched. Three stored bytes read
  // into five copy 3 and zero 2; a NULL column zeroes all five.
  if (length > size) return false;
  if (length) std::memcpy(target, data, length);
  std::memset(static_cast<char*>(target) + length, 0, size - length);
  return true;
}
