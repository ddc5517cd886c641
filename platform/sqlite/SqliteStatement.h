#pragma once

// A prepared SQLite statement: values are bound as parameters (outside text
// never becomes part of the SQL), rows are stepped and read, and the statement
// is reset for the next use.

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>

class SqliteConnection;

class SqliteStatement {
 public:
  // Resets the statement when the scope ends, so that no query is left
  // half-read (which would hold the file's read lock) and no statement keeps
  // the transaction it opened.
  class Use {
   public:
    explicit Use(SqliteStatement& statement) : statement_(statement) {}
    ~Use() { statement_.Reset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    SqliteStatement* operator->() const { return &statement_; }
    SqliteStatement& operator*() const { return statement_; }

   private:
    SqliteStatement& statement_;
  };

  SqliteStatement(SqliteConnection& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // The SQLite result of preparing; SQLITE_OK when the statement is usable.
  int PrepareResult() const { return prepareResult_; }

  // Each bind gives the SQLite result (SQLITE_TOOBIG for an oversized value).
  int Bind(int index, int64_t value);
  int Bind(int index, const std::string& text);
  int BindBlob(int index, const void* data, size_t size);
  int BindBlob(int index, const std::string& bytes);
  // Binds the bytes where they are, without a copy: they must stay as they
  // are until the statement is run or reset (Run and Reset drop the binding).
  int BindBlobInPlace(int index, const void* data, size_t size);
  int BindBlobInPlace(int index, const std::string& bytes);
  // Binds `size` bytes without their trailing zero bytes (zeros are restored
  // when read back).
  int BindTrimmedBlob(int index, const void* data, size_t size);
  int BindNull(int index);

  // SQLITE_ROW, SQLITE_DONE or an error; a statement that could not be
  // prepared (a damaged or foreign file) steps to the error preparing gave.
  int Step();
  // Steps a statement that returns no row and resets it; SQLITE_DONE on success.
  int Run();
  // Ready for new bindings and another run.
  void Reset();

  int64_t Int(int column) const;
  std::string Bytes(int column) const;
  const void* Data(int column) const;
  bool IsNull(int column) const;
  size_t Size(int column) const;
  // Copies a blob column into `target`, zero-filling what the stored blob
  // lacks. False when the stored blob is longer than `size`.
  bool ReadBlob(int column, void* target, size_t size) const;

 private:
  // Binds a blob, copied (SQLITE_TRANSIENT) or where it is (SQLITE_STATIC).
  int BindBytes(int index, const void* data, size_t size, sqlite3_destructor_type keeping);

  sqlite3_stmt* stmt_ = nullptr;
  int prepareResult_ = SQLITE_ERROR;
};
