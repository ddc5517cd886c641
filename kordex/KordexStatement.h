#pragma once

// A prepared SQLite statement: values are bound as parameters (outside text
// never becomes part of the SQL), rows are stepped and read, and the statement
// is reset for the next use.

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>

class KordexStatement {
 public:
  // Resets the statement when the scope ends, so that no query is left
  // half-read (which would hold the file's read lock).
  class Use {
   public:
    explicit Use(KordexStatement& statement) : statement_(statement) {}
    ~Use() { statement_.Reset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    KordexStatement* operator->() const { return &statement_; }
    KordexStatement& operator*() const { return statement_; }

   private:
    KordexStatement& statement_;
  };

  KordexStatement(sqlite3* db, const char* sql);
  ~KordexStatement();
  KordexStatement(const KordexStatement&) = delete;
  KordexStatement& operator=(const KordexStatement&) = delete;

  // The SQLite result of preparing; SQLITE_OK when the statement is usable.
  int PrepareResult() const { return prepareResult_; }

  void Bind(int index, int64_t value);
  void Bind(int index, const std::string& text);
  void BindBlob(int index, const std::string& bytes);
  // Binds `size` bytes without their trailing zero bytes (zeros are restored
  // when read back).
  void BindTrimmedBlob(int index, const void* data, size_t size);
  void BindNull(int index);

  // SQLITE_ROW, SQLITE_DONE or an error.
  int Step();
  // Steps a statement that returns no row; SQLITE_DONE on success.
  int Run();
  // Ready for new bindings and another run.
  void Reset();

  int64_t Int(int column) const;
  std::string Bytes(int column) const;
  bool IsNull(int column) const;
  size_t Size(int column) const;
  // Copies a blob column into `target`, zero-filling what the stored blob
  // lacks. False when the stored blob is longer than `size`.
  bool ReadBlob(int column, void* target, size_t size) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int prepareResult_ = SQLITE_ERROR;
};
